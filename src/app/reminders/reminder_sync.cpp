/*
 * Builds one schedule request from the current strings, new texts and plan. Nothing is cached
 * between calls, so a sync after a change of any of them sends the new state.
 */
#include "app/reminders/reminder_sync.h"

#include "app/reminders/reminder_plan_provider.h"
#include "app/reminders/reminder_scheduler.h"
#include "app/state/strings_provider.h"
#include "core/content/text_doc.h"

#include <utility>

namespace tirvanel {

ReminderSync::ReminderSync(ReminderScheduler* scheduler, const StringsProvider* strings,
                           const ReminderPlan* plan, NewTexts newTexts, QObject* parent)
    : QObject(parent),
      scheduler_(scheduler),
      strings_(strings),
      plan_(plan),
      newTexts_(std::move(newTexts)) {}

QFuture<void> ReminderSync::sync() const {
    const S& s = strings_->s();
    const std::vector<const TextDoc*> newTexts = newTexts_();
    const TextDoc* newText = newTexts.empty() ? nullptr : newTexts.front();
    const QString body = newText == nullptr
                             ? s.reminderBody()
                             : s.reminderNewSicha(s.textShortName(newText->id, newText->work));
    // An empty plan is passed on too: since schedule replaces everything held, that is how
    // switching the reminder off clears earlier ones.
    return scheduler_->schedule(plan_->times(), s.appName(), body);
}

}  // namespace tirvanel

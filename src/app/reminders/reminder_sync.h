#pragma once

#include <QFuture>
#include <QObject>
#include <functional>
#include <vector>

namespace tirvanel {

class ReminderPlan;
class ReminderScheduler;
class StringsProvider;
struct TextDoc;

// Keeps the notification service's schedule in step with the plan: each sync
// hands the scheduler the whole plan with the application's name as the title
// and, as the body, the first new text's name or else the daily line.
class ReminderSync : public QObject {
    Q_OBJECT

public:
    // The texts the learner does not know of yet, in catalogue order.
    using NewTexts = std::function<std::vector<const TextDoc*>()>;

    ReminderSync(ReminderScheduler* scheduler, const StringsProvider* strings,
                 const ReminderPlan* plan, NewTexts newTexts, QObject* parent = nullptr);

    ReminderScheduler* scheduler() const { return scheduler_; }
    const ReminderPlan* plan() const { return plan_; }

    // Replaces the service's schedule; finishes when the scheduler has, and
    // carries its failure (nothing catches it: the next sync tries again).
    QFuture<void> sync() const;

signals:
    // The list of new texts changed (its owner emits this through a
    // connection); the shell then syncs when the service can schedule.
    void newTextsChanged();

private:
    ReminderScheduler* scheduler_;
    const StringsProvider* strings_;
    const ReminderPlan* plan_;
    NewTexts newTexts_;
};

}  // namespace tirvanel

/*
 * Lets sound clips and celebrations through only when the settings and the rest time allow them,
 * asking its sources anew on each call. Calendar and time changes are passed on as
 * inRestChanged(), so that QML bindings read inRest again.
 */
#include "app/feedback/feedback.h"

#include "app/app_context.h"
#include "app/sound/sound_player.h"
#include "app/state/calendar_node.h"
#include "app/state/clock.h"
#include "app/state/settings_notifier.h"
#include "app/theme/theme.h"

namespace tirvanel {

Feedback::Feedback(const Sources& sources, QObject* parent) : QObject(parent), sources_(sources) {
    Q_ASSERT(sources_.settings && sources_.player && sources_.calendar && sources_.clock &&
             sources_.theme);
    connect(sources_.calendar, &CalendarNode::calendarChanged, this, &Feedback::inRestChanged);
    // Without a notifier inRest() still follows the clock when asked, but the passing of time
    // alone sends no signal.
    if (sources_.now != nullptr) {
        connect(sources_.now, &NowNotifier::nowChanged, this, &Feedback::inRestChanged);
    }
}

Feedback* Feedback::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->feedback();
}

void Feedback::play(Sfx clip) {
    if (sources_.settings->sound() && !inRest()) {
        sources_.player->play(clip);
        const std::string_view name = sfx::name(clip);
        emit played(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
}

void Feedback::play(const QString& name) {
    const auto clip = sfx::fromName(name.toStdString());
    if (!clip) {
        qWarning("Feedback.play: there is no sound named \"%s\"", qPrintable(name));
        return;
    }
    // Goes through the enum overload, so named clips meet the same gate.
    play(*clip);
}

bool Feedback::celebrate() const {
    return sources_.settings->celebrations() && !sources_.theme->reduceMotion() && !inRest();
}

bool Feedback::inRest() const {
    return sources_.calendar->calendar().isRestTime(sources_.clock->now());
}

}  // namespace tirvanel

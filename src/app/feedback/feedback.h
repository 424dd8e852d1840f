#pragma once

#include "app/sound/sfx.h"

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

class CalendarNode;
class Clock;
class NowNotifier;
class SettingsNotifier;
class SoundPlayer;
class Theme;

// The one gate for sounds and celebrations. A sound plays when the learner
// has sounds on and no day of rest is in force in their city; a celebration
// may show when they have celebrations on, the platform does not ask for
// reduced motion and no rest is in force. Everything is read at the moment
// of asking, so the gate always follows the current settings and time.
// QML reads it as the `Feedback` singleton.
class Feedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool inRest READ inRest NOTIFY inRestChanged FINAL)

public:
    struct Sources {
        const SettingsNotifier* settings = nullptr;
        SoundPlayer* player = nullptr;
        const CalendarNode* calendar = nullptr;
        const Clock* clock = nullptr;
        const Theme* theme = nullptr;
        // Tells when the rest status may have changed; may be null.
        const NowNotifier* now = nullptr;
    };

    Feedback(const Sources& sources, QObject* parent);

    static Feedback* create(QQmlEngine* engine, QJSEngine*);

    void play(Sfx clip);
    // `name` is a clip's name ("tap", "streak3", ...); other names are ignored.
    Q_INVOKABLE void play(const QString& name);
    Q_INVOKABLE void playTap() { play(Sfx::tap); }
    // The clip for a right answer that brings the run to `run`.
    Q_INVOKABLE void playCorrect(int run, bool perfect) { play(sfx::correctFor(run, perfect)); }
    Q_INVOKABLE void playStar(int position) { play(sfx::star(position)); }
    // Whether the caller may show a celebration (confetti) now.
    Q_INVOKABLE bool celebrate() const;

    // Shabbos or Yom Tov is in force in the learner's city now.
    bool inRest() const;

signals:
    void inRestChanged();
    // A clip passed the gate and went to the player (screens' tests watch it).
    void played(const QString& name);

private:
    Sources sources_;
};

}  // namespace tirvanel

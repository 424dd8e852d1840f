#pragma once

#include "app/state/clock.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

class QQuickWindow;
class QSocketNotifier;

namespace tirvanel {

class NowNotifier;
class PreferenceStore;
class Router;

// Drives the application from outside (--drive): commands come on standard
// input, one a line, and each is answered by exactly one line of compact
// JSON on standard output, in order. Commands run strictly one after
// another; one that waits (wait, gone, settle, longpress) finishes before
// the next starts. Nothing else reaches standard output: the session keeps
// the real one for its answers and points file descriptor 1 at standard
// error. End of input or `quit` ends the application with 0. The commands
// and answers are listed in the README ("Driving the app"); an empty line is
// answered with an error too, so that there is always one answer a line.
class DriveSession : public QObject {
    Q_OBJECT

public:
    // What the commands act on; all outlive the session.
    struct Targets {
        QQuickWindow* window;
        Router* router;
        NowNotifier* now;
        SettableClock clock;  // the application's clock reads this one
        const PreferenceStore* prefs;
    };

    static constexpr int kDefaultWaitMs = 5000;
    static constexpr int kSettleTimeoutMs = 10000;
    // Frame-free time after which the window counts as settled: longer than
    // the gap between two frames of any running animation.
    static constexpr int kQuietMs = 150;
    static constexpr int kLongPressMs = 600;
    static constexpr int kPollMs = 20;

    explicit DriveSession(Targets targets, QObject* parent = nullptr);

    // Takes over standard input and output; commands run once the window has
    // drawn its first frame. Answers false (with a message on standard
    // error) when standard output cannot be kept for the answers.
    bool start();

private:
    using Answer = QJsonObject;
    using Handler = void (DriveSession::*)(const QString& argument);

    void readInput();
    void runQueued();
    void run(const QString& line);
    void answer(const Answer& reply);
    void answerError(const QString& message) { answer(Answer{{u"error"_qs, message}}); }
    void answerOk() { answer(Answer{{u"ok"_qs, true}}); }
    // Answers ok once `done` holds, checked now and every kPollMs, or
    // `failure` when `timeoutMs` pass first.
    void waitUntil(std::function<bool()> done, int timeoutMs, const QString& failure);

    void items(const QString& argument);
    // Where to press the item keyed by `argument`; answers the error and
    // gives nothing when there is no such visible item.
    std::optional<QPointF> pointToPress(const QString& command, const QString& argument);
    void tap(const QString& argument);
    void longPress(const QString& argument);
    void key(const QString& argument);
    void type(const QString& argument);
    void waitFor(const QString& argument);
    void gone(const QString& argument);
    void settle(const QString& argument);
    void route(const QString& argument);
    void now(const QString& argument);
    void shot(const QString& argument);
    void prefs(const QString& argument);
    void quit(const QString& argument);

    // Splits "KEY [MS]" for wait and gone; false after answering an error.
    bool keyAndTimeout(const QString& command, const QString& argument, QString* key,
                       int* timeoutMs);
    bool keyIsVisible(const QString& key) const;

    Targets targets_;
    QFile answers_;
    QSocketNotifier* input_ = nullptr;
    QByteArray unread_;
    QStringList queue_;
    bool drawn_ = false;       // the window's first frame is out
    bool inputEnded_ = false;  // end of standard input seen
    bool busy_ = false;        // a command runs
    bool dispatching_ = false;
    bool quitting_ = false;

    // Waiting commands.
    QTimer poll_;
    QElapsedTimer waited_;
    std::function<bool()> waitDone_;
    int waitTimeoutMs_ = 0;
    QString waitFailure_;
    QElapsedTimer sinceFrame_;
    bool framed_ = false;  // a frame was drawn since the settle began
};

}  // namespace tirvanel

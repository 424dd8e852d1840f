#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQmlIntegration>

namespace tirvanel {

class NowNotifier;

// The shell's tick: once a minute, and again whenever the application
// returns to the foreground, "now" moves on. It lives exactly as long as the
// shell that declares it.
class ShellClock : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    static constexpr int kTickMilliseconds = 60 * 1000;

    explicit ShellClock(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    // For code that owns the notifier directly (tests).
    void start(NowNotifier* now);

private:
    void onApplicationStateChanged(Qt::ApplicationState state);

    NowNotifier* now_ = nullptr;
    QTimer timer_;
};

}  // namespace tirvanel

#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQmlIntegration>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace tirvanel {

// The only source of "now" in the application: a function that returns the
// current local date and time. Replacing it (a fixed start for screenshots,
// a fake in tests) moves the whole application in time.
class Clock {
public:
    using Source = std::function<QDateTime()>;

    Clock();  // the platform's wall clock
    explicit Clock(Source source);

    // A clock that starts at `start` and runs on with the wall clock.
    static Clock startingAt(const QDateTime& start);

    QDateTime now() const { return source_(); }

private:
    Source source_;
};

// A clock that can be set while the application runs, for driving it from
// outside: from each time set it runs on with the clock it wraps. clock()
// and every copy of it read the one setting.
class SettableClock {
public:
    explicit SettableClock(Clock base);

    const Clock& clock() const { return clock_; }
    void setNow(const QDateTime& at);

private:
    struct Setting {
        explicit Setting(Clock wrapped) : base(std::move(wrapped)) {}
        Clock base;
        std::atomic<qint64> offsetMs{0};
    };
    std::shared_ptr<Setting> setting_;
    Clock clock_;
};

// The current instant as the application sees it, advanced by the shell's
// tick. A tick less than 30 seconds away within the same minute changes
// nothing, so nodes that watch "now" recompute about once a minute.
class NowNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created by the application")
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged FINAL)

public:
    explicit NowNotifier(const Clock* clock, QObject* parent = nullptr);

    QDateTime now() const { return now_; }

    Q_INVOKABLE void tick();

signals:
    void nowChanged();

private:
    const Clock* clock_;
    QDateTime now_;
};

}  // namespace tirvanel

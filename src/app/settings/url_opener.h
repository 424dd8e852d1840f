#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace tirvanel {

// Opens an address in the platform's browser. `opened` tells of every
// address asked for, opened or not. Where `launches` is false (tests, driven
// runs, or TIRVANEL_NO_BROWSER in the environment) no browser is started:
// the signal alone is given. Named LinkOpener in C++ because the update
// check's opener function already holds the name UrlOpener.
class LinkOpener : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(UrlOpener)
    QML_SINGLETON
    Q_PROPERTY(bool launches READ launches WRITE setLaunches NOTIFY launchesChanged FINAL)

public:
    static constexpr auto kNoBrowserVariable = "TIRVANEL_NO_BROWSER";

    explicit LinkOpener(bool launches, QObject* parent = nullptr);

    static LinkOpener* create(QQmlEngine* engine, QJSEngine*);

    bool launches() const { return launches_; }
    void setLaunches(bool launches);

    Q_INVOKABLE void open(const QUrl& url);

signals:
    void launchesChanged();
    void opened(const QUrl& url);

private:
    bool launches_;
};

}  // namespace tirvanel

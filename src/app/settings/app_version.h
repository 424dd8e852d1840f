#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace tirvanel {

// The installed version as the learner reads it: "1.4.0 (23)", the build
// number in brackets when the build has one; empty when the version is not
// known. It follows the application's version, which start-up sets.
class AppVersion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)

public:
    // `build` is this copy's build number, empty for none.
    explicit AppVersion(QString build, QObject* parent = nullptr);

    static AppVersion* create(QQmlEngine* engine, QJSEngine*);

    static QString textOf(const QString& version, const QString& build);

    const QString& text() const { return text_; }

signals:
    void textChanged();

private:
    void read();

    QString build_;
    QString text_;
};

}  // namespace tirvanel

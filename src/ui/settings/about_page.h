#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>

namespace tirvanel {

// What the about screen shows besides its texts: the three addresses and the
// credited name, which are build settings, and its bullet lines.
class AboutPage : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QUrl site READ site NOTIFY changed FINAL)
    Q_PROPERTY(QUrl privacy READ privacy NOTIFY changed FINAL)
    Q_PROPERTY(QUrl contact READ contact NOTIFY changed FINAL)
    Q_PROPERTY(QString creditName READ creditName NOTIFY changed FINAL)

public:
    explicit AboutPage(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    const QUrl& site() const { return site_; }
    const QUrl& privacy() const { return privacy_; }
    const QUrl& contact() const { return contact_; }
    const QString& creditName() const { return creditName_; }

    // "•  " + the label in bold + ": " + the text, as styled text (the
    // bullet's blanks unbreakable, so that they stay two).
    Q_INVOKABLE static QString bullet(const QString& label, const QString& text);

signals:
    void changed();

private:
    QUrl site_;
    QUrl privacy_;
    QUrl contact_;
    QString creditName_;
};

}  // namespace tirvanel

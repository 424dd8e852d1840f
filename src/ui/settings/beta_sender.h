#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <optional>

namespace tirvanel {

class StringsProvider;
class Telemetry;

// Hands the tester log over. A desktop has no share sheet: "send" saves the
// export as a file where the tester chooses (the screen's save dialog,
// asked for by `chooseFile`, answers with `saveChosen` or `saveDeclined`);
// "copy" puts it on the clipboard. `told` carries what to tell the tester.
// When the stored events cannot be read both do nothing visible. With
// `savePath` set (tests, driven runs: TIRVANEL_TESTER_SAVE_PATH in the
// environment) no dialog is asked and the file goes there.
class BetaSender : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString savePath READ savePath WRITE setSavePath NOTIFY savePathChanged FINAL)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged FINAL)

public:
    static constexpr auto kSavePathVariable = "TIRVANEL_TESTER_SAVE_PATH";

    explicit BetaSender(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    const QString& savePath() const { return savePath_; }
    void setSavePath(const QString& path);
    bool waiting() const { return pending_.has_value(); }

    Q_INVOKABLE void send();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void saveChosen(const QUrl& file);
    Q_INVOKABLE void saveDeclined();

    // Where the dialog opens: the platform's documents folder.
    static QUrl documentsFolder();

signals:
    void savePathChanged();
    void waitingChanged();
    void chooseFile(const QUrl& folder, const QString& fileName);
    void told(const QString& message);

private:
    void write(const QString& document, const QString& path);

    Telemetry* telemetry_ = nullptr;
    const StringsProvider* strings_ = nullptr;
    QString savePath_;
    // The document taken when "send" was pressed, while the dialog is open.
    std::optional<QString> pending_;
};

}  // namespace tirvanel

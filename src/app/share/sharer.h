#pragma once

#include "core/strings/strings.h"

#include <QByteArray>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration>
#include <optional>

namespace tirvanel {

class StringsProvider;
class AppContext;

// Sharing on a desktop, which has no share sheet: the image is saved as a
// file where the learner chooses and the text goes on the clipboard; `told`
// carries what was done, for the screen's message bar. Without an image, or
// when it cannot be saved, the text alone goes on the clipboard.
//
// Choosing the file is the screen's: `chooseFile` asks it to open a save
// dialog, which answers with `saveChosen` or `saveDeclined`; an existing file
// is replaced only after `confirmReplace` was answered yes. With `savePath`
// set (tests, scripted runs; the environment's TIRVANEL_SHARE_SAVE_PATH) no
// dialog is asked and the path is written as given.
class Sharer : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString savePath READ savePath WRITE setSavePath NOTIFY savePathChanged FINAL)
    // A share waits for the learner's answer to a dialog.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged FINAL)

public:
    static constexpr auto kFileName = "tirvanel.png";
    static constexpr auto kSavePathVariable = "TIRVANEL_SHARE_SAVE_PATH";

    explicit Sharer(QObject* parent = nullptr);
    // Outside QML (tests): the strings of `context`, no engine needed.
    explicit Sharer(AppContext* context, QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString savePath() const { return savePath_; }
    void setSavePath(const QString& path);
    bool waiting() const { return pending_.has_value(); }

    // The text with the image (PNG bytes; empty for none). Ignored while a
    // share waits for the learner.
    Q_INVOKABLE void share(const QString& text, const QByteArray& png);
    // The text alone.
    Q_INVOKABLE void shareText(const QString& text);

    // The save dialog's answers.
    Q_INVOKABLE void saveChosen(const QUrl& file);
    Q_INVOKABLE void saveDeclined();
    Q_INVOKABLE void replaceAnswered(bool replace);

    // Where the dialog opens: the platform's pictures folder.
    static QUrl picturesFolder();

signals:
    void savePathChanged();
    void waitingChanged();
    // Open a save dialog in `folder` proposing `fileName`.
    void chooseFile(const QUrl& folder, const QString& fileName);
    // Ask whether to replace the file the learner chose; `question` names it.
    void confirmReplace(const QString& question);
    // What was done, to show the learner.
    void told(const QString& message);

private:
    struct Pending {
        QString text;
        QByteArray png;
        QString path;  // chosen, waiting for the answer to replace it
    };

    void save(const QString& text, const QByteArray& png, const QString& path);
    static void copyText(const QString& text);
    S strings() const;

    const StringsProvider* strings_ = nullptr;
    QString savePath_;
    std::optional<Pending> pending_;
};

}  // namespace tirvanel

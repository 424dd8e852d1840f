/*
 * Carries a share from the request to a saved picture and a copied text, with the learner's
 * answers arriving as separate calls in between. pending_ holds the share meanwhile: unset means
 * idle, set with an empty path means a file is being chosen, and set with a path means the replace
 * question is open. Each answer is checked against that state, and one that does not fit is
 * ignored. A preset save path skips these states and goes straight to save.
 */
#include "app/share/sharer.h"

#include "app/app_context.h"
#include "app/state/strings_provider.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QSaveFile>
#include <QStandardPaths>

namespace tirvanel {

Sharer::Sharer(QObject* parent)
    : QObject(parent), savePath_(qEnvironmentVariable(kSavePathVariable)) {}

Sharer::Sharer(AppContext* context, QObject* parent) : Sharer(parent) {
    strings_ = context->strings();
}

// Objects built by QML come through the constructor without a context, so their strings are
// fetched here. Until then strings() returns a default S.
void Sharer::componentComplete() {
    if (AppContext* context = AppContext::of(qmlEngine(this))) {
        strings_ = context->strings();
    }
}

void Sharer::setSavePath(const QString& path) {
    if (savePath_ == path) {
        return;
    }
    savePath_ = path;
    emit savePathChanged();
}

QUrl Sharer::picturesFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    return QUrl::fromLocalFile(folder);
}

void Sharer::share(const QString& text, const QByteArray& png) {
    if (pending_) {
        return;
    }
    if (png.isEmpty()) {
        shareText(text);
        return;
    }
    if (!savePath_.isEmpty()) {
        save(text, png, savePath_);
        return;
    }
    // Set before the signals go out: a handler may answer chooseFile at once, and saveChosen drops
    // an answer when nothing is pending.
    pending_ = Pending{text, png, {}};
    emit waitingChanged();
    emit chooseFile(picturesFolder(), QString::fromLatin1(kFileName));
}

void Sharer::shareText(const QString& text) {
    copyText(text);
    emit told(strings().sharedText());
}

void Sharer::saveChosen(const QUrl& file) {
    // A path already set means the replace question is still open, so a second choice must not
    // overwrite it.
    if (!pending_ || !pending_->path.isEmpty()) {
        return;
    }
    // An empty URL gives an empty path and counts as a cancelled dialog. A URL that is not a local
    // file is used as its plain text.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (path.isEmpty()) {
        saveDeclined();
        return;
    }
    // The dialog is told not to ask, so that the question is the same on every
    // platform: asked here, once.
    if (QFileInfo::exists(path)) {
        pending_->path = path;
        emit confirmReplace(QCoreApplication::translate("QFileDialog",
                                                        "%1 already exists.\nDo you want to "
                                                        "replace it?")
                                .arg(QFileInfo(path).fileName()));
        return;
    }
    // Copied out first, because the reset destroys the text and the image. Waiting ends before
    // save reports, so a handler of told can start the next share.
    const Pending pending = *pending_;
    pending_.reset();
    emit waitingChanged();
    save(pending.text, pending.png, path);
}

void Sharer::saveDeclined() {
    if (!pending_) {
        return;
    }
    // No image is wanted, but the learner asked to share: the text still goes.
    const QString text = pending_->text;
    pending_.reset();
    emit waitingChanged();
    shareText(text);
}

void Sharer::replaceAnswered(bool replace) {
    if (!pending_ || pending_->path.isEmpty()) {
        return;
    }
    // The copy still has the chosen path after either branch below clears the pending one.
    const Pending pending = *pending_;
    if (!replace) {
        // Back to the dialog, to pick another name or to cancel.
        pending_->path.clear();
        emit chooseFile(QUrl::fromLocalFile(QFileInfo(pending.path).absolutePath()),
                        QFileInfo(pending.path).fileName());
        return;
    }
    pending_.reset();
    emit waitingChanged();
    save(pending.text, pending.png, pending.path);
}

// The text is copied before the file is tried, so it is on the clipboard even when saving fails.
void Sharer::save(const QString& text, const QByteArray& png, const QString& path) {
    copyText(text);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed or short
    // write leaves an existing file as it was.
    const bool saved =
        file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit();
    if (!saved) {
        qWarning("share: could not save the image to %s: %s", qPrintable(path),
                 qPrintable(file.errorString()));
        emit told(strings().shareFailed());
        return;
    }
    // A path reads left to right even inside a Hebrew sentence.
    emit told(strings().savedImage(u'\u2066' + QDir::toNativeSeparators(path) + u'\u2069'));
}

void Sharer::copyText(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
}

S Sharer::strings() const {
    return strings_ != nullptr ? strings_->s() : S();
}

}  // namespace tirvanel

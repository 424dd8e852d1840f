/*
 * Exports the tester log as a UTF-8 file or to the clipboard. A send writes straight to the preset
 * path, or else parks the document in pending_ and asks the screen for a file. The screen's answer
 * releases the parked document, so saveChosen or saveDeclined has to follow before another send is
 * accepted.
 */
#include "beta_sender.h"

#include "app/app_context.h"
#include "app/state/strings_provider.h"
#include "app/telemetry/telemetry.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

namespace tirvanel {

BetaSender::BetaSender(QObject* parent)
    : QObject(parent), savePath_(qEnvironmentVariable(kSavePathVariable)) {}

void BetaSender::componentComplete() {
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr) {
        return;
    }
    // Both pointers are borrowed and are set together. Without an engine they stay null, and
    // send() and copy() return at once.
    AppContext* context = AppContext::of(engine);
    telemetry_ = context->telemetry();
    strings_ = context->strings();
}

void BetaSender::setSavePath(const QString& path) {
    if (savePath_ == path) {
        return;
    }
    savePath_ = path;
    emit savePathChanged();
}

QUrl BetaSender::documentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    return QUrl::fromLocalFile(folder);
}

void BetaSender::send() {
    if (telemetry_ == nullptr || pending_) {
        return;
    }
    const QString document = telemetry_->exportDocument();
    if (document.isEmpty()) {
        return;
    }
    if (!savePath_.isEmpty()) {
        write(document, savePath_);
        return;
    }
    // Parked before chooseFile is emitted: a handler that answers within the signal would
    // otherwise find nothing pending and be ignored.
    pending_ = document;
    emit waitingChanged();
    emit chooseFile(documentsFolder(), telemetry_->exportFileName());
}

void BetaSender::copy() {
    if (telemetry_ == nullptr) {
        return;
    }
    const QString document = telemetry_->exportDocument();
    if (document.isEmpty()) {
        return;
    }
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(document);
    }
    emit told(strings_->s().betaCopied());
}

void BetaSender::saveChosen(const QUrl& file) {
    if (!pending_) {
        return;
    }
    // Copied out first, because reset() destroys the stored string; waiting() is already false
    // when waitingChanged goes out.
    const QString document = *pending_;
    pending_.reset();
    emit waitingChanged();
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (path.isEmpty()) {
        emit told(strings_->s().betaSendFailed());
        return;
    }
    write(document, path);
}

void BetaSender::saveDeclined() {
    if (!pending_) {
        return;
    }
    pending_.reset();
    emit waitingChanged();
    // Nothing was handed over: the tester is shown the other way, by copying.
    emit told(strings_->s().betaSendFailed());
}

void BetaSender::write(const QString& document, const QString& path) {
    QSaveFile file(path);
    const QByteArray bytes = document.toUtf8();
    // The order matters: commit() runs only after every byte was accepted. Until then QSaveFile
    // writes to a temporary file, so a failure leaves an existing file at the path as it was.
    if (!(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())) {
        qWarning("tester data: could not write %s: %s", qPrintable(path),
                 qPrintable(file.errorString()));
        emit told(strings_->s().betaSendFailed());
        return;
    }
    // A path reads left to right even inside a Hebrew sentence.
    emit told(strings_->s().betaSaved(u'\u2066' + QDir::toNativeSeparators(path) + u'\u2069'));
}

}  // namespace tirvanel

/*
 * Runs the application as a child process and holds a line-by-line conversation with it over its
 * standard streams. A send pairs one command with the next unread output line, so commands and
 * answers must stay in step. Waits block the calling thread, bounded by the same timeout. The
 * folders class prepares a profile and environment that a caller can pass to the process.
 */
#include "driven_app.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace tirvanel::test {

DrivenApp::DrivenApp(const QStringList& arguments)
    : DrivenApp(QStringLiteral(TIRVANEL_BINARY), arguments,
                QProcessEnvironment::systemEnvironment()) {}

DrivenApp::DrivenApp(const QString& binary, const QStringList& arguments,
                     QProcessEnvironment environment) {
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    process_.setProcessEnvironment(environment);
    // The update check asks a port of this machine where nothing listens, so
    // no run reaches the network and the banner stays hidden.
    process_.start(binary,
                   QStringList{u"--drive"_qs, u"--site"_qs, u"http://127.0.0.1:9"_qs} + arguments);
    started_ = process_.waitForStarted(kAnswerTimeoutMs);
    if (!started_) {
        startError_ = process_.errorString();
    }
}

// Waiting after the kill means the process is gone before the owner's other members go;
// DriveFixture declares its profile folder first, so that folder is removed last.
DrivenApp::~DrivenApp() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(kAnswerTimeoutMs);
    }
}

// The answer stays in the pipe, so a later send() would take it for its own.
void DrivenApp::write(const QByteArray& line) {
    process_.write(line + '\n');
    process_.waitForBytesWritten(kAnswerTimeoutMs);
    ++sent_;
}

void DrivenApp::kill() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(kAnswerTimeoutMs);
    }
}

QJsonObject DrivenApp::send(const QByteArray& line) {
    process_.write(line + '\n');
    ++sent_;
    const QDeadlineTimer deadline(kAnswerTimeoutMs);
    // One wait may bring only part of a line, hence the loop. The deadline is shared: if a
    // fragment arrives after 10 s, the next wait gets the remaining 20 s.
    while (!process_.canReadLine() && !deadline.hasExpired() &&
           process_.state() == QProcess::Running) {
        process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    if (!process_.canReadLine()) {
        return QJsonObject{
            {u"driveTestFailure"_qs, u"no answer to: "_qs + QString::fromUtf8(line)}};
    }
    const QByteArray answer = process_.readLine();
    // Kept before parsing, so a malformed answer is recorded too.
    answers_.append(answer);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return QJsonObject{
            {u"driveTestFailure"_qs, u"not a JSON object: "_qs + QString::fromUtf8(answer)}};
    }
    return document.object();
}

bool DrivenApp::closeInputAndWait() {
    process_.closeWriteChannel();
    return waitForExit();
}

bool DrivenApp::waitForExit() {
    return process_.waitForFinished(kAnswerTimeoutMs);
}

QByteArray DrivenApp::unreadOutput() {
    return process_.readAllStandardOutput();
}

RunFolders::RunFolders(const QString& givenProfile)
    : profile_(givenProfile), environment_(QProcessEnvironment::systemEnvironment()) {
    if (profile_.isEmpty()) {
        temporary_.emplace();
        profile_ = temporary_->path();
    }
    QDir().mkpath(profile_);
    // Qt also warns about a runtime folder that others can access, so only the owner gets rights.
    QFile::setPermissions(runtime_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!environment_.contains(u"XDG_RUNTIME_DIR"_qs)) {
        environment_.insert(u"XDG_RUNTIME_DIR"_qs, runtime_.path());
    }
}

}  // namespace tirvanel::test

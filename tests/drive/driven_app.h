#pragma once

#include <QByteArrayList>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace tirvanel::test {

// The real tirvanel binary under --drive, offscreen: commands go to its
// standard input, and each answer is read back as one line of JSON.
class DrivenApp {
public:
    static constexpr int kAnswerTimeoutMs = 30000;

    // Starts `tirvanel --drive` with `arguments`; check started().
    explicit DrivenApp(const QStringList& arguments);
    // The same with another binary (a build of other settings) and `environment`
    // as the process's whole environment (QT_QPA_PLATFORM=offscreen is added).
    DrivenApp(const QString& binary, const QStringList& arguments, QProcessEnvironment environment);
    ~DrivenApp();

    DrivenApp(const DrivenApp&) = delete;
    DrivenApp& operator=(const DrivenApp&) = delete;

    bool started() const { return started_; }
    QString startError() const { return startError_; }
    // The process id while it runs, else 0.
    qint64 pid() const { return process_.processId(); }
    bool running() const { return process_.state() == QProcess::Running; }

    // Sends one command line (without its newline) and reads one answer
    // line; an empty object with "driveTestFailure" when none comes or it is
    // not a JSON object.
    QJsonObject send(const QByteArray& line);
    // Sends a command line without waiting for its answer.
    void write(const QByteArray& line);
    // SIGKILL, and waits until the process is gone.
    void kill();

    // Closes standard input and waits for the end; false on a timeout.
    bool closeInputAndWait();
    // Waits for the end after a quit; false on a timeout.
    bool waitForExit();

    int exitCode() const { return process_.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }
    // Command lines sent, every answer line read so far, and what came after
    // the last one.
    int sent() const { return sent_; }
    const QByteArrayList& answers() const { return answers_; }
    QByteArray unreadOutput();
    // What the process wrote on standard error since the last call.
    QByteArray errorOutput() { return process_.readAllStandardError(); }

private:
    QProcess process_;
    bool started_ = false;
    QString startError_;
    int sent_ = 0;
    QByteArrayList answers_;
};

// The folders of a long driven run: the profile (the one given, or a
// temporary one when none is) and a private runtime folder in the app's
// environment, so that Qt's warning about a missing XDG_RUNTIME_DIR never
// stands among the app's own lines on standard error.
class RunFolders {
public:
    explicit RunFolders(const QString& givenProfile);

    const QString& profile() const { return profile_; }
    const QProcessEnvironment& environment() const { return environment_; }
    // A temporary profile stays on disk after the run, to be looked into.
    void keepProfile() {
        if (temporary_) {
            temporary_->setAutoRemove(false);
        }
    }

private:
    std::optional<QTemporaryDir> temporary_;
    QTemporaryDir runtime_;
    QString profile_;
    QProcessEnvironment environment_;
};

}  // namespace tirvanel::test

/*
 * Runs the helper executable as a child process and returns its exit code and output, which lets
 * tests see a preference file from outside their own process. rawOnDisk() builds on runHelper()
 * and decodes the JSON array that the helper prints.
 */
#include "helper_process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace tirvanel::prefs_test {

QString helperPath() {
    return QStringLiteral(TIRVANEL_PREFS_HELPER);
}

HelperResult runHelper(const QStringList& arguments) {
    QProcess process;
    process.start(helperPath(), arguments);
    HelperResult result;
    // A timeout, a failed start and a crash all land here. The exit code stays -1, so a caller
    // that compares it with 0 sees the failure.
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("the helper did not finish: ") + process.errorString();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

std::optional<QList<std::optional<QString>>> rawOnDisk(const QString& file,
                                                       const QStringList& keys) {
    const HelperResult result = runHelper(QStringList{QStringLiteral("raw"), file} + keys);
    if (result.exitCode != 0) {
        return std::nullopt;
    }
    const QJsonArray texts = QJsonDocument::fromJson(result.out.toUtf8()).array();
    QList<std::optional<QString>> raw;
    // Entries that are not strings become nullopt instead of being dropped, which keeps the
    // positions aligned.
    for (const auto& text : texts) {
        raw.append(text.isString() ? std::optional<QString>(text.toString()) : std::nullopt);
    }
    return raw;
}

}  // namespace tirvanel::prefs_test

/*
 * Runs the helper executable as a child process and packs how it ended into a HelperResult. The
 * direct and the tmpfs route both go through one blocking function, so a child that cannot start,
 * crashes or overruns leaves the exit code at -1. The raw-text reader builds on the direct route
 * and parses the JSON array the helper prints.
 */
#include "helper_process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace tirvanel::prefs_test {

QString helperPath() {
    return QStringLiteral(TIRVANEL_PREFS_HELPER);
}

namespace {

HelperResult run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    HelperResult result;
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

// Mounts the tmpfs in a namespace of its own (it is gone with the process
// tree), then runs what follows the mount point and options.
const QString kOnTmpfs =
    QStringLiteral(R"(mount -t tmpfs -o "$2" none "$1" || exit 77; shift 2; exec "$@")");
// Must equal the number in the script's `exit 77`; a helper that itself ended with 77 would be
// taken for a failed mount.
constexpr int kCannotMount = 77;

}  // namespace

HelperResult runHelper(const QStringList& arguments) {
    return run(helperPath(), arguments);
}

std::optional<HelperResult> runHelperOnTmpfs(const QString& mountPoint, const QString& mountOptions,
                                             const QStringList& arguments) {
    // After `-c` and the script, the second `sh` becomes $0, the mount point $1 and the options
    // $2; `shift 2` then leaves just the command for `exec`.
    const QStringList script{
        QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), kOnTmpfs,
        QStringLiteral("sh"), mountPoint,           mountOptions};
    // A first run that only mounts tells "not allowed here" from a failure
    // of the helper.
    const HelperResult probe =
        run(QStringLiteral("unshare"), script + QStringList{QStringLiteral("true")});
    // Also taken when `unshare` cannot be started, since the exit code is then still -1.
    if (probe.exitCode != 0) {
        return std::nullopt;
    }
    HelperResult result =
        run(QStringLiteral("unshare"), script + QStringList{helperPath()} + arguments);
    if (result.exitCode == kCannotMount) {
        return std::nullopt;
    }
    return result;
}

std::optional<QList<std::optional<QString>>> rawOnDisk(const QString& file,
                                                       const QStringList& keys) {
    const HelperResult result = runHelper(QStringList{QStringLiteral("raw"), file} + keys);
    if (result.exitCode != 0) {
        return std::nullopt;
    }
    // Output that is not a JSON array gives an empty list here, not nullopt.
    const QJsonArray texts = QJsonDocument::fromJson(result.out.toUtf8()).array();
    QList<std::optional<QString>> raw;
    for (const auto& text : texts) {
        raw.append(text.isString() ? std::optional<QString>(text.toString()) : std::nullopt);
    }
    return raw;
}

}  // namespace tirvanel::prefs_test

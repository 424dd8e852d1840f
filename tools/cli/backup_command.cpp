// `backup check FILE`: whether a progress backup would be restored, and what
// it holds, as one JSON line; a file the app would refuse exits 2 with the
// reason, as the app's restore gives it.

#include "command.h"
#include "json_output.h"

#include "core/backup/backup_file.h"
#include "core/content/content_error.h"

#include <boost/json/object.hpp>

namespace tirvanel::cli {
namespace {

int run(const Invocation& invocation, Output& out) {
    if (invocation.arguments.at(0) != u"check") {
        throw UsageError(u"tirvanel-cli backup: unknown action \"%1\" (actions: check)"_qs
                             .arg(invocation.arguments.at(0))
                             .toStdString());
    }
    Backup backup;
    try {
        backup = readBackupFile(invocation.arguments.at(1));
    } catch (const BackupError& error) {
        throw ContentError({}, QString::fromUtf8(error.what()));
    }
    const BackupSummary summary = summarize(backup);
    boost::json::object line;
    line["format"] = toJson(backupFormatName());
    line["savedAt"] = toJson(backup.savedAt.toString(Qt::ISODateWithMs));
    line["appVersion"] = toJson(backup.appVersion);
    line["learningDays"] = summary.learningDays;
    line["passagesFinished"] = summary.passagesFinished;
    line["points"] = summary.points;
    line["reviewCards"] = summary.reviewCards;
    out.jsonLine(line);
    return 0;
}

}  // namespace

extern const Command backupCommand = {
    .name = "backup",
    .arguments = "check FILE",
    .summary = "checks a progress backup as the app's restore would, and prints what it holds",
    .positionalCount = 2,
    .options = {},
    .run = run,
};

}  // namespace tirvanel::cli

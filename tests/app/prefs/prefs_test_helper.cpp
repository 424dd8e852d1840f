// The second process of the preference store tests. QSettings caches a file
// in-process, so only another process shows what reached the disk.
//
//   prefs_test_helper write-table FILE   writes the round-trip table, lets one
//                                        event-loop turn pass and exits at once
//   prefs_test_helper check-table FILE   prints each case that does not read back
//   prefs_test_helper raw FILE KEY...    prints the raw texts as a JSON array
//   prefs_test_helper kill-writer FILE   checks what is there, then writes
//                                        batches until it is killed
//   prefs_test_helper disk-full FILE     on a small file system: writes, fails
//                                        to write a value too large for it,
//                                        then writes again once it fits, and
//                                        prints what it saw as JSON
#include "app/prefs/ini_preference_store.h"
#include "kill_batch.h"
#include "round_trip_cases.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

using namespace tirvanel;
using namespace tirvanel::prefs_test;

namespace {

constexpr int kOpenFailed = 2;
constexpr int kUsage = 3;

void print(const QString& line) {
    std::fputs(qUtf8Printable(line + u'\n'), stdout);
    std::fflush(stdout);
}

int writeTable(IniPreferenceStore& store) {
    for (const RoundTripCase& roundTrip : roundTripCases()) {
        writeCase(store, roundTrip);
    }
    QCoreApplication::processEvents();
    const bool oneWrite = store.writeCount() == 1;
    // No destructors, no flush: the disk holds what that one turn wrote.
    std::_Exit(oneWrite ? EXIT_SUCCESS : EXIT_FAILURE);
}

int checkTable(const IniPreferenceStore& store) {
    int failures = 0;
    for (const RoundTripCase& roundTrip : roundTripCases()) {
        if (const std::optional<QString> mismatch = roundTripMismatch(store, roundTrip)) {
            print(QString::fromStdString(roundTrip.name) + QStringLiteral(": ") + *mismatch);
            ++failures;
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int printRaw(const IniPreferenceStore& store, const QStringList& keys) {
    QJsonArray texts;
    for (const QString& key : keys) {
        const std::optional<QString> text = store.raw(key);
        texts.append(text ? QJsonValue(*text) : QJsonValue());
    }
    print(QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact)));
    return EXIT_SUCCESS;
}

int killWriter(IniPreferenceStore& store) {
    qint64 round = 0;
    if (store.contains(QStringLiteral("round"))) {
        const std::variant<qint64, QString> found = checkBatch(store);
        if (const QString* problem = std::get_if<QString>(&found)) {
            print(QStringLiteral("bad: ") + *problem);
            return EXIT_FAILURE;
        }
        round = std::get<qint64>(found) + 1;
    }
    // A writer whose parent died stops by itself.
    QElapsedTimer running;
    running.start();
    for (bool started = false; running.elapsed() < 60'000; ++round) {
        writeBatch(store, round);
        QCoreApplication::processEvents();
        if (!started) {
            print(QStringLiteral("started %1").arg(round));
            started = true;
        }
    }
    return EXIT_SUCCESS;
}

int warnings = 0;

void countWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) {
        ++warnings;
        std::fputs(qUtf8Printable(message + u'\n'), stderr);
    }
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QJsonObject facts(const IniPreferenceStore& store) {
    const QString& path = store.filePath();
    return QJsonObject{
        {QStringLiteral("writes"), store.writeCount()},
        {QStringLiteral("warnings"), warnings},
        {QStringLiteral("file"), QString::fromUtf8(bytesOf(path))},
        {QStringLiteral("entries"),
         QJsonArray::fromStringList(QFileInfo(path).dir().entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))},
        {QStringLiteral("big"), store.string(QStringLiteral("big")).value_or(QString()).size()},
        {QStringLiteral("during"), store.string(QStringLiteral("during")).value_or(QString())},
    };
}

int diskFull(IniPreferenceStore& store) {
    store.setString(QStringLiteral("before"), QStringLiteral("1"));
    store.flush();
    const QJsonObject fits = facts(store);
    qInstallMessageHandler(countWarning);
    // Larger than the whole file system: every write of it fails.
    store.setString(QStringLiteral("big"), QString(512 * 1024, u'x'));
    QCoreApplication::processEvents();
    store.setString(QStringLiteral("during"), QStringLiteral("2"));
    QCoreApplication::processEvents();
    store.flush();
    const QJsonObject full = facts(store);
    store.remove(QStringLiteral("big"));
    QCoreApplication::processEvents();
    const QJsonObject after = facts(store);
    print(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("fits"), fits},
                                                      {QStringLiteral("full"), full},
                                                      {QStringLiteral("after"), after}})
                                .toJson(QJsonDocument::Compact)));
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fputs(
            "usage: prefs_test_helper write-table|check-table|raw|kill-writer|disk-full FILE "
            "[KEY...]\n",
            stderr);
        return kUsage;
    }
    QString error;
    const std::unique_ptr<IniPreferenceStore> store = IniPreferenceStore::open(args[2], &error);
    if (!store) {
        std::fputs(qUtf8Printable(error + u'\n'), stderr);
        return kOpenFailed;
    }
    const QString& mode = args[1];
    if (mode == u"write-table") {
        return writeTable(*store);
    }
    if (mode == u"check-table") {
        return checkTable(*store);
    }
    if (mode == u"raw") {
        return printRaw(*store, args.mid(3));
    }
    if (mode == u"kill-writer") {
        return killWriter(*store);
    }
    if (mode == u"disk-full") {
        return diskFull(*store);
    }
    return kUsage;
}

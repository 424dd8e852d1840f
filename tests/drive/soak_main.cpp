// tirvanel-soak [ROUNDS] [options]: long use of the real app. Plays ROUNDS
// (default 500) rounds of the passage game through --drive in one run of the
// app on one profile, the day moving on every 10 rounds, and checks: no
// crash, nothing on standard error, every round stored as its results showed
// it, resident memory (VmRSS) flat after the warm-up (least-squares slope in
// KiB per round), stored values within their caps (the tester log at most
// 20,000 events), and everything read back the same after a quit and a new
// start. Exits 1 on a failure, 64 on bad usage.
//
//   --binary PATH       the app (default: the dev build's)
//   --seed N            the run's seed (default: random; printed)
//   --warmup N          rounds before the memory fit (default: a tenth, at most 50)
//   --max-slope KIB     the slope that fails the run (default 10 KiB per round)
//   --prefill-beta N    store N tester events before the start (to reach the cap)
//   --tester            the binary records the tester log (TIRVANEL_TESTER=ON)
//   --profile DIR       the profile folder (default: a temporary one)
//   --passages N        the passages played: the first N of each text (default 4)
//   --stay              never leave them (by "Next passage")
//   --csv FILE          one line per round: round, VmRSS KiB, ms, passage, passages so far
#include "driven_app.h"
#include "round_player.h"
#include "soak_figures.h"
#include "stored_state.h"

#include "core/content/bundle_reader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace tirvanel::test {
namespace {

const QDateTime kFirstNow(QDate(2025, 6, 11), QTime(12, 0));
constexpr int kRoundsPerDay = 10;
constexpr qsizetype kTesterLogCap = 20000;

struct Options {
    int rounds = 500;
    std::uint64_t seed = 0;
    QString binary = QStringLiteral(TIRVANEL_BINARY);
    int warmup = -1;
    double maxSlope = 10.0;
    int prefillBeta = 0;
    bool tester = false;
    QString profile;
    int passages = 4;
    bool stay = false;
    QString csv;
};

std::optional<Options> parse(const QStringList& arguments) {
    Options options;
    std::random_device device;
    options.seed = (static_cast<std::uint64_t>(device()) << 32) | device();
    bool ok = true;
    for (qsizetype i = 0; i < arguments.size() && ok; ++i) {
        const QString& argument = arguments[i];
        const auto value = [&]() -> QString {
            if (i + 1 >= arguments.size()) {
                ok = false;
                return {};
            }
            return arguments[++i];
        };
        if (argument == u"--binary"_qs) {
            options.binary = value();
        } else if (argument == u"--seed"_qs) {
            options.seed = value().toULongLong(&ok);
        } else if (argument == u"--warmup"_qs) {
            options.warmup = value().toInt(&ok);
        } else if (argument == u"--max-slope"_qs) {
            options.maxSlope = value().toDouble(&ok);
        } else if (argument == u"--prefill-beta"_qs) {
            options.prefillBeta = value().toInt(&ok);
        } else if (argument == u"--tester"_qs) {
            options.tester = true;
        } else if (argument == u"--profile"_qs) {
            options.profile = value();
        } else if (argument == u"--passages"_qs) {
            options.passages = value().toInt(&ok);
            ok = ok && options.passages >= 1;
        } else if (argument == u"--stay"_qs) {
            options.stay = true;
        } else if (argument == u"--csv"_qs) {
            options.csv = value();
        } else if (!argument.startsWith(u"-"_qs) && i == 0) {
            options.rounds = argument.toInt(&ok);
            ok = ok && options.rounds >= 1;
        } else {
            ok = false;
        }
    }
    if (!ok) {
        return std::nullopt;
    }
    if (options.warmup < 0) {
        options.warmup = std::min(50, options.rounds / 10);
    }
    return options;
}

int run(const Options& options) {
    std::cout << "soak: " << options.rounds << " rounds, seed " << options.seed << ", binary "
              << options.binary.toStdString() << (options.tester ? " (tester log on)" : "")
              << std::endl;
    RunFolders folders(options.profile);
    const QString& profile = folders.profile();
    const QString iniPath = QDir(profile).filePath(u"tirvanel.ini"_qs);
    if (options.prefillBeta > 0) {
        prefillTesterLog(iniPath, options.prefillBeta);
    }
    const QProcessEnvironment& env = folders.environment();
    const auto arguments = [&](const QDateTime& now) {
        return QStringList{u"--profile"_qs,
                           profile,
                           u"--reduce-motion"_qs,
                           u"--lang"_qs,
                           u"en"_qs,
                           u"--size"_qs,
                           u"420x860"_qs,
                           u"--seed"_qs,
                           QString::number(options.seed),
                           u"--now"_qs,
                           now.toString(Qt::ISODate)};
    };

    const auto bundle = std::make_shared<const ContentBundle>(
        readBundleFile(QStringLiteral(TIRVANEL_SHIPPED_BUNDLE)));
    std::mt19937_64 random(options.seed);
    const QStringList passages = playedPassages(*bundle, options.passages);
    RoundPlayer player(bundle, passages, random);
    player.stayWithin(options.stay);
    std::optional<QFile> csv;
    if (!options.csv.isEmpty()) {
        csv.emplace(options.csv);
        if (!csv->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::cout << "FAILURE: cannot write " << options.csv.toStdString() << "\n";
            return 1;
        }
        csv->write("round,vmrss_kib,ms,passage,passages\n");
    }
    std::set<QString> visited;

    std::vector<std::string> failures;
    std::vector<std::string> warnings;
    const auto noteWarnings = [&warnings](const QByteArray& output, int round) {
        for (const QByteArray& line : output.split('\n')) {
            if (!line.trimmed().isEmpty()) {
                warnings.push_back("round " + std::to_string(round) + ": " +
                                   line.trimmed().toStdString());
            }
        }
    };

    auto app = std::make_unique<DrivenApp>(options.binary, arguments(kFirstNow), env);
    if (!app->started()) {
        std::cout << "FAILURE: the app did not start: " << app->startError().toStdString() << "\n";
        return 1;
    }
    Driver driver(*app);
    const qint64 pid = app->pid();
    std::map<QString, PassageProgress> expected;
    std::vector<double> roundNumbers;
    std::vector<double> resident;
    qint64 firstRss = -1;
    QElapsedTimer clock;
    clock.start();
    qint64 roundsMs = 0;
    int played = 0;
    qsizetype testerLogAtStart = -1;
    StoredState stored;
    try {
        const QJsonObject prefs = driver.prefs();
        QStringList problems;
        const StoredState atStart = readStoredState(prefs, &problems);
        testerLogAtStart = atStart.betaEvents;
        for (const QString& problem : problems) {
            failures.push_back("at the start: " + problem.toStdString());
        }
        player.attach(driver, prefs);
        firstRss = residentKiB(pid);
        for (int round = 1; round <= options.rounds; ++round) {
            if (round > 1 && (round - 1) % kRoundsPerDay == 0) {
                driver.does(u"now "_qs +
                            kFirstNow.addDays((round - 1) / kRoundsPerDay).toString(Qt::ISODate));
            }
            QElapsedTimer roundClock;
            roundClock.start();
            const RoundPlayer::Round result = player.playRound();
            roundsMs += roundClock.elapsed();
            ++played;
            PassageProgress& record = expected[result.passage];
            record.bestScore =
                record.plays == 0 ? result.score : std::max(record.bestScore, result.score);
            record.stars = std::max(record.stars, result.stars);
            record.plays += 1;
            record.points += result.score;

            const qint64 rss = residentKiB(pid);
            visited.insert(result.passage);
            if (csv) {
                csv->write(u"%1,%2,%3,%4,%5\n"_qs.arg(round)
                               .arg(rss)
                               .arg(roundClock.elapsed())
                               .arg(result.passage)
                               .arg(visited.size())
                               .toUtf8());
                csv->flush();
            }
            roundNumbers.push_back(round);
            resident.push_back(static_cast<double>(rss));
            noteWarnings(app->errorOutput(), round);
            if (round % 25 == 0 || round == options.rounds) {
                std::cout << "round " << round << ": VmRSS " << rss << " KiB, " << roundsMs / played
                          << " ms per round, " << player.lastStored().totalPoints() << " points, "
                          << QFileInfo(iniPath).size() / 1024 << " KiB stored"
                          << (player.lastStored().betaEvents >= 0
                                  ? ", " + std::to_string(player.lastStored().betaEvents) +
                                        " tester events"
                                  : std::string())
                          << std::endl;
            }
        }
        stored = player.lastStored();
    } catch (const Driver::Failure& failure) {
        failures.push_back("round " + std::to_string(played + 1) + ": " + failure.what());
    } catch (const Driver::Killed&) {
        failures.push_back("killed, though no kill was armed");
    }
    const qint64 elapsedMs = clock.elapsed();
    noteWarnings(app->errorOutput(), played);

    if (failures.empty()) {
        // Caps and exact bookkeeping: every round stored, nothing more.
        for (const auto& [id, record] : expected) {
            const auto found = stored.progress.find(id);
            const PassageProgress got =
                found == stored.progress.end() ? PassageProgress{} : found->second;
            if (!(got == record)) {
                failures.push_back(
                    u"%1 is stored as best %2, %3 stars, %4 plays, %5 points; the rounds "
                    "gave best %6, %7 stars, %8 plays, %9 points"_qs.arg(id)
                        .arg(got.bestScore)
                        .arg(got.stars)
                        .arg(got.plays)
                        .arg(got.points)
                        .arg(record.bestScore)
                        .arg(record.stars)
                        .arg(record.plays)
                        .arg(record.points)
                        .toStdString());
            }
        }
        for (const auto& [id, record] : stored.progress) {
            if (!expected.contains(id)) {
                failures.push_back("a record of a passage never played: " + id.toStdString());
            }
        }
        for (const auto& [id, asked] : stored.asked) {
            const PassageFacts facts(bundle, id);
            std::set<QString> askable;
            for (const auto& word : facts.askableWords()) {
                askable.insert(word.key);
            }
            for (const QString& key : asked) {
                if (!askable.contains(key)) {
                    failures.push_back("coverage of " + id.toStdString() +
                                       " holds a key the passage cannot ask: " + key.toStdString());
                }
            }
            for (const QString& key : stored.missed[id]) {
                if (!asked.contains(key)) {
                    failures.push_back("coverage of " + id.toStdString() +
                                       " misses a key never asked: " + key.toStdString());
                }
            }
        }
        const std::size_t days = static_cast<std::size_t>((played - 1) / kRoundsPerDay + 1);
        if (stored.learningDays.size() > days) {
            failures.push_back("more learning days than days played: " +
                               std::to_string(stored.learningDays.size()));
        }
        if (options.tester) {
            if (stored.betaEvents < 0) {
                failures.push_back("the tester log is not stored, though tester mode is on");
            } else if (stored.betaEvents > kTesterLogCap) {
                failures.push_back("the tester log holds " + std::to_string(stored.betaEvents) +
                                   " events, over its cap of 20000");
            } else if (options.prefillBeta > 0) {
                // Filled to near the cap and then played on: exactly at the cap,
                // the oldest gone, the newest the app's own.
                const QString first = stored.firstBetaEvent.value(u"e"_qs).toString();
                const QString last = stored.lastBetaEvent.value(u"e"_qs).toString();
                if (stored.betaEvents != kTesterLogCap) {
                    failures.push_back("the tester log holds " + std::to_string(stored.betaEvents) +
                                       " events after passing its cap, not 20000");
                } else if (first == u"prefill"_qs &&
                           stored.firstBetaEvent.value(u"i"_qs).toInt() == 0) {
                    failures.push_back("the tester log kept its oldest event past the cap");
                } else if (last == u"prefill"_qs || last.isEmpty()) {
                    failures.push_back("the tester log's newest event is not the app's");
                }
                std::printf(
                    "  tester log: oldest %s, newest %s\n",
                    QJsonDocument(stored.firstBetaEvent).toJson(QJsonDocument::Compact).constData(),
                    QJsonDocument(stored.lastBetaEvent).toJson(QJsonDocument::Compact).constData());
            }
        } else if (stored.betaEvents >= 0) {
            failures.push_back("the tester log is stored, though tester mode is off");
        }
    }

    // Quit, start again: everything reads back as it was.
    bool quitClean = false;
    if (failures.empty()) {
        try {
            driver.does(u"quit"_qs);
            quitClean = app->waitForExit() && app->exitStatus() == QProcess::NormalExit &&
                        app->exitCode() == 0;
        } catch (const Driver::Failure& failure) {
            failures.push_back(std::string("quit: ") + failure.what());
        }
        noteWarnings(app->errorOutput(), played);
        if (!quitClean) {
            failures.push_back("quit did not end the app with 0");
        }
    }
    if (failures.empty()) {
        app = std::make_unique<DrivenApp>(
            options.binary, arguments(kFirstNow.addDays((played - 1) / kRoundsPerDay)), env);
        Driver again(*app);
        try {
            QStringList problems;
            const StoredState back = readStoredState(again.prefs(), &problems);
            for (const QString& problem : problems) {
                failures.push_back("after the new start: " + problem.toStdString());
            }
            for (const QString& line : lostSince(stored, back)) {
                failures.push_back("after the new start: " + line.toStdString());
            }
            if (back.progress != stored.progress || back.asked != stored.asked ||
                back.learningDays != stored.learningDays) {
                failures.push_back(
                    "the new start reads other values: " + summary(back).toStdString() +
                    " instead of " + summary(stored).toStdString());
            }
            again.does(u"quit"_qs);
            app->waitForExit();
        } catch (const Driver::Failure& failure) {
            failures.push_back(std::string("the new start: ") + failure.what());
        }
        noteWarnings(app->errorOutput(), played);
    }

    // Memory after the warm-up.
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> xLate;
    std::vector<double> yLate;
    for (std::size_t i = 0; i < roundNumbers.size(); ++i) {
        if (roundNumbers[i] > options.warmup) {
            x.push_back(roundNumbers[i]);
            y.push_back(resident[i]);
        }
        if (roundNumbers[i] > roundNumbers.size() / 2.0) {
            xLate.push_back(roundNumbers[i]);
            yLate.push_back(resident[i]);
        }
    }
    const double kibPerRound = slope(x, y);
    std::printf("\nsoak, seed %llu: %d of %d rounds played in %.1f s (%.0f ms per round)\n",
                static_cast<unsigned long long>(options.seed), played, options.rounds,
                elapsedMs / 1000.0, played > 0 ? static_cast<double>(roundsMs) / played : 0.0);
    if (!resident.empty()) {
        const std::size_t warm =
            std::clamp<std::size_t>(static_cast<std::size_t>(options.warmup), 1, resident.size());
        std::printf(
            "  VmRSS: %lld KiB at the start, %.0f after round 1, %.0f after round %zu (warm-up), "
            "%.0f after round %zu, at most %.0f\n",
            static_cast<long long>(firstRss), resident.front(), resident[warm - 1], warm,
            resident.back(), resident.size(), *std::max_element(resident.begin(), resident.end()));
        std::printf(
            "  memory slope after the warm-up: %.2f KiB per round (%zu rounds fitted); "
            "over the second half: %.2f KiB per round\n",
            kibPerRound, x.size(), slope(xLate, yLate));
    }
    std::printf("  stored: %s; %zu learning days; %lld KiB in tirvanel.ini\n",
                summary(stored).toUtf8().constData(), stored.learningDays.size(),
                static_cast<long long>(QFileInfo(iniPath).size() / 1024));
    if (stored.betaEvents >= 0 || testerLogAtStart >= 0) {
        std::printf("  tester log: %lld events at the start, %lld at the end (cap %lld)\n",
                    static_cast<long long>(testerLogAtStart),
                    static_cast<long long>(stored.betaEvents),
                    static_cast<long long>(kTesterLogCap));
    }
    if (x.size() >= 10 && kibPerRound > options.maxSlope) {
        failures.push_back("resident memory grows by " + std::to_string(kibPerRound) +
                           " KiB per round after the warm-up (at most " +
                           std::to_string(options.maxSlope) + ")");
    }
    std::printf("  standard error: %zu lines\n", warnings.size());
    for (std::size_t i = 0; i < warnings.size() && i < 20; ++i) {
        std::printf("    %s\n", warnings[i].c_str());
    }
    if (!warnings.empty()) {
        failures.push_back("the app wrote on standard error");
    }
    for (const std::string& failure : failures) {
        std::printf("FAILURE: %s\n", failure.c_str());
    }
    if (!failures.empty()) {
        folders.keepProfile();
        std::printf("  profile kept in %s\n", profile.toUtf8().constData());
    }
    std::fflush(stdout);
    return failures.empty() ? 0 : 1;
}

}  // namespace
}  // namespace tirvanel::test

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // QProcess wants one for its notifiers
    const auto options = tirvanel::test::parse(QCoreApplication::arguments().mid(1));
    if (!options) {
        std::cerr << "usage: tirvanel-soak [ROUNDS] [--binary PATH] [--seed N] [--warmup N] "
                     "[--max-slope KIB] [--prefill-beta N] [--tester] [--profile DIR] "
                     "[--passages N] [--stay] [--csv FILE]\n";
        return 64;
    }
    return tirvanel::test::run(*options);
}

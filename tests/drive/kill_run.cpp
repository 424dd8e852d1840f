/*
 * Runs the app again and again on one profile and judges each kill by what a later start reads
 * back. nextMoment draws a plan; runKills sleeps it out itself for a start-up kill, or else arms a
 * Driver, which throws Killed out of the command it lands on while a RoundPlayer plays rounds. A
 * floor of values ties the starts together: each checked start is compared with it and then raises
 * it, as do the player's older snapshots after a kill. The loop makes one start more than there
 * are kills, so that the last kill is checked too.
 */
#include "kill_run.h"

#include "driven_app.h"
#include "round_player.h"

#include "core/content/bundle_reader.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

namespace tirvanel::test {
namespace {

// A Wednesday without a festival; every start is a day later than the one before.
const QDateTime kFirstNow(QDate(2025, 6, 11), QTime(12, 0));
constexpr int kRoundsPerStart = 12;  // a kill that has not fired by then fires anyway

struct Moment {
    std::string name;
    Driver::KillPlan plan;
};

// Where the next kill lands, `kind` of kMoments (else drawn by chance):
// 0 mid-answer (right after an option is tapped, while the coverage is
// written), 1 at the results (right after the tap that ends the round, while
// its result is recorded), 2 during the celebration (the results' timeline of
// stars and sounds; --reduce-motion leaves out the confetti), 3 after any
// command at all, 4 during start-up.
constexpr int kMoments = 5;
// The braces evaluate their draws from left to right, so a generator in the same state gives the
// same plan. A plan reads as tag, count and delay in ms: {"answer", 3, 20} kills 20 ms after the
// third command tagged "answer" is written.
Moment nextMoment(std::mt19937_64& random, std::optional<int> kind) {
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // The weights add up to 10, so mid-answer comes 3 times in 10 and start-up once. With a kind
    // given nothing is drawn.
    const std::size_t which = kind ? static_cast<std::size_t>(*kind)
                                   : std::discrete_distribution<std::size_t>{3, 2, 2, 2, 1}(random);
    switch (which) {
        case 4:
            // No Driver takes part in this one: runKills sees the tag, sleeps the delay and kills
            // the app itself.
            return {"start-up", {"start", 1, between(0, 1500)}};
        case 0:
            // At least half of these kills come within 30 ms of the tap; the rest spread over up
            // to 400 ms.
            return {
                "mid-answer",
                {"answer", between(1, 12), between(0, 1) == 0 ? between(0, 30) : between(0, 400)}};
        case 1:
            return {"at the results", {"finish", between(1, 2), between(0, 150)}};
        case 2:
            // The player sends one command with this tag per round, so a count of 2 lands in the
            // second round of the start.
            return {"celebration", {"results", between(1, 2), between(100, 3000)}};
        default:
            // With an empty tag the Driver counts all commands since it was armed, so this can
            // also land in the study, in a tour or on the way out of a round.
            return {"anywhere", {"", between(1, 120), between(0, 1000)}};
    }
}

// Blank lines are dropped and equal lines add up over all starts: the same message at 30 starts is
// one entry with the count 30.
void noteWarnings(const QByteArray& errorOutput, std::map<std::string, int>* warnings) {
    for (const QByteArray& line : errorOutput.split('\n')) {
        if (!line.trimmed().isEmpty()) {
            ++(*warnings)[line.trimmed().toStdString()];
        }
    }
}

}  // namespace

// Returns at the first failure, with the figures gathered up to then; otherwise only after the
// extra start has quit.
KillRunReport runKills(const KillRunOptions& options) {
    KillRunReport report;
    QElapsedTimer elapsed;
    elapsed.start();
    RunFolders folders(options.profile);
    const QString& profile = folders.profile();
    report.profile = profile;
    const QProcessEnvironment& env = folders.environment();
    const QString binary =
        options.binary.isEmpty() ? QStringLiteral(TIRVANEL_BINARY) : options.binary;

    const auto bundle = std::make_shared<const ContentBundle>(
        readBundleFile(QStringLiteral(TIRVANEL_SHIPPED_BUNDLE)));
    // The kill plans and the --seed of each start are drawn from this one generator, so an added
    // or moved draw changes what a given seed does from there on.
    std::mt19937_64 random(options.seed);
    RoundPlayer player(bundle, playedPassages(*bundle, 4), random);

    // What the next checked start must at least read back. It begins as a default state, so values
    // already in a given profile count from the first checked start on.
    StoredState floor;
    int unchecked = 0;  // kills since the last start that was checked
    // Kills the app before taking its error output, then fills in the report and has the profile
    // kept. It does not leave runKills: each caller has to return the report itself.
    const auto failWith = [&](const std::string& what, DrivenApp* app) {
        std::string text = what;
        if (app != nullptr) {
            app->kill();
            const QByteArray errors = app->errorOutput();
            if (!errors.isEmpty()) {
                text += "\nstandard error of the app:\n" + errors.toStdString();
            }
        }
        report.failure = text;
        report.elapsedMs = elapsed.elapsed();
        folders.keepProfile();
    };

    // Start kill + 1 follows kill number kill: 5 kills make 6 starts, and the sixth checks the
    // fifth kill. The messages below count the same way.
    for (int kill = 0; kill <= options.kills; ++kill) {
        const bool last = kill == options.kills;
        const QStringList arguments{u"--profile"_qs,
                                    profile,
                                    u"--reduce-motion"_qs,
                                    u"--lang"_qs,
                                    u"en"_qs,
                                    u"--size"_qs,
                                    u"420x860"_qs,
                                    u"--seed"_qs,
                                    QString::number(random()),
                                    u"--now"_qs,
                                    kFirstNow.addDays(kill).toString(Qt::ISODate)};
        // The last start draws no plan. With everyMoment the first five kills take the kinds 0 to
        // 4 and the sixth begins again at 0.
        const Moment moment =
            last ? Moment{"none", {}}
                 : nextMoment(random, options.everyMoment ? std::optional<int>(kill % kMoments)
                                                          : std::nullopt);
        std::ostringstream line;
        line << "kill " << kill + 1 << "/" << options.kills << " (" << moment.name << "): ";

        DrivenApp app(binary, arguments, env);
        if (!app.started()) {
            failWith("the app did not start: " + app.startError().toStdString(), &app);
            return report;
        }
        if (moment.plan.tag == "start") {
            std::this_thread::sleep_for(std::chrono::milliseconds(moment.plan.delayMs));
            // Without this check an app that crashed while starting would pass for one that was
            // killed.
            if (!app.running()) {
                failWith("start " + std::to_string(kill + 1) + " ended by itself (exit " +
                             std::to_string(app.exitCode()) + ") before the kill",
                         &app);
                return report;
            }
            app.kill();
            line << "start-up + " << moment.plan.delayMs << " ms";
        } else {
            Driver driver(app);
            QElapsedTimer startClock;
            startClock.start();
            QJsonObject prefs;
            try {
                prefs = driver.prefs("start");
            } catch (const Driver::Failure& failure) {
                failWith("start " + std::to_string(kill + 1) + " did not answer: " + failure.what(),
                         &app);
                return report;
            }
            report.slowestStartMs = std::max(report.slowestStartMs, startClock.elapsed());
            QStringList problems;
            // Values that do not read back and values that fell below the floor are gathered in
            // one list, so a failure names both.
            const StoredState state = readStoredState(prefs, &problems);
            problems += lostSince(floor, state);
            if (!problems.isEmpty()) {
                failWith("after kill " + std::to_string(kill) + ": " +
                             problems.join(u"\n  "_qs).toStdString() +
                             "\nfloor:   " + summary(floor).toStdString() +
                             "\nstored:  " + summary(state).toStdString(),
                         &app);
                return report;
            }
            // Every kill since the last check, a start-up kill included.
            report.survived += unchecked;
            // A start-up kill is not preceded by a check, so kills can pile up: if the fourth hits
            // a round and the fifth a start-up, unchecked is 2 and the sixth start adds both to
            // survived.
            unchecked = 0;
            report.last = state;
            if (options.log != nullptr && kill > 0) {
                *options.log << "  start " << kill + 1 << " in " << startClock.elapsed()
                             << " ms: read back " << state.stars() << " stars, "
                             << state.totalPoints() << " points, " << state.learningDays.size()
                             << " days (at least " << floor.stars() << ", " << floor.totalPoints()
                             << ", " << floor.learningDays.size() << ")" << std::endl;
            }
            // Raised only after the comparison and the log line, which both need the floor that
            // this start had to meet.
            floor = atLeast(floor, state);
            if (last) {
                try {
                    driver.does(u"quit"_qs);
                } catch (const Driver::Failure& failure) {
                    failWith(std::string("quit: ") + failure.what(), &app);
                    return report;
                }
                // Hanging, crashing on the way out and an exit code other than 0 all count as
                // failures.
                if (!app.waitForExit() || app.exitStatus() != QProcess::NormalExit ||
                    app.exitCode() != 0) {
                    failWith("the last start did not quit cleanly (exit " +
                                 std::to_string(app.exitCode()) + ")",
                             &app);
                    return report;
                }
                noteWarnings(app.errorOutput(), &report.warnings);
                break;
            }

            // Armed after the first prefs answer, so no planned kill can cut the check above short
            // and that command is not counted. attach then restarts the player's clock and
            // snapshots for this start.
            driver.arm(moment.plan);
            player.attach(driver, prefs);
            // The usual way out of these rounds is Killed, thrown through playRound from inside a
            // command, so the round it interrupts is not added to rounds. Anything else that goes
            // wrong arrives as Failure.
            try {
                for (int round = 0; round < kRoundsPerStart; ++round) {
                    player.playRound();
                    ++report.rounds;
                }
                app.kill();
                line << "no moment came in " << kRoundsPerStart << " rounds; killed after them";
            } catch (const Driver::Killed& killed) {
                line << killed.what;
            } catch (const Driver::Failure& failure) {
                failWith("start " + std::to_string(kill + 1) + ", round " +
                             std::to_string(report.rounds + 1) + ": " + failure.what(),
                         &app);
                return report;
            }
            // What the app had shown long enough before the kill was on disk.
            const qint64 killedAt = player.elapsedMs();
            // With kSettledMs at 1000, a snapshot taken at 5000 ms raises the floor if the kill
            // came at 6100 ms, but not if it came at 5800 ms, when the app may not have written it
            // yet.
            for (const RoundPlayer::Snapshot& snapshot : player.snapshots()) {
                if (killedAt - snapshot.atMs >= kSettledMs) {
                    floor = atLeast(floor, snapshot.state);
                }
            }
        }
        ++report.moments[moment.name];
        ++unchecked;
        noteWarnings(app.errorOutput(), &report.warnings);

        const QStringList left =
            QDir(profile).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        // One is taken off for tirvanel.ini, so three files count as 2. An empty folder after an
        // early kill gives -1, which never wins because the maximum starts at 0.
        report.mostLeftFiles = std::max(report.mostLeftFiles, static_cast<int>(left.size()) - 1);
        if (options.log != nullptr) {
            *options.log << line.str() << "; files left: " << left.join(u' ').toStdString()
                         << std::endl;
        }
    }
    report.elapsedMs = elapsed.elapsed();
    return report;
}

// Also fits a run that failed: the figures then cover the starts up to the failure, and the text
// ends with the failure and the place of the profile.
std::string describe(const KillRunOptions& options, const KillRunReport& report) {
    std::ostringstream text;
    text << "kill run, seed " << options.seed << ": " << report.survived << " of " << options.kills
         << " kills survived, " << report.rounds << " rounds played, " << report.elapsedMs / 1000.0
         << " s\n";
    text << "  kills by moment:";
    for (const auto& [name, count] : report.moments) {
        text << " " << name << " " << count << ";";
    }
    text << "\n  slowest start to first answer: " << report.slowestStartMs << " ms"
         << "; most files left beside tirvanel.ini: " << report.mostLeftFiles << "\n";
    text << "  stored at the last start: " << summary(report.last).toStdString() << "; "
         << report.last.learningDays.size() << " learning days\n";
    if (report.warnings.empty()) {
        text << "  standard error: nothing\n";
    }
    for (const auto& [warning, count] : report.warnings) {
        text << "  standard error (" << count << "x): " << warning << "\n";
    }
    if (!report.failure.empty()) {
        text << "FAILURE: " << report.failure << "\n  profile kept in "
             << report.profile.toStdString() << "\n";
    }
    return text.str();
}

}  // namespace tirvanel::test

#pragma once

#include "driven_app.h"
#include "passage_facts.h"
#include "stored_state.h"

#include "core/content/content_bundle.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace tirvanel::test {

// A driven app that fails loudly: every command answer is checked, and a
// command can be armed to kill the app with SIGKILL right after it is sent.
class Driver {
public:
    // The app did not answer as it should.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // The armed kill fired; `what` says after which command.
    struct Killed {
        std::string what;
    };
    // Which sent commands a kill fires at: the `nth` command with this tag
    // (a tag of "" counts every command), `delayMs` after sending it.
    struct KillPlan {
        std::string tag;
        int nth = 1;
        int delayMs = 0;
    };

    explicit Driver(DrivenApp& app) : app_(app) {}

    void arm(KillPlan plan);
    void disarm() { plan_.reset(); }

    // Sends the line; throws Killed when the armed kill fires here, Failure
    // when the app gives no JSON answer.
    QJsonObject send(const QString& line, const std::string& tag = {});
    // The same, expecting {"ok":true}.
    void does(const QString& line, const std::string& tag = {});
    // `does` for a command that may answer {"error":"timeout"}; false then.
    bool waits(const QString& line, const std::string& tag = {});
    // The visible keyed items, by key (the first of each key).
    std::map<QString, QJsonObject> items(const std::string& tag = {});
    QJsonObject prefs(const std::string& tag = {});

    DrivenApp& app() { return app_; }
    int commands() const { return commands_; }

private:
    DrivenApp& app_;
    std::optional<KillPlan> plan_;
    std::map<std::string, int> counts_;
    int commands_ = 0;
};

// Plays rounds of the passage game through the real screens on one running
// app: study (a few words tapped), the game (every word question and the
// comprehension question, answered rightly or not by chance), the results,
// and one of the results' ways on. Checks that each finished round is stored
// as the results show it.
class RoundPlayer {
public:
    struct Round {
        QString passage;
        int score = 0;
        int stars = 0;
        int answered = 0;
    };

    RoundPlayer(std::shared_ptr<const ContentBundle> bundle, QStringList passages,
                std::mt19937_64& random);

    // Whether "Next passage" may lead beyond the passages given (by default it may).
    void stayWithin(bool stay) { stayWithin_ = stay; }

    // A new app: where it stands and what it has stored, from its first `prefs`.
    void attach(Driver& driver, const QJsonObject& prefsAtStart);

    // Plays one round to its results and takes one way on; throws
    // Driver::Failure (with what the screen showed) or Driver::Killed.
    Round playRound();

    // The stored state after the last round (or at start).
    const StoredState& lastStored() const { return stored_; }
    // Every state read after a round since attach(), with when it was read.
    struct Snapshot {
        qint64 atMs;
        StoredState state;
    };
    const std::vector<Snapshot>& snapshots() const { return snapshots_; }
    // Milliseconds since attach().
    qint64 elapsedMs() const { return clock_.elapsed(); }
    // Problems in the stored values seen at any `prefs` since attach().
    const QStringList& problems() const { return problems_; }

private:
    enum class Place { elsewhere, study, game };

    const PassageFacts& facts(const QString& passage);
    void study();
    Round game();
    void afterResults(const Round& round);
    void skipTour();
    QJsonObject readStored(const std::string& tag);
    [[noreturn]] void fail(const QString& what);

    std::shared_ptr<const ContentBundle> bundle_;
    QStringList passages_;
    std::mt19937_64& random_;
    std::map<QString, std::unique_ptr<PassageFacts>> facts_;
    Driver* driver_ = nullptr;
    Place place_ = Place::elsewhere;
    QString passage_;
    StoredState stored_;
    std::vector<Snapshot> snapshots_;
    QStringList problems_;
    QStringList resultsKeys_;
    bool stayWithin_ = false;  // the results' ways on, as last shown
    QElapsedTimer clock_;
};

// The passages a run plays: the first `perText` of each text of the bundle.
QStringList playedPassages(const ContentBundle& bundle, int perText);

}  // namespace tirvanel::test

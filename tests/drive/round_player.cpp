/*
 * Plays rounds of the passage game through the app's text commands and cuts one of them short with
 * a kill when a plan says so. Commands go through Driver::send, which counts them by tag, fires
 * the armed plan and turns bad answers into Failure. RoundPlayer keeps its place between rounds,
 * so each round goes on from where the last one left the app: study, game, then a way on from the
 * results. After every finished round it reads the stored values, compares them with what the
 * results showed and keeps them as a timed snapshot. attach has to come before the first round of
 * each start.
 */
#include "round_player.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <chrono>
#include <thread>

namespace tirvanel::test {
namespace {

std::string compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// A missing item gives an empty text, the same as an item without one; callers that need to know
// check the key first or fail on the empty text.
QString textOf(const std::map<QString, QJsonObject>& items, const QString& key) {
    const auto found = items.find(key);
    return found == items.end() ? QString() : found->second.value(u"text"_qs).toString();
}

// Stops at the first number not on screen, so an index in the list is also the number in the
// option's key, and can be tapped as it is.
QStringList optionsOf(const std::map<QString, QJsonObject>& items) {
    QStringList texts;
    while (items.contains(u"option-%1"_qs.arg(texts.size()))) {
        texts.append(textOf(items, u"option-%1"_qs.arg(texts.size())));
    }
    return texts;
}

QString keysOf(const std::map<QString, QJsonObject>& items) {
    QStringList keys;
    for (const auto& [key, item] : items) {
        keys.append(key);
    }
    return keys.join(u' ');
}

// The texts in listing order: the pinned ids first, then bundle order.
std::vector<const TextDoc*> listedTexts(const ContentBundle& bundle) {
    // A pinned text ranks by its place here, 0 to 2; any other by its bundle index plus 3, which
    // must stay the number of pinned ids. An unpinned text at index 0 gets 3 and so still comes
    // after the pinned ones.
    static const QStringList pinned{u"tx_bereishis_5752"_qs, u"tx_lech_lecha_5752"_qs,
                                    u"tx_vayeira_5751"_qs};
    std::vector<std::pair<qsizetype, const TextDoc*>> ranked;
    for (std::size_t i = 0; i < bundle.texts.size(); ++i) {
        const TextDoc& text = bundle.texts[i];
        // Texts without passages are left out, which lets nextPassage take the front passage of
        // any listed text.
        if (text.passages.empty()) {
            continue;
        }
        const qsizetype pin = pinned.indexOf(text.id);
        ranked.emplace_back(pin >= 0 ? pin : static_cast<qsizetype>(i) + 3, &text);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The pointers lead into the bundle's own texts, so the result must not outlive the bundle.
    std::vector<const TextDoc*> texts;
    for (const auto& [rank, text] : ranked) {
        texts.push_back(text);
    }
    return texts;
}

// The passage "Next passage" opens: the next one of the text, else the first
// of the next listed text; empty after the last.
QString nextPassage(const ContentBundle& bundle, const QString& passage) {
    // An id that is in no listed text also gives the empty string, just as the very last passage
    // does.
    const std::vector<const TextDoc*> texts = listedTexts(bundle);
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const auto& passages = texts[t]->passages;
        for (std::size_t i = 0; i < passages.size(); ++i) {
            if (passages[i].id != passage) {
                continue;
            }
            if (i + 1 < passages.size()) {
                return passages[i + 1].id;
            }
            return t + 1 < texts.size() ? texts[t + 1]->passages.front().id : QString();
        }
    }
    return {};
}

// The passage's stored record, or the empty one.
PassageProgress recordOf(const StoredState& state, const QString& passage) {
    // A passage not played yet has no entry; the default record lets afterResults reckon its first
    // round like any other.
    const auto found = state.progress.find(passage);
    return found == state.progress.end() ? PassageProgress{} : found->second;
}

}  // namespace

QStringList playedPassages(const ContentBundle& bundle, int perText) {
    QStringList ids;
    for (const TextDoc* text : listedTexts(bundle)) {
        // A text with fewer than perText passages gives all it has. std::cmp_less compares the
        // unsigned index with the int by value, so a negative perText gives none.
        for (std::size_t i = 0; i < text->passages.size() && std::cmp_less(i, perText); ++i) {
            ids.append(text->passages[i].id);
        }
    }
    return ids;
}

// Counting starts afresh here, so the plan's nth is reckoned from this call and not from the first
// command to the app.
void Driver::arm(KillPlan plan) {
    plan_ = std::move(plan);
    counts_.clear();
    commands_ = 0;
}

// Every command passes here, so this is the one place where a plan can fire. A firing command is
// only written and its answer not awaited; the kill follows after the delay, and Killed unwinds
// the round. A command that does not fire returns the app's answer, whatever it says.
QJsonObject Driver::send(const QString& line, const std::string& tag) {
    ++commands_;
    const int count = ++counts_[tag];
    if (plan_) {
        // Both counts were raised just above, so nth starts at 1. A plan with a tag fires on the
        // nth command of that tag; one without a tag on the nth command of all.
        const bool fires =
            plan_->tag.empty() ? commands_ == plan_->nth : plan_->tag == tag && count == plan_->nth;
        if (fires) {
            // Copied before the reset, as the delay and tag are still needed; the reset keeps a
            // plan from firing twice.
            const KillPlan plan = *plan_;
            plan_.reset();
            app_.write(line.toUtf8());
            std::this_thread::sleep_for(std::chrono::milliseconds(plan.delayMs));
            // An app that went down during the delay did so without the kill, which is a failure
            // and must not be reported as Killed.
            if (!app_.running()) {
                throw Failure("the app ended by itself (exit " + std::to_string(app_.exitCode()) +
                              ") before the kill after '" + line.toStdString() + "'");
            }
            app_.kill();
            const std::string which = plan.tag.empty() ? "command " + std::to_string(commands_)
                                                       : plan.tag + " " + std::to_string(count);
            throw Killed{"'" + line.toStdString() + "' (" + which + ") + " +
                         std::to_string(plan.delayMs) + " ms"};
        }
    }
    const QJsonObject answer = app_.send(line.toUtf8());
    // A failure on the test's side comes back as an answer with this key; thrown here, it cannot
    // be taken for something the app said.
    if (answer.contains(u"driveTestFailure"_qs)) {
        throw Failure(answer.value(u"driveTestFailure"_qs).toString().toStdString() +
                      (app_.running() ? "" : " (the app is gone)"));
    }
    return answer;
}

void Driver::does(const QString& line, const std::string& tag) {
    const QJsonObject answer = send(line, tag);
    // The answer must be exactly {"ok": true}; an additional field is a failure as well.
    if (answer != QJsonObject{{u"ok"_qs, true}}) {
        throw Failure(line.toStdString() + " -> " + compact(answer));
    }
}

// For waits that may run out: a timeout gives false, while any other answer but ok still throws.
bool Driver::waits(const QString& line, const std::string& tag) {
    const QJsonObject answer = send(line, tag);
    if (answer == QJsonObject{{u"error"_qs, u"timeout"_qs}}) {
        return false;
    }
    if (answer != QJsonObject{{u"ok"_qs, true}}) {
        throw Failure(line.toStdString() + " -> " + compact(answer));
    }
    return true;
}

std::map<QString, QJsonObject> Driver::items(const std::string& tag) {
    const QJsonObject answer = send(u"items"_qs, tag);
    if (!answer.value(u"items"_qs).isArray()) {
        throw Failure("items -> " + compact(answer));
    }
    // If two items share a key, emplace keeps the first one listed.
    std::map<QString, QJsonObject> byKey;
    for (const QJsonValue& value : answer.value(u"items"_qs).toArray()) {
        const QJsonObject item = value.toObject();
        byKey.emplace(item.value(u"key"_qs).toString(), item);
    }
    return byKey;
}

QJsonObject Driver::prefs(const std::string& tag) {
    const QJsonObject answer = send(u"prefs"_qs, tag);
    if (!answer.value(u"prefs"_qs).isObject()) {
        throw Failure("prefs -> " + compact(answer));
    }
    return answer.value(u"prefs"_qs).toObject();
}

RoundPlayer::RoundPlayer(std::shared_ptr<const ContentBundle> bundle, QStringList passages,
                         std::mt19937_64& random)
    : bundle_(std::move(bundle)), passages_(std::move(passages)), random_(random) {}

// Starts over for a newly started app. The driver is kept by address and must live as long as
// rounds are played on it. Place, clock and snapshots belong to one start, while the passage facts
// stay, as they depend on the bundle alone.
void RoundPlayer::attach(Driver& driver, const QJsonObject& prefsAtStart) {
    driver_ = &driver;
    place_ = Place::elsewhere;
    passage_.clear();
    problems_.clear();
    clock_.start();
    stored_ = readStoredState(prefsAtStart, &problems_);
    snapshots_.clear();
}

// Built on first use and then kept. The facts sit behind a pointer, so a returned reference stays
// good while other passages are added.
const PassageFacts& RoundPlayer::facts(const QString& passage) {
    auto& slot = facts_[passage];
    if (!slot) {
        slot = std::make_unique<PassageFacts>(bundle_, passage);
        if (!slot->valid()) {
            fail(u"no passage view for "_qs + passage);
        }
    }
    return *slot;
}

// Always throws, and callers count on it: the code after a call goes on as if the checked
// condition held.
void RoundPlayer::fail(const QString& what) {
    throw Driver::Failure(u"%1 (passage %2)"_qs.arg(what, passage_).toStdString());
}

// Has a tag of its own, so a tour does not shift the counts of the other tags; only a plan for any
// command can land in it.
void RoundPlayer::skipTour() {
    driver_->does(u"wait coach-skip"_qs, "tour");
    driver_->does(u"tap coach-skip"_qs, "tour");
    driver_->does(u"gone coach-card"_qs, "tour");
}

QJsonObject RoundPlayer::readStored(const std::string& tag) {
    const QJsonObject prefs = driver_->prefs(tag);
    QStringList problems;
    stored_ = readStoredState(prefs, &problems);
    // Timed once the answer is in, and taken before the problems are judged. runKills later
    // decides by this time whether the values must have survived the kill.
    snapshots_.push_back({clock_.elapsed(), stored_});
    if (!problems.isEmpty()) {
        problems_.append(problems);
        fail(u"stored values that do not read back: "_qs + problems.join(u"; "_qs));
    }
    return prefs;
}

RoundPlayer::Round RoundPlayer::playRound() {
    // Only an app that is elsewhere needs a route. After "next round" or "play again" the place is
    // already the game, and the study is skipped.
    if (place_ == Place::elsewhere) {
        passage_ =
            passages_[std::uniform_int_distribution<qsizetype>(0, passages_.size() - 1)(random_)];
        driver_->does(u"route /read/"_qs + passage_, "study");
        place_ = Place::study;
    }
    if (place_ == Place::study) {
        study();
    }
    const Round round = game();
    afterResults(round);
    return round;
}

void RoundPlayer::study() {
    const PassageFacts& words = facts(passage_);
    driver_->does(u"wait word-"_qs + words.firstWordKey(), "study");
    // The stored flag tells whether the tour will show. It is set here by hand, because stored_ is
    // not read again before the round ends.
    if (!stored_.tourStudy) {
        skipTour();
        stored_.tourStudy = true;
    }
    // A few of the first askable words tapped (those further on may lie
    // below the fold: a tap there answers that nothing is visible).
    const std::size_t within = std::min<std::size_t>(words.askableWords().size(), 6);
    // From 0 to 3 taps. The check on within also guards the draw below, whose upper bound within -
    // 1 would wrap around for a passage without askable words.
    const int taps = std::uniform_int_distribution<int>(0, 3)(random_);
    for (int i = 0; i < taps && within > 0; ++i) {
        const auto& word =
            words
                .askableWords()[std::uniform_int_distribution<std::size_t>(0, within - 1)(random_)];
        // Sent with send, not does, because a refused tap is allowed here. The gloss card is
        // waited for only after a tap that worked, and its timeout is let pass.
        const QJsonObject answer = driver_->send(u"tap word-"_qs + word.position, "study");
        if (answer == QJsonObject{{u"ok"_qs, true}}) {
            driver_->waits(u"wait gloss-card 2000"_qs, "study");
        }
    }
    driver_->does(u"tap ready"_qs, "study");
    place_ = Place::game;
}

RoundPlayer::Round RoundPlayer::game() {
    const PassageFacts& words = facts(passage_);
    if (!stored_.tourGame) {
        // A timeout is no failure at this point: the loop below looks at the screen for itself and
        // also skips a tour that shows up late.
        if (driver_->waits(u"wait game-word"_qs, "game")) {
            skipTour();
        }
        stored_.tourGame = true;
    }
    // How well this round goes: from all wrong to all right.
    static constexpr double kRightness[] = {0.0, 0.4, 0.7, 0.9, 1.0, 1.0};
    const double rightness = kRightness[std::uniform_int_distribution<std::size_t>(
        0, std::size(kRightness) - 1)(random_)];
    std::bernoulli_distribution right(rightness);
    std::bernoulli_distribution compRight(0.7);

    Round round;
    round.passage = passage_;
    // Each turn looks at what is on screen and answers that, so the order and number of questions
    // need not be known. The limit on steps turns a round that never reaches its results into a
    // failure.
    for (int step = 0;; ++step) {
        if (step > 40) {
            fail(u"the round does not end"_qs);
        }
        driver_->does(u"settle"_qs, "game");
        const auto onScreen = driver_->items("game");
        // Draws a wrong option evenly by leaving the right one out: with 4 options and 1 right, a
        // draw of 0, 1 or 2 gives option 0, 2 or 3. A single option is taken even when the answer
        // should be wrong.
        const auto choose = [&](int rightOption, int count, bool rightly) {
            if (rightly || count < 2) {
                return rightOption;
            }
            const int other = std::uniform_int_distribution<int>(0, count - 2)(random_);
            return other >= rightOption ? other + 1 : other;
        };
        if (onScreen.contains(u"coach-skip"_qs)) {
            skipTour();
        } else if (onScreen.contains(u"game-word"_qs)) {
            const QString word = textOf(onScreen, u"game-word"_qs);
            const QStringList options = optionsOf(onScreen);
            // A word the passage has twice with two meanings can match two
            // options: the context tells them apart, here chance does.
            std::vector<int> meant;
            for (const auto& candidate : words.askableWords()) {
                // Each option is entered once even if several askable words share its meaning, so
                // the draw below stays even between options.
                const auto at = options.indexOf(candidate.meaning);
                if (candidate.word == word && at >= 0 &&
                    std::find(meant.begin(), meant.end(), at) == meant.end()) {
                    meant.push_back(static_cast<int>(at));
                }
            }
            if (meant.empty()) {
                fail(u"no option gives a meaning of %1: %2"_qs.arg(word, options.join(u" | "_qs)));
            }
            const int rightOption =
                meant[std::uniform_int_distribution<std::size_t>(0, meant.size() - 1)(random_)];
            const int choice =
                choose(rightOption, static_cast<int>(options.size()), right(random_));
            // The tags matter to nextMoment: "answer" marks the taps on word options, and "finish"
            // further down the tap that leaves the comprehension question. Renaming one here alone
            // would leave its plans without a command to fire on.
            driver_->does(u"tap option-%1"_qs.arg(choice), "answer");
            driver_->does(u"wait feedback-continue"_qs, "feedback");
            driver_->does(u"tap feedback-continue"_qs, "continue");
            ++round.answered;
        } else if (onScreen.contains(u"comp"_qs)) {
            const QStringList options = optionsOf(onScreen);
            const auto rightOption = options.indexOf(words.rightComprehension());
            if (rightOption < 0) {
                fail(u"the right comprehension option is not among "_qs + options.join(u" | "_qs));
            }
            const int choice = choose(static_cast<int>(rightOption),
                                      static_cast<int>(options.size()), compRight(random_));
            driver_->does(u"tap option-%1"_qs.arg(choice), "comp");
            driver_->does(u"wait feedback-continue"_qs, "feedback");
            driver_->does(u"tap feedback-continue"_qs, "finish");
        } else if (onScreen.contains(u"results-stars"_qs)) {
            break;
        } else {
            fail(u"neither a question nor the results on screen: "_qs + keysOf(onScreen));
        }
    }
    // The loop has just seen the stars, so this wait mainly gives the "results" tag its one
    // command per round, on which a celebration kill fires.
    driver_->does(u"wait results-stars"_qs, "results");
    driver_->does(u"settle"_qs, "celebration");
    const auto onScreen = driver_->items("celebration");
    bool starsRead = false;
    bool pointsRead = false;
    // Reads the number before the first space. A missing item gives an empty text, which toInt
    // refuses, so it fails below and is not taken for 0.
    round.stars = textOf(onScreen, u"results-stars"_qs).section(u' ', 0, 0).toInt(&starsRead);
    round.score = textOf(onScreen, u"results-points"_qs).toInt(&pointsRead);
    if (!starsRead || !pointsRead) {
        fail(u"the results show no stars or points: stars \"%1\", points \"%2\""_qs.arg(
            textOf(onScreen, u"results-stars"_qs), textOf(onScreen, u"results-points"_qs)));
    }
    // Only the ways that this results screen offers are kept; afterResults chooses among them.
    resultsKeys_.clear();
    for (const QString& key : {u"next-passage"_qs, u"next-round"_qs, u"play-again"_qs,
                               u"back-to-study"_qs, u"results-home"_qs}) {
        if (onScreen.contains(key)) {
            resultsKeys_.append(key);
        }
    }
    return round;
}

void RoundPlayer::afterResults(const Round& round) {
    // Has to be taken before readStored, which replaces stored_ with the new values.
    const PassageProgress before = recordOf(stored_, round.passage);
    readStored("prefs");
    const PassageProgress after = recordOf(stored_, round.passage);
    // Best score and stars only rise, while plays and points add up. From best 80, 2 stars, 3
    // plays and 210 points, a round of 60 points and 3 stars must give 80, 3, 4 and 270.
    const PassageProgress expected{std::max(before.bestScore, round.score),
                                   std::max(before.stars, round.stars), before.plays + 1,
                                   before.points + round.score};
    if (after != expected) {
        fail(
            u"the round (%1 points, %2 stars) is stored as best %3, %4 stars, %5 plays, %6 "
            "points; expected best %7, %8 stars, %9 plays, %10 points"_qs.arg(round.score)
                .arg(round.stars)
                .arg(after.bestScore)
                .arg(after.stars)
                .arg(after.plays)
                .arg(after.points)
                .arg(expected.bestScore)
                .arg(expected.stars)
                .arg(expected.plays)
                .arg(expected.points));
    }

    // One of the results' ways on, or a deep link to another passage.
    struct Way {
        QString key;
        int weight;
    };
    // The route is always there, so the draw has something to choose from even if no key was on
    // screen.
    std::vector<Way> ways{{u"route"_qs, 2}};
    for (const QString& key : resultsKeys_) {
        // Keeps the player among its own passages. After the last passage nextPassage is empty and
        // the way is dropped too, so the failure for that case below needs stayWithin_ off.
        if (stayWithin_ && key == u"next-passage"_qs &&
            !passages_.contains(nextPassage(*bundle_, round.passage))) {
            continue;
        }
        // With all five keys on offer the weights add up to 12, so the next round is taken 3 times
        // in 12 and home once.
        const int weight = key == u"next-round"_qs ? 3 : key == u"results-home"_qs ? 1 : 2;
        ways.push_back({key, weight});
    }
    std::vector<int> weights;
    for (const Way& way : ways) {
        weights.push_back(way.weight);
    }
    const QString way =
        ways[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)].key;
    if (way == u"route"_qs) {
        passage_ =
            passages_[std::uniform_int_distribution<qsizetype>(0, passages_.size() - 1)(random_)];
        driver_->does(u"route /read/"_qs + passage_, "way");
        place_ = Place::study;
    } else if (way == u"next-passage"_qs) {
        const QString next = nextPassage(*bundle_, round.passage);
        if (next.isEmpty()) {
            fail(u"\"Next passage\" is offered after the last passage"_qs);
        }
        driver_->does(u"tap next-passage"_qs, "way");
        // Changed only after the tap has worked, so a failure in the tap still names the passage
        // that was played.
        passage_ = next;
        place_ = Place::study;
    } else if (way == u"back-to-study"_qs) {
        driver_->does(u"tap back-to-study"_qs, "way");
        place_ = Place::study;
    } else if (way == u"results-home"_qs) {
        driver_->does(u"tap results-home"_qs, "way");
        driver_->does(u"wait home"_qs, "way");
        // From home the next round draws a passage anew and opens it by its route.
        place_ = Place::elsewhere;
    } else {
        // Left are "next-round" and "play-again", which both go straight into the game on the same
        // passage.
        driver_->does(u"tap "_qs + way, "way");
        place_ = Place::game;
    }
}

}  // namespace tirvanel::test

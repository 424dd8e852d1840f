/*
 * Drives a passage through word questions, a comprehension question and results, with phase_
 * deciding which actions have an effect. attach() has to run before the game actions, since it
 * sets context_ and view_, and it ends in start(), which also serves replays and further rounds.
 * An answer updates the score, the coverage and the review and then sets chosen_, which bars a
 * second answer until next() clears it. finish() closes a round once: it records progress,
 * compares the rank before and after, and builds the results object. changed() is emitted after
 * the fields are set, so bindings read a settled state.
 */
#include "app/game/game_controller.h"

#include "app/app_context.h"
#include "app/feedback/feedback.h"
#include "app/game/question_keys.h"
#include "app/platform/haptics.h"
#include "app/prefs/preference_store.h"
#include "app/router/router.h"
#include "app/state/activity_notifier.h"
#include "app/state/calendar_node.h"
#include "app/state/coverage_notifier.h"
#include "app/state/passage_views.h"
#include "app/state/progress_notifier.h"
#include "app/state/review_notifier.h"
#include "app/state/strings_provider.h"
#include "app/state/texts_provider.h"
#include "app/state/total_points.h"
#include "app/telemetry/telemetry.h"
#include "core/content/content_error.h"
#include "core/game/comprehension_options.h"
#include "core/game/question_builder.h"
#include "core/game/ranks.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <boost/json/object.hpp>
#include <boost/json/string.hpp>

namespace tirvanel {

namespace {

// Passes the byte count explicitly, so the text does not end at an embedded null character. The
// result owns its characters, since the UTF-8 buffer dies on return.
boost::json::string jsonText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// The coverage keeps ordered sets, while start() subtracts and passes on hash sets.
QSet<QString> toSet(const std::set<QString>& keys) {
    QSet<QString> set;
    set.reserve(static_cast<qsizetype>(keys.size()));
    for (const QString& key : keys) {
        set.insert(key);
    }
    return set;
}

// Results leaves the switch by break, so the last return serves it and the function returns a
// value on every path.
const char* phaseName(GameController::Phase phase) {
    switch (phase) {
        case GameController::Words:
            return "words";
        case GameController::Comprehension:
            return "comprehension";
        case GameController::Results:
            break;
    }
    return "results";
}

// Climbs the QObject parents, because the controller is not a visual item and has no window of its
// own. Gives null when no ancestor item is in a window yet.
QQuickWindow* windowOf(const QObject* object) {
    for (const QObject* up = object->parent(); up != nullptr; up = up->parent()) {
        if (const auto* item = qobject_cast<const QQuickItem*>(up); item && item->window()) {
            return item->window();
        }
    }
    return nullptr;
}

}  // namespace

GameController::GameController(QObject* parent) : QObject(parent) {}

GameController::~GameController() = default;

// QML calls this once the initial property values are set, so passageId_ and tapped_ are ready
// when attach() reads them.
void GameController::componentComplete() {
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr) {
        return;
    }
    attach(AppContext::of(engine));
    const bool seen = context_->prefs()->boolean(QString::fromLatin1(kTourKey)).value_or(false);
    if (!error_.isEmpty() || questions_.empty() || seen) {
        return;
    }
    // After the first frame, so that the tour measures laid-out targets.
    const auto show = [this] { setShowTour(true); };
    if (QQuickWindow* window = windowOf(this)) {
        // frameSwapped fires for every frame, so the connection is single-shot. With `this` as its
        // context, the lambda runs in the controller's thread even when the render thread emits
        // the signal, and is dropped if the controller is destroyed first.
        connect(window, &QQuickWindow::frameSwapped, this, show, Qt::SingleShotConnection);
    } else {
        QTimer::singleShot(0, this, show);
    }
}

// On failure only error_ is set: view_ stays null and questions_ empty, which the null and empty
// checks in finish(), exit() and openTour() rely on.
void GameController::attach(AppContext* context) {
    context_ = context;
    PassageViews& views = context_->passageViews();
    const PassageViewResult& result = views.view(passageId_);
    if (!result.view) {
        error_ = result.error.isEmpty() ? u"no passage "_qs + passageId_ : result.error;
        emit changed();
        return;
    }
    // Points into the result instead of copying it, so the view's storage has to outlive the
    // controller's use of it.
    view_ = &*result.view;
    // A passage without a usable number can still be played; 0 stands for it in the results.
    try {
        passageNumber_ = view_->passage().number();
    } catch (const ContentError&) {
        passageNumber_ = 0;
    }
    // start() dereferences both optionals, so they are filled before it is called.
    random_.emplace(context_->newRandom());
    pool_.emplace(views.glossPool());
    start();
}

// Only stores the id. The view is looked up in attach(), so the id has to be set before that.
void GameController::setPassageId(const QString& id) {
    if (id != passageId_) {
        passageId_ = id;
        emit inputChanged();
    }
}

// The keys take effect at the next start(), not in the round already under way.
void GameController::setTapped(const QStringList& keys) {
    if (keys != tapped_) {
        tapped_ = keys;
        emit inputChanged();
    }
}

const S& GameController::strings() const {
    return context_->strings()->s();
}

QString GameController::text(const Localized& value) const {
    return value.of(strings().lang()).value_or(QString());
}

int GameController::msSince(const QDateTime& from) const {
    return static_cast<int>(from.msecsTo(context_->clock().now()));
}

const ComprehensionQuestion* GameController::comprehensionQuestion() const {
    return view_ != nullptr ? view_->question() : nullptr;
}

// Null outside the words phase and also when the round has no questions, where index 0 would
// already be out of range.
const ReadingQuestion* GameController::currentQuestion() const {
    if (phase_ != Words || questionIndex_ < 0 || questionIndex_ >= totalQuestions()) {
        return nullptr;
    }
    return &questions_[static_cast<std::size_t>(questionIndex_)];
}

// Searches by content, because the options come from a randomized builder and carry no fixed
// position for the right one.
int GameController::rightComprehensionIndex() const {
    const ComprehensionQuestion* question = comprehensionQuestion();
    if (question == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < compOptions_.size(); ++i) {
        if (isRightOption(*question, compOptions_[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameController::start() {
    const PassageCoverage coverage = context_->coverage()->coverageOf(passageId_);
    const QSet<QString> asked = toSet(coverage.asked);
    QSet<QString> urgent(tapped_.begin(), tapped_.end());
    // In round 1 a tapped word stays urgent even if it was asked in an earlier game; later rounds
    // drop those already asked. With tapped {a, b} and asked {a}, round 1 has {a, b} urgent and
    // round 2 only {b}.
    if (round_ > 1) {
        urgent.subtract(asked);
    }
    questions_ = buildQuestions(*view_, asked, *pool_, toSet(coverage.missed), *random_, urgent);
    score_ = GameScore();
    // The fresh score has lost the comprehension result, so a further round gets it back from
    // compResult_.
    if (compAnswered_) {
        score_.setComprehension(compResult_);
    }
    compOptions_ = tirvanel::comprehensionOptions(view_->question(), *random_);
    // The condition covers both tests: Comprehension is chosen only when there are no word
    // questions and it is still unanswered. With no questions but an answer already given, Words
    // is a passing state that lets the finish() below run, as that refuses to act in Results.
    phase_ = !questions_.empty() || compAnswered_ ? Words : Comprehension;
    questionIndex_ = 0;
    chosen_.reset();
    compChoice_.reset();
    lastDelta_ = 0;
    answers_.clear();
    gameStarted_ = shownAt_ = context_->clock().now();

    boost::json::object fields;
    fields["p"] = jsonText(passageId_);
    fields["questions"] = totalQuestions();
    fields["tappedFirst"] = QSet<QString>(tapped_.begin(), tapped_.end()).size();
    fields["round"] = round_;
    context_->telemetry()->log(u"game_start"_qs, fields);

    // finish() emits changed() itself, hence the return before the emission below.
    if (questions_.empty() && compAnswered_) {
        finish();
        return;
    }
    emit changed();
}

void GameController::choose(int index) {
    if (phase_ == Words) {
        answer(index);
    } else if (phase_ == Comprehension) {
        answerComprehension(index);
    }
}

// Out-of-range indexes and repeated taps are dropped before anything is recorded, so a question
// counts once in the score, the coverage and the review.
void GameController::answer(int index) {
    const ReadingQuestion* question = currentQuestion();
    if (question == nullptr || chosen_ || index < 0 ||
        index >= static_cast<int>(question->options.size())) {
        return;
    }
    // Scored first, because the streak read below for telemetry and sound has to include this
    // answer.
    const int delta = score_.answer(*question, index);
    const bool ok = index == question->answerIndex;
    const QString key = question->gloss.key();
    context_->coverage()->answered(passageId_, key, ok);
    // Every answer feeds the review: a wrong one rates Again, a right one Good.
    const QDate today = context_->calendar()->calendar().streakDate(context_->clock().now());
    const WordPosition at = question->positions.empty() ? WordPosition{} : question->positions[0];
    context_->review()->answered(key, {passageId_, at}, ok ? Grade::good : Grade::again, today,
                                 AnswerSource::game);

    boost::json::object fields;
    fields["p"] = jsonText(passageId_);
    fields["q"] = questionIndex_;
    fields["word"] = jsonText(question->word);
    fields["key"] = jsonText(key);
    fields["ok"] = ok;
    fields["ms"] = msSince(shownAt_);
    fields["streak"] = score_.streak();
    fields["tapped"] = tapped_.contains(key);
    fields["draft"] = question->gloss.draft;
    if (!ok) {
        fields["chose"] = jsonText(question->options[static_cast<std::size_t>(index)].heText());
    }
    context_->telemetry()->log(u"answer"_qs, fields);

    context_->haptics()->request(ok ? Haptics::Light : Haptics::Heavy);
    const int streak = score_.streak();
    // True only when the run spans the whole round. In a round of 5, the fifth right answer in a
    // row gives 5 == 5, so it is perfect and not a combo; in a round of 12, runs of 5 and 10 are
    // combos.
    const bool perfect = ok && streak == totalQuestions();
    context_->feedback()->play(ok ? sfx::correctFor(streak, perfect) : Sfx::wrong);
    const bool combo = ok && !perfect && streak > 0 && streak % 5 == 0;
    if (combo) {
        playComboLater();
    }

    // The counter grows with each celebration, so that two in one round are two distinct changes
    // for the screen. The chime is gated separately, when its timer fires.
    if (combo && context_->feedback()->celebrate()) {
        ++celebrations_;
        emit celebrationsChanged();
    }
    chosen_ = index;
    lastDelta_ = delta;
    answers_.append(ok);
    // Drawn on wrong answers too, so the generator's course does not depend
    // on the answers' outcome.
    praise_ = static_cast<int>(drawBelow(*random_, strings().praise().size()));
    emit changed();
}

void GameController::playComboLater() {
    // Owned by the controller: gone with the screen, the chime never plays.
    QTimer::singleShot(kComboDelayMs, this, [this] { context_->feedback()->play(Sfx::combo); });
}

// Touches neither coverage nor review. The outcome is kept twice: in score_ for this round's stars
// and in compResult_ for later rounds, whose start() replaces score_.
void GameController::answerComprehension(int index) {
    const ComprehensionQuestion* question = comprehensionQuestion();
    if (phase_ != Comprehension || question == nullptr || compChoice_ || index < 0 ||
        index >= static_cast<int>(compOptions_.size())) {
        return;
    }
    const Localized& option = compOptions_[static_cast<std::size_t>(index)];
    const bool ok = isRightOption(*question, option);

    boost::json::object fields;
    fields["p"] = jsonText(passageId_);
    fields["ok"] = ok;
    fields["ms"] = msSince(shownAt_);
    if (!ok) {
        fields["chose"] = jsonText(option.heText());
    }
    context_->telemetry()->log(u"comprehension"_qs, fields);
    context_->haptics()->request(ok ? Haptics::Light : Haptics::Heavy);
    context_->feedback()->play(ok ? Sfx::insight : Sfx::wrong);

    compChoice_ = index;
    score_.setComprehension(ok);
    compResult_ = ok;
    compAnswered_ = true;
    emit changed();
}

void GameController::proceed() {
    if (!feedbackShown()) {
        return;
    }
    if (phase_ == Words) {
        next();
    } else {
        finish();
    }
}

// With 3 questions the index goes 0, 1, 2; the next call opens the comprehension question if there
// is one still unanswered, and otherwise finishes the round. shownAt_ is reset first, so the time
// for either kind of question counts from its appearance.
void GameController::next() {
    if (phase_ != Words || !chosen_) {
        return;
    }
    chosen_.reset();
    shownAt_ = context_->clock().now();
    if (questionIndex_ + 1 < totalQuestions()) {
        ++questionIndex_;
    } else if (comprehensionQuestion() != nullptr && !compAnswered_) {
        phase_ = Comprehension;
    } else {
        finish();
        return;
    }
    emit changed();
}

// The check for Results keeps a second call from recording the same round twice.
void GameController::finish() {
    if (context_ == nullptr || view_ == nullptr || phase_ == Results) {
        return;
    }
    phase_ = Results;
    const int stars = score_.stars();
    // Read before record() stores this round's stars; afterwards a first star could no longer be
    // told from a later one.
    const bool unlockedNext = context_->progress()->starsOf(passageId_) == 0 && stars >= 1;
    // The total is taken on both sides of record(), so a rise in rank index can be pinned to this
    // round. A rise from index 2 to 3 gives the id of rank 3; an unchanged index gives an empty
    // id.
    const RankStatus before(context_->totalPoints()->total());
    const bool newRecord = context_->progress()->record(passageId_, score_.score(), stars);
    const RankStatus after(context_->totalPoints()->total());
    const QString newRankId =
        after.index() > before.index() ? after.rank().id.toString() : QString();
    // A round without a star does not count towards the learning day.
    if (stars > 0) {
        context_->activity()->credit(context_->clock().now());
    }

    boost::json::object fields;
    fields["p"] = jsonText(passageId_);
    fields["round"] = round_;
    fields["score"] = score_.score();
    fields["stars"] = stars;
    fields["correct"] = score_.correct();
    fields["answered"] = score_.answered();
    if (score_.comprehension()) {
        fields["comprehension"] = *score_.comprehension();
    } else {
        fields["comprehension"] = nullptr;
    }
    fields["bestStreak"] = score_.bestStreak();
    fields["ms"] = msSince(gameStarted_);
    context_->telemetry()->log(u"game_end"_qs, fields);

    buildResults(stars, newRecord, unlockedNext, newRankId);
    emit changed();
}

// Called after record(), so the best score and the rank read here already include this round.
void GameController::buildResults(int stars, bool newRecord, bool unlockedNext,
                                  const QString& newRankId) {
    const TextDoc& doc = view_->doc();
    RoundResults::Round round;
    round.round = round_;
    round.passageId = passageId_;
    round.textId = doc.id;
    round.passageNumber = passageNumber_;
    round.stars = stars;
    round.score = score_.score();
    round.best = context_->progress()->bestScoreOf(passageId_);
    round.newRecord = newRecord;
    round.unlockedNext = unlockedNext;
    round.newRankId = newRankId;
    round.rankId = RankStatus(context_->totalPoints()->total()).rank().id.toString();
    round.asked = static_cast<int>(context_->coverage()->coverageOf(passageId_).asked.size());
    round.total = static_cast<int>(askable(*view_).size());
    round.correct = score_.correct();
    round.answered = score_.answered();
    round.bestStreak = score_.bestStreak();
    round.comprehension = score_.comprehension();
    for (const Gloss& gloss : score_.missedGlosses()) {
        round.missed.push_back({gloss.word, text(gloss.gloss)});
    }
    round.next = nextPassageAfter(context_->texts()->texts(), passageId_, strings());
    round.sichaName = strings().sichaName(doc.id, doc.work);
    round.siteUrl = context_->siteUrl();

    // The old object is deleted only once control is back in the event loop, because bindings may
    // still hold it until resultsChanged() gives them the new one.
    if (results_ != nullptr) {
        results_->deleteLater();
    }
    results_ = new RoundResults(std::move(round), strings(), this);
    emit resultsChanged();
}

// Clearing the comprehension state makes start() ask that question again. Coverage is left alone,
// so words asked earlier still count as asked.
void GameController::again() {
    if (phase_ != Results) {
        return;
    }
    round_ = 1;
    compAnswered_ = false;
    compResult_.reset();
    start();
}

void GameController::nextRound() {
    if (phase_ != Results) {
        return;
    }
    ++round_;
    start();
}

// A number beyond the options does nothing: "4" gives choice 3, which is not below a size of 3,
// and the key is reported as unhandled.
bool GameController::pressKey(int key) {
    const int choice = question_keys::option(key);
    if (choice >= 0 && canAnswer() && choice < options().size()) {
        choose(choice);
        return true;
    }
    if (question_keys::goesOn(key) && feedbackShown()) {
        proceed();
        return true;
    }
    return false;
}

void GameController::openTour() {
    if (!questions_.empty()) {
        setShowTour(true);
    }
}

// Sets the flag that componentComplete() reads, so the tour no longer opens by itself; openTour()
// ignores the flag.
void GameController::endTour() {
    if (context_ != nullptr) {
        context_->prefs()->setBoolean(QString::fromLatin1(kTourKey), true);
    }
    setShowTour(false);
}

void GameController::setShowTour(bool shown) {
    if (shown != showTour_) {
        showTour_ = shown;
        emit showTourChanged();
    }
}

// If the passage failed to load there is no round to report, but the learner is still taken home.
void GameController::exit() {
    if (context_ == nullptr) {
        return;
    }
    if (view_ != nullptr) {
        boost::json::object fields;
        fields["p"] = jsonText(passageId_);
        fields["phase"] = phaseName(phase_);
        fields["q"] = questionIndex_;
        fields["answered"] = score_.answered();
        fields["ms"] = msSince(gameStarted_);
        context_->telemetry()->log(u"game_quit"_qs, fields);
    }
    context_->router()->go(u"/"_qs);
}

}  // namespace tirvanel

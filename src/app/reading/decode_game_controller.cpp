/*
 * Runs one round of reading questions for a QML screen, from drawing the words to showing the
 * result. attach() supplies the context and starts the round. choose() settles a question in one
 * or two tries, and next() moves on or closes the round with a summary, whose signal can start
 * another. Whether text() finds a document decides, at each step, between a review of that text
 * and a round of the current stage. The getters work out what to show from the question index, the
 * first miss and the settled choice, so changed() is emitted after those are updated.
 */
#include "app/reading/decode_game_controller.h"

#include "app/app_context.h"
#include "app/feedback/feedback.h"
#include "app/game/question_keys.h"
#include "app/platform/haptics.h"
#include "app/router/router.h"
#include "app/sound/sfx.h"
#include "app/state/activity_notifier.h"
#include "app/state/home_text_notifier.h"
#include "app/state/known_texts_notifier.h"
#include "app/state/reading_progress_notifier.h"
#include "app/state/strings_provider.h"
#include "app/state/texts_provider.h"
#include "core/content/content_error.h"
#include "core/content/text_doc.h"
#include "core/decoding/round_summary.h"
#include "core/decoding/stages.h"
#include "core/strings/strings.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

namespace tirvanel {

namespace {

constexpr int kFirstTryPoints = 10;
constexpr int kSecondTryPoints = 5;
// Charged once, when the second try fails too. The first miss costs nothing itself, but it lowers
// what the question can still earn from 10 to 5.
constexpr int kWrongPoints = -2;
constexpr int kComboEvery = 5;
// Upper limit of the run length handed to sfx::correctFor(); combo_ itself is not limited.
constexpr int kMaxRun = 99;

}  // namespace

DecodeGameController::DecodeGameController(QObject* parent) : QObject(parent) {}

DecodeGameController::~DecodeGameController() = default;

// QML calls this once the initial properties are set, so the stage and text slug are in place
// before the round is built. An object made outside a QML engine gets no context here and shows no
// question.
void DecodeGameController::componentComplete() {
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(AppContext::of(engine));
    }
}

// Takes the first context given and ignores later ones, so a running round never changes context.
// context_ has to be set before start() and text(), which both read it.
void DecodeGameController::attach(AppContext* context) {
    if (context == nullptr || context_ != nullptr) {
        return;
    }
    context_ = context;
    // One generator for the screen's whole life: every round and every praise.
    random_.emplace(context_->newRandom());
    start();
    if (text() != nullptr) {
        // After the first frame, and only if the screen is still there.
        QTimer::singleShot(0, [self = QPointer(this)] {
            if (self) {
                self->markTextSeen();
            }
        });
    }
}

void DecodeGameController::markTextSeen() {
    if (const TextDoc* doc = text()) {
        // The id is copied out first, so select() does not rely on doc still being valid after
        // seen() has run.
        const QString id = doc->id;
        context_->knownTexts()->seen(id);
        context_->homeText()->select(id);
    }
}

// Only announces the new value. The questions already drawn stay until start() runs again.
void DecodeGameController::setStage(int stage) {
    if (stage != stage_) {
        stage_ = stage;
        emit inputChanged();
    }
}

void DecodeGameController::setTextSlug(const QString& slug) {
    if (slug != textSlug_) {
        textSlug_ = slug;
        emit inputChanged();
    }
}

// Uses context_ without a check. Callers first test context_ or something that implies it, such as
// currentQuestion() being non-null.
const S& DecodeGameController::strings() const {
    return context_->strings()->s();
}

const DecodingContent& DecodeGameController::content() const {
    return context_->bundle()->reading;
}

// Looks the document up afresh on each call instead of keeping a pointer. An empty slug and a slug
// that matches nothing both answer nullptr, which the rest of the class treats as a stage round.
const TextDoc* DecodeGameController::text() const {
    if (context_ == nullptr || textSlug_.isEmpty()) {
        return nullptr;
    }
    for (const TextDoc* doc : context_->texts()->texts()) {
        // The try block sits inside the loop so that one document with a bad id is skipped and the
        // search goes on to the next.
        try {
            if (doc->slug() == textSlug_) {
                return doc;
            }
        } catch (const ContentError&) {
            // An id too short to have a slug names no route.
        }
    }
    return nullptr;
}

// The common guard of the getters: nullptr before attach(), after the last question is finished,
// and when the round has no questions.
const DecodeQuestion* DecodeGameController::currentQuestion() const {
    if (context_ == nullptr || finished_ || questionIndex_ < 0 ||
        questionIndex_ >= totalQuestions()) {
        return nullptr;
    }
    return &questions_[static_cast<std::size_t>(questionIndex_)];
}

// Draws new questions and resets everything that belongs to one round. The random generator and
// the celebration counter carry on from round to round.
void DecodeGameController::start() {
    const ReadingProgress& progress = context_->readingProgress()->value();
    const TextDoc* doc = text();
    const std::vector<DecodeWord> words =
        doc != nullptr ? fromText(content(), doc->id) : tirvanel::stage(content(), stage_);
    questions_ = buildRound(words, progress.missed, *random_, progress.seen);
    questionIndex_ = 0;
    firstMiss_.reset();
    chosen_.reset();
    results_.clear();
    roundPoints_ = 0;
    firstTryRight_ = 0;
    combo_ = 0;
    bestCombo_ = 0;
    lastDelta_ = 0;
    openedStage_.reset();
    finished_ = false;
    newBest_ = false;
    if (summary_ != nullptr) {
        // Its own button may have started this round: let the call return first.
        summary_->deleteLater();
        // Cleared at once, although the object lives until the event loop deletes it, so that
        // readers of summaryChanged() no longer get the old summary.
        summary_ = nullptr;
        emit summaryChanged();
    }
    emit changed();
}

// Once chosen_ is set, no option can be chosen. An empty firstMiss_ differs from every index, so
// at the first try each option in range is allowed; after a miss on option 2, only option 2 is
// refused.
bool DecodeGameController::canChoose(int index) const {
    const DecodeQuestion* question = currentQuestion();
    return question != nullptr && !chosen_ && index >= 0 &&
           index < static_cast<int>(question->options.size()) && firstMiss_ != index;
}

// Handles both tries. A first miss returns early, with the question still open; any other
// permitted choice settles it, records it and sets chosen_, which lets next() go on.
void DecodeGameController::choose(int index) {
    if (!canChoose(index)) {
        return;
    }
    const DecodeQuestion& question = *currentQuestion();
    // A wrong option carries a focus, the key of the vowel rule it misses; the right option
    // carries none.
    const bool right = !question.options[static_cast<std::size_t>(index)].focus.has_value();
    if (!right && !firstMiss_) {
        // A second try: nothing is recorded until the question settles.
        context_->haptics()->request(Haptics::Heavy);
        context_->feedback()->play(Sfx::wrong);
        combo_ = 0;
        firstMiss_ = index;
        emit changed();
        return;
    }

    const bool firstTry = right && !firstMiss_;
    // Right at once gives 10, right after a miss gives 5, wrong twice gives -2.
    const int delta = firstTry ? kFirstTryPoints : right ? kSecondTryPoints : kWrongPoints;
    context_->haptics()->request(right ? Haptics::Light : Haptics::Heavy);
    // Updated before the sound is picked, because the sound and both tests below need the new run.
    // A right second try also ends the run.
    combo_ = firstTry ? combo_ + 1 : 0;
    bestCombo_ = std::max(bestCombo_, combo_);
    // The run can equal the number of questions only at the last one, with every answer right at
    // the first try.
    const bool perfect = firstTry && combo_ == totalQuestions();
    // A right second try has a run of 0, which the clamp raises to 1.
    context_->feedback()->play(right ? sfx::correctFor(std::clamp(combo_, 1, kMaxRun), perfect)
                                     : Sfx::wrong);
    // The run going from 4 to 5 is a milestone, and so is 9 to 10. In a round of five questions
    // the fifth is perfect instead, so the combo chime is not added to that sound.
    const bool milestone = firstTry && !perfect && combo_ % kComboEvery == 0;
    if (milestone) {
        playComboLater();
    }

    // Stays empty in a review, which opens no stage. In both branches a word read right only at
    // the second try is reported like one missed twice, apart from the points.
    std::optional<int> opened;
    if (const TextDoc* doc = text(); doc == nullptr) {
        opened = context_->readingProgress()->answered(stage_, question.word.id, firstTry,
                                                       highestStage(content()), !firstTry, delta);
    } else {
        context_->readingProgress()->reviewAnswered(question.word.id, !firstTry, delta);
    }

    // celebrate() is asked only at a milestone, and the counter moves only when it answers true.
    if (milestone && context_->feedback()->celebrate()) {
        ++celebrations_;
        emit celebrationsChanged();
    }
    const QStringList praise = strings().praise();
    // Drawn once and kept, so that feedbackTitle() gives the same words however often it is read.
    // It is drawn after a wrong answer too, but not shown then.
    praise_ = praise.value(
        static_cast<qsizetype>(drawBelow(*random_, static_cast<std::uint64_t>(praise.size()))));
    lastDelta_ = delta;
    chosen_ = index;
    results_.append(firstTry);
    // The floor applies at every step, not at the end: a -2 at 0 points leaves 0, and the next
    // first-try answer makes 10, not 8.
    roundPoints_ = std::clamp(roundPoints_ + delta, 0, ReadingProgress::kMaxPoints);
    if (firstTry) {
        ++firstTryRight_;
    }
    // The first stage opened in the round is the one the summary names; a later one does not
    // replace it.
    if (!openedStage_) {
        openedStage_ = opened;
    }
    emit changed();
}

void DecodeGameController::playComboLater() {
    // Owned by the controller: gone with the screen, the chime never plays.
    QTimer::singleShot(kComboDelayMs, this, [this] { context_->feedback()->play(Sfx::combo); });
}

// Does nothing until the question is settled, so a question cannot be skipped.
void DecodeGameController::next() {
    if (currentQuestion() == nullptr || !chosen_) {
        return;
    }
    // With ten questions, index 8 moves to 9; at index 9 the test 10 < 10 fails and the round is
    // finished.
    if (questionIndex_ + 1 < totalQuestions()) {
        ++questionIndex_;
        firstMiss_.reset();
        chosen_.reset();
        emit changed();
        return;
    }
    finishRound();
}

void DecodeGameController::finishRound() {
    ReadingProgressNotifier* progress = context_->readingProgress();
    const int stars = roundStars(firstTryRight_, totalQuestions());
    const TextDoc* doc = text();
    // This refers to the notifier's own value, so the earlier stars are copied out and compared
    // before the new result is recorded below. Earlier 2 and now 3 is a new best; 3 and 3 is not.
    const ReadingProgress& before = progress->value();
    std::optional<int> earlier;
    if (doc == nullptr) {
        if (const auto found = before.stars.find(stage_); found != before.stars.end()) {
            earlier = found->second;
        }
    } else if (const auto found = before.review.find(doc->id); found != before.review.end()) {
        earlier = found->second;
    }
    // A first recorded result is never a new best.
    newBest_ = earlier.has_value() && *earlier < stars;
    if (doc == nullptr) {
        progress->finishRound(stage_, stars);
    } else {
        progress->finishReview(doc->id, stars);
    }
    // A finished round is a learning day whatever its stars.
    context_->activity()->credit(context_->clock().now());
    finished_ = true;
    // Built after the result is recorded, since it is given the progress value as it stands now.
    buildSummary(stars);
    emit changed();
}

void DecodeGameController::buildSummary(int stars) {
    DecodeSummary::Round round;
    round.stage = stage_;
    if (const TextDoc* doc = text()) {
        round.text = DecodeSummary::ReviewedText{
            doc->id, doc->work, doc->passages.empty() ? QString() : doc->passages.front().id};
    }
    round.questions = questions_;
    round.results.assign(results_.begin(), results_.end());
    round.stars = stars;
    round.firstTryRight = firstTryRight_;
    round.points = roundPoints_;
    round.bestRun = bestCombo_;
    // 0 means that the round opened no stage.
    round.openedStage = openedStage_.value_or(0);
    round.newBest = newBest_;
    if (summary_ != nullptr) {
        summary_->deleteLater();
    }
    // The controller is the parent, so a summary still shown is deleted along with it.
    summary_ = new DecodeSummary(std::move(round), content(), context_->readingProgress()->value(),
                                 strings(), context_->router(), this);
    connect(summary_, &DecodeSummary::againRequested, this, &DecodeGameController::again);
    emit summaryChanged();
}

// Works only on a finished round. start() clears finished_, so a second request from the same
// summary cannot throw away the new round.
void DecodeGameController::again() {
    if (context_ != nullptr && finished_) {
        start();
    }
}

// Answers true only when the key did something. A key for an option that cannot be chosen, such as
// the one already missed, falls through to the go-on test.
bool DecodeGameController::pressKey(int key) {
    const int choice = question_keys::option(key);
    if (choice >= 0 && canChoose(choice)) {
        choose(choice);
        return true;
    }
    if (question_keys::goesOn(key) && settled() && currentQuestion() != nullptr) {
        next();
        return true;
    }
    return false;
}

void DecodeGameController::exit() {
    if (context_ != nullptr) {
        context_->router()->go(review() ? u"/"_qs : u"/reading"_qs);
    }
}

// While the question is open only the missed option is marked. Once it is settled, with answer 1,
// first miss 2 and choice 3, option 1 is Revealed, 2 and 3 are Wrong and 0 is Dimmed.
DecodeGameController::OptionState DecodeGameController::stateOf(int index) const {
    const DecodeQuestion* question = currentQuestion();
    if (question == nullptr || index < 0 || index >= static_cast<int>(question->options.size())) {
        return Idle;
    }
    if (!chosen_) {
        return firstMiss_ == index ? Wrong : Idle;
    }
    if (index == question->answerIndex()) {
        return chosen_ == index ? Correct : Revealed;
    }
    return chosen_ == index || firstMiss_ == index ? Wrong : Dimmed;
}

// What the screen shows of the question on it.

QString DecodeGameController::title() const {
    if (context_ == nullptr) {
        return {};
    }
    const TextDoc* doc = text();
    const QString label = doc != nullptr ? strings().textShortName(doc->id, doc->work)
                                         : strings().readingStage(stage_);
    return strings().readingTitle() + u" · "_qs + label;
}

QString DecodeGameController::prompt() const {
    if (currentQuestion() == nullptr) {
        return {};
    }
    return hasSentence() ? strings().howReadMarked() : strings().howRead();
}

bool DecodeGameController::draft() const {
    const DecodeQuestion* question = currentQuestion();
    return question != nullptr && question->word.draft;
}

bool DecodeGameController::lk() const {
    const DecodeQuestion* question = currentQuestion();
    return question != nullptr && question->word.lk;
}

QString DecodeGameController::word() const {
    const DecodeQuestion* question = currentQuestion();
    return question != nullptr ? question->word.word : QString();
}

bool DecodeGameController::hasSentence() const {
    const DecodeQuestion* question = currentQuestion();
    return question != nullptr && question->word.sentence.has_value();
}

// Splits the sentence at spaces and marks the word asked about. Only the first match is marked
// when the word occurs twice, and none when no piece equals it.
QVariantList DecodeGameController::sentence() const {
    const DecodeQuestion* question = currentQuestion();
    if (question == nullptr || !question->word.sentence) {
        return {};
    }
    static const QRegularExpression punctuation(u"[,.:;?!]"_qs);
    const QString& target = question->word.word;
    QVariantList pieces;
    bool found = false;
    for (const QString& piece : question->word.sentence->split(u' ')) {
        QString bare = piece;
        bare.remove(punctuation);
        const bool isTarget = !found && bare == target;
        found = found || isTarget;
        // The punctuation after the target goes into "rest", apart from the marked word: for the
        // target "abc", the piece "abc," gives the text "abc" and the rest ",". Other pieces keep
        // theirs in the text.
        pieces.append(QVariantMap{
            {u"text"_qs, isTarget ? target : piece},
            {u"target"_qs, isTarget},
            {u"rest"_qs,
             isTarget && piece.size() > target.size() ? piece.mid(target.size()) : QString()},
        });
    }
    return pieces;
}

// Held back until the question is settled. A gloss equal to the word itself would tell nothing, so
// it counts as empty.
QString DecodeGameController::gloss() const {
    const DecodeQuestion* question = currentQuestion();
    if (question == nullptr || !chosen_) {
        return {};
    }
    const QString meaning = question->word.gloss.of(strings().lang()).value_or(QString());
    return meaning == question->word.word ? QString() : meaning;
}

QString DecodeGameController::sources() const {
    const DecodeQuestion* question = currentQuestion();
    if (question == nullptr || !chosen_ || question->word.sources.empty()) {
        return {};
    }
    QStringList names;
    for (const QString& id : question->word.sources) {
        // Stays empty when no loaded text has this id; the name is then made from the id alone.
        QString work;
        for (const TextDoc* doc : context_->texts()->texts()) {
            if (doc->id == id) {
                work = doc->work;
                break;
            }
        }
        names.append(strings().textShortName(id, work));
    }
    return strings().wordSources(names.join(u" · "_qs));
}

QStringList DecodeGameController::options() const {
    const DecodeQuestion* question = currentQuestion();
    if (question == nullptr) {
        return {};
    }
    // A Hebrew interface shows the pointed form alone; other languages put the transliteration
    // before it.
    const bool hebrew = strings().lang() == AppLang::he;
    QStringList labels;
    for (const DecodeOption& option : question->options) {
        labels.append(hebrew ? option.pointed : option.translit + u"  ·  "_qs + option.pointed);
    }
    return labels;
}

// Has one entry per option, in the same order as options().
QList<int> DecodeGameController::optionStates() const {
    QList<int> states;
    const DecodeQuestion* question = currentQuestion();
    const int count = question != nullptr ? static_cast<int>(question->options.size()) : 0;
    for (int i = 0; i < count; ++i) {
        states.append(stateOf(i));
    }
    return states;
}

int DecodeGameController::answerIndex() const {
    const DecodeQuestion* question = currentQuestion();
    return question != nullptr ? question->answerIndex() : -1;
}

// The rule behind the hint: the one named by the focus of the option missed at the first try.
// Without such a rule there is no hint.
const VowelRule* DecodeGameController::missedRule() const {
    const DecodeQuestion* question = currentQuestion();
    if (question == nullptr || !secondTry()) {
        return nullptr;
    }
    const DecodeOption& missed = question->options[static_cast<std::size_t>(*firstMiss_)];
    return missed.focus ? content().vowels.find(*missed.focus) : nullptr;
}

bool DecodeGameController::hintShown() const {
    return missedRule() != nullptr;
}

QString DecodeGameController::hint() const {
    const VowelRule* rule = missedRule();
    return rule != nullptr
               ? strings().inReadingOrder(rule->name.of(strings().lang()).value_or(QString()))
               : QString();
}

// True for a right answer at either try. After the round chosen_ keeps its last value, but
// answerIndex() is then -1, so this turns false.
bool DecodeGameController::feedbackOk() const {
    return chosen_.has_value() && *chosen_ == answerIndex();
}

QString DecodeGameController::feedbackTitle() const {
    if (currentQuestion() == nullptr || !chosen_) {
        return {};
    }
    return feedbackOk() ? praise_ : strings().theAnswer();
}

QString DecodeGameController::feedbackAnswer() const {
    const DecodeQuestion* question = currentQuestion();
    if (question == nullptr || !chosen_) {
        return {};
    }
    return strings().decodeAnswer(question->word.pointed, question->word.translit);
}

// Gives one line per vowel of the word, in the word's order. A vowel with no rule, or with no name
// in the current language, is left out, so there can be fewer lines than vowels.
QString DecodeGameController::feedbackExplain() const {
    const DecodeQuestion* question = currentQuestion();
    if (question == nullptr || !chosen_) {
        return {};
    }
    QStringList lines;
    for (const QString& key : question->word.vowels) {
        if (const VowelRule* rule = content().vowels.find(key)) {
            if (const auto name = rule->name.of(strings().lang()); name && !name->isEmpty()) {
                lines.append(*name);
            }
        }
    }
    if (question->word.eyAy) {
        lines.append(strings().eyAyNote(*question->word.eyAy));
    }
    return strings().inReadingOrder(lines.join(u'\n'));
}

// The run is shown from three on: 2 gives an empty text, 3 the first message.
QString DecodeGameController::feedbackRun() const {
    return feedbackOk() && combo_ > 2 ? strings().combo(combo_) : QString();
}

QString DecodeGameController::feedbackButton() const {
    return context_ != nullptr ? strings().next() : QString();
}

}  // namespace tirvanel

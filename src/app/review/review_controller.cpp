/*
 * Runs a review round as a small state machine: attach() stores the context and calls start(),
 * which builds the questions; choose() records one answer, proceed() steps on or calls finish(),
 * and again() returns to start(). The getters derive what is shown from phase_, index_ and
 * chosen_, several of them through current(), and one changed() signal makes the bindings read
 * them anew. Answers go to the review notifier inside choose(), not at the end of the round.
 * strings() and today() dereference context_ unchecked, so their callers must first know that
 * attach() has run.
 */
#include "app/review/review_controller.h"

#include "app/app_context.h"
#include "app/feedback/feedback.h"
#include "app/game/question_keys.h"
#include "app/platform/haptics.h"
#include "app/router/router.h"
#include "app/sound/sfx.h"
#include "app/state/activity_notifier.h"
#include "app/state/calendar_node.h"
#include "app/state/passage_views.h"
#include "app/state/review_notifier.h"
#include "app/state/strings_provider.h"
#include "core/game/question_builder.h"
#include "core/gloss/passage_view.h"

#include <QTimer>
#include <algorithm>
#include <stdexcept>

namespace tirvanel {

namespace {

// The tile states in the kit's order, as the game's.
enum TileState { Idle, Correct, Revealed, Wrong, Dimmed };

// With the right tile 2 and tile 0 chosen, tile 0 is Wrong, tile 2 Revealed and the others Dimmed;
// with tile 2 chosen it is Correct and the others Dimmed.
int tileState(int tile, std::optional<int> chosen, int right) {
    if (!chosen) {
        return Idle;
    }
    if (tile == right) {
        return *chosen == right ? Correct : Revealed;
    }
    return tile == *chosen ? Wrong : Dimmed;
}

}  // namespace

ReviewController::ReviewController(QObject* parent) : QObject(parent) {}

ReviewController::~ReviewController() = default;

void ReviewController::componentComplete() {
    // An object made outside QML has no engine; it then stays unattached, with phase_ at Empty.
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(AppContext::of(engine));
    }
}

void ReviewController::attach(AppContext* context) {
    // A second call is ignored, so a round under way is not restarted.
    if (context_ != nullptr || context == nullptr) {
        return;
    }
    context_ = context;
    // Must come before start(), because itemFor() dereferences random_. The generator is kept
    // across rounds, so again() continues its sequence.
    random_.emplace(context_->newRandom());
    start();
}

const S& ReviewController::strings() const {
    return context_->strings()->s();
}

QDate ReviewController::today() const {
    // The clock is read on every call, so a round that runs past the change of day grades its
    // later answers under the new date.
    return context_->calendar()->calendar().streakDate(context_->clock().now());
}

// Turns a due card into a question, or gives nullopt when the card is gone, its passage has no
// view, or the word can no longer be asked there. start() passes over such cards.
std::optional<ReviewController::Item> ReviewController::itemFor(const QString& key) {
    const ReviewCard* card = context_->review()->deck().cards.find(key);
    if (card == nullptr) {
        return std::nullopt;
    }
    const PassageViewResult& result = context_->passageViews().view(card->met.passageId);
    if (!result.view) {
        return std::nullopt;
    }
    const PassageView& view = *result.view;
    const std::vector<AskableWord> words = askable(view);
    // Where it was met, else wherever the passage has it now.
    const AskableWord* found = nullptr;
    for (const AskableWord& word : words) {
        // The first match serves as the fallback, and after it only a match at the met position
        // replaces it. If the word stands in two places and was met in the second, found moves
        // from the first to the second; if it was met in neither, the first stays.
        if (word.key == key && (found == nullptr || word.position == card->met.position)) {
            found = &word;
        }
    }
    if (found == nullptr) {
        return std::nullopt;
    }
    // Built for the first card that needs it, then reused by later cards and rounds.
    if (!pool_) {
        pool_.emplace(context_->passageViews().glossPool());
    }
    std::vector<Localized> own;
    own.reserve(words.size());
    for (const AskableWord& word : words) {
        own.push_back(word.gloss.gloss);
    }
    const DistractorPool distractors(*pool_, own);
    // A gloss over several words brings all its positions; header() later tells a phrase from a
    // single word by their count.
    const std::vector<WordPosition> positions =
        found->gloss.positions ? *found->gloss.positions : std::vector{found->position};
    ReadingQuestion question = detail::question(
        found->position, found->gloss, detail::surface(view, positions), distractors, *random_);
    // Only the address of the view is stored, so the view behind passageViews() has to stay in
    // place for as long as the item is in items_.
    return Item{.key = key, .met = card->met, .view = &view, .question = std::move(question)};
}

// Resets everything that belongs to one round. round_ and celebrations_ are left alone because
// they count across rounds.
void ReviewController::start() {
    const QDate day = today();
    const DailyReview review = context_->review()->dailyReview(day);
    backlog_ = review.backlog;
    items_.clear();
    // This is the number of questions wanted, not of cards tried: a card that yields no question
    // is skipped and the next due one takes its place. The round falls short only when the due
    // list runs out.
    const auto size = static_cast<std::size_t>(std::min(kReviewRoundSize, review.offered));
    if (size > 0) {
        for (const QString& key : dueInOrder(context_->review()->deck(), day)) {
            if (std::optional<Item> item = itemFor(key)) {
                items_.push_back(std::move(*item));
                if (items_.size() == size) {
                    break;
                }
            }
        }
    }
    index_ = 0;
    chosen_.reset();
    answers_.clear();
    streak_ = 0;
    nextLine_.clear();
    canReviewMore_ = false;
    phase_ = items_.empty() ? Empty : Asking;
    emit changed();
}

// Null outside Asking, which lets the getters return empty values on the other views. A non-null
// result also means context_ is set, since items_ is filled only after attach(), and the getters
// rely on that when they call strings().
const ReviewController::Item* ReviewController::current() const {
    if (phase_ != Asking || index_ < 0 || index_ >= totalQuestions()) {
        return nullptr;
    }
    return &items_[static_cast<std::size_t>(index_)];
}

QString ReviewController::welcome() const {
    return context_ != nullptr && backlog_ && round_ == 1 && phase_ == Asking
               ? strings().reviewWelcome()
               : QString();
}

QString ReviewController::questionKey() const {
    // Keys run q0, q1 and so on. Another round starts at q0 again, but "results" always comes
    // between the two.
    if (phase_ == Asking) {
        return u"q"_qs + QString::number(index_);
    }
    return phase_ == Results ? u"results"_qs : u"none"_qs;
}

QString ReviewController::progressLabel() const {
    return current() != nullptr ? strings().reviewProgress(index_ + 1, totalQuestions())
                                : QString();
}

QString ReviewController::header() const {
    const Item* item = current();
    if (item == nullptr) {
        return {};
    }
    return item->question.positions.size() > 1 ? strings().whatMeansPhrase()
                                               : strings().whatMeans();
}

QString ReviewController::word() const {
    const Item* item = current();
    return item != nullptr ? item->question.word : QString();
}

bool ReviewController::draft() const {
    const Item* item = current();
    return item != nullptr && item->question.gloss.draft;
}

QStringList ReviewController::options() const {
    QStringList texts;
    if (const Item* item = current()) {
        for (const Localized& option : item->question.options) {
            // A missing translation becomes an empty string instead of being dropped, so the
            // indexes still agree with answerIndex and optionStates().
            texts.append(option.of(strings().lang()).value_or(QString()));
        }
    }
    return texts;
}

QList<int> ReviewController::optionStates() const {
    QList<int> states;
    const Item* item = current();
    if (item == nullptr) {
        return states;
    }
    const int count = static_cast<int>(item->question.options.size());
    states.reserve(count);
    for (int i = 0; i < count; ++i) {
        states.append(tileState(i, chosen_, item->question.answerIndex));
    }
    return states;
}

int ReviewController::answerIndex() const {
    const Item* item = current();
    return item != nullptr ? item->question.answerIndex : -1;
}

bool ReviewController::canAnswer() const {
    return current() != nullptr && !chosen_;
}

bool ReviewController::feedbackOk() const {
    const Item* item = current();
    // An empty optional never equals an int, so this is false before an answer as well as after a
    // wrong one.
    return item != nullptr && chosen_ == item->question.answerIndex;
}

QString ReviewController::feedbackTitle() const {
    if (!feedbackShown()) {
        return {};
    }
    if (!feedbackOk()) {
        return strings().theAnswer();
    }
    // The index was drawn once in choose(), so reading the title again does not change the praise.
    return strings().praise().value(praise_);
}

QString ReviewController::feedbackAnswer() const {
    const Item* item = current();
    if (item == nullptr || !chosen_ || feedbackOk()) {
        return {};
    }
    const Localized& right =
        item->question.options[static_cast<std::size_t>(item->question.answerIndex)];
    return right.of(strings().lang()).value_or(QString());
}

QString ReviewController::feedbackRun() const {
    // A streak of 2 shows nothing; the run appears from 3 on.
    return feedbackShown() && streak_ > 2 ? strings().combo(streak_) : QString();
}

QString ReviewController::feedbackButton() const {
    if (context_ == nullptr) {
        return {};
    }
    // With 5 questions, index 3 still leads to another question and index 4 to the results.
    return index_ + 1 < totalQuestions() ? strings().check() : strings().toResults();
}

int ReviewController::remembered() const {
    return static_cast<int>(std::count(answers_.begin(), answers_.end(), true));
}

QStringList ReviewController::roundKeys() const {
    QStringList keys;
    for (const Item& item : items_) {
        keys.append(item.key);
    }
    return keys;
}

QString ReviewController::contextMarkup(const QColor& ink, const QColor& back) const {
    const Item* item = current();
    if (item == nullptr) {
        return {};
    }
    QString markup;
    try {
        for (const ContextSegment& segment : item->view->contextOf(item->question.positions)) {
            // Escaped because the result is rich text: a "<" in the passage would otherwise be
            // read as a tag.
            const QString text = segment.text.toHtmlEscaped();
            // The three-argument arg() substitutes in one pass, so a "%1" inside the passage text
            // is not replaced in turn. HexRgb leaves out the alpha of both colours.
            markup +=
                segment.highlighted
                    ? u"<span style=\"font-weight:800; color:%1; background-color:%2\">"
                      u"%3</span>"_qs.arg(ink.name(QColor::HexRgb), back.name(QColor::HexRgb), text)
                    : text;
        }
    } catch (const std::invalid_argument&) {
        // The positions come from the view itself; without them no sentence shows.
    }
    return markup;
}

// Does nothing without an open question, after an answer, or for an index outside the options, so
// each question is graded at most once.
void ReviewController::choose(int index) {
    const Item* item = current();
    if (item == nullptr || chosen_ || index < 0 ||
        index >= static_cast<int>(item->question.options.size())) {
        return;
    }
    const bool ok = index == item->question.answerIndex;
    context_->review()->answered(item->key, item->met, ok ? Grade::good : Grade::again, today(),
                                 AnswerSource::review);
    streak_ = ok ? streak_ + 1 : 0;
    // The streak starts at 0 and falls back to 0 on a miss, so it can equal the total only on the
    // last question of a round without mistakes.
    const bool perfect = ok && streak_ == totalQuestions();
    context_->haptics()->request(ok ? Haptics::Light : Haptics::Heavy);
    context_->feedback()->play(ok ? sfx::correctFor(streak_, perfect) : Sfx::wrong);
    // In a round of 5 all answered rightly, the fifth answer is perfect and gets no combo,
    // although 5 % 5 is 0. In a longer round the fifth in a row does get one.
    const bool combo = ok && !perfect && streak_ % 5 == 0;
    if (combo) {
        // Owned by the controller: gone with the screen, the chime never plays.
        QTimer::singleShot(kComboDelayMs, this, [this] { context_->feedback()->play(Sfx::combo); });
        if (context_->feedback()->celebrate()) {
            // A running count, so each celebration is a new value. Its signal goes out before
            // chosen_ is set, so a handler still sees the question as open.
            ++celebrations_;
            emit celebrationsChanged();
        }
    }
    chosen_ = index;
    answers_.append(ok);
    // Drawn on wrong answers too, so the generator's course does not depend
    // on the outcome.
    praise_ = static_cast<int>(drawBelow(*random_, strings().praise().size()));
    emit changed();
}

void ReviewController::proceed() {
    if (!feedbackShown()) {
        return;
    }
    // Closes the feedback; without this the next question would open as already answered.
    chosen_.reset();
    if (index_ + 1 < totalQuestions()) {
        ++index_;
        emit changed();
        return;
    }
    finish();
}

void ReviewController::finish() {
    phase_ = Results;
    // Doubling avoids the rounding of a division: 3 remembered of 5 gives 6 >= 5 and earns the
    // credit, 2 of 5 gives 4 and does not.
    const int total = static_cast<int>(answers_.size());
    // A round at least half remembered is a day's learning, as a starred game round is.
    if (total > 0 && remembered() * 2 >= total) {
        context_->activity()->credit(context_->clock().now());
    }
    const QDate day = today();
    // Asked afresh, because the answers of this round have rescheduled cards since start().
    const DailyReview next = context_->review()->dailyReview(day);
    canReviewMore_ = next.offered > 0;
    if (canReviewMore_) {
        nextLine_ = strings().reviewNextIn(0);
    } else if (next.due > 0) {
        nextLine_ = strings().reviewEnoughToday();
    } else {
        QDate soonest;
        // Finds the earliest due date after today. soonest stays invalid until a first card
        // qualifies, and then leaves the line empty if none does. With today the 10th and cards
        // due on the 13th and 15th, the line is built for 3 days.
        for (const auto& [key, card] : context_->review()->deck().cards) {
            if (card.due > day && (!soonest.isValid() || card.due < soonest)) {
                soonest = card.due;
            }
        }
        nextLine_ = soonest.isValid()
                        ? strings().reviewNextIn(static_cast<int>(day.daysTo(soonest)))
                        : QString();
    }
    context_->feedback()->play(Sfx::complete);
    emit changed();
}

void ReviewController::again() {
    if (phase_ != Results || !canReviewMore_) {
        return;
    }
    // Raising the round number also keeps welcome() from showing again.
    ++round_;
    start();
}

// The result tells whether the key was used. An option key pressed while feedback shows falls
// through to the second test and chooses nothing.
bool ReviewController::pressKey(int key) {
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

void ReviewController::exit() {
    if (context_ != nullptr) {
        context_->router()->go(u"/"_qs);
    }
}

}  // namespace tirvanel

/*
 * Builds the cards of the practice stages from content and progress, and carries out the actions
 * of the screen that shows them. Completion by QML leads to attach(), which stores the context,
 * subscribes to language and progress changes and fills the state through recompute(). Each later
 * change runs recompute() again, replacing the cards and their map form as a whole. The actions go
 * through the same context and do nothing until one is attached.
 */
#include "app/reading/reading_home.h"

#include "app/app_context.h"
#include "app/router/router.h"
#include "app/state/reading_progress_notifier.h"
#include "app/state/strings_provider.h"

#include <QQmlEngine>
#include <algorithm>

namespace tirvanel {

namespace {

// The stages offered, even before the content has words for them all.
constexpr int kStageCount = 4;
// The answers that decide whether a stage is passed.
constexpr std::size_t kPassWindow = 6;

// Counts the right answers among the newest six, which stand at the end of the vector. Of eight
// answers the first two are ignored; with six or fewer all count, and the size test keeps the
// start from falling before begin(). A stage without an entry gives 0.
int recentRight(const ReadingProgress& progress, int stage) {
    const auto found = progress.recent.find(stage);
    if (found == progress.recent.end()) {
        return 0;
    }
    const std::vector<bool>& answers = found->second;
    const auto from = answers.size() > kPassWindow ? answers.end() - kPassWindow : answers.begin();
    return static_cast<int>(std::count(from, answers.end(), true));
}

}  // namespace

QVariantMap StageCard::toMap() const {
    return {
        {u"n"_qs, n},
        {u"title"_qs, title},
        {u"line"_qs, line},
        {u"label"_qs, title + u", "_qs + line},
        {u"words"_qs, words},
        {u"open"_qs, open},
        {u"soon"_qs, soon},
        {u"playable"_qs, playable},
        {u"current"_qs, current},
        {u"stars"_qs, stars},
        {u"recentRight"_qs, recentRight},
    };
}

std::vector<StageCard> stageCards(const DecodingContent& content, const ReadingProgress& progress,
                                  const S& s) {
    std::vector<StageCard> cards;
    for (int n = 1; n <= kStageCount; ++n) {
        StageCard card;
        card.n = n;
        card.words = static_cast<int>(
            std::count_if(content.words.begin(), content.words.end(),
                          [n](const DecodeWord& word) { return word.stage == n; }));
        // unlocked is the highest open stage: at 2, stages 1 and 2 are open and 2 is current. If
        // it lies above the last card, no card is current.
        card.open = n <= progress.unlocked;
        card.soon = card.words == 0;
        card.playable = card.open && !card.soon;
        card.current = n == progress.unlocked;
        const auto stars = progress.stars.find(n);
        card.stars = stars == progress.stars.end() ? 0 : stars->second;
        card.recentRight = recentRight(progress, n);
        card.title = s.readingStage(n) + u" · "_qs + s.readingStageName(n);
        // The order matters, as a stage without words says so even when it is also locked. With
        // unlocked at 2 and words everywhere, stage 1 offers practice, stage 2 shows its recent
        // score and stage 3 reads as locked.
        card.line = card.soon      ? s.readingSoon()
                    : !card.open   ? s.readingLocked()
                    : card.current ? s.readingRecent(card.recentRight)
                                   : s.readingPractice();
        cards.push_back(std::move(card));
    }
    return cards;
}

ReadingHome::ReadingHome(QObject* parent) : QObject(parent) {}

void ReadingHome::componentComplete() {
    // An object not created by a QML engine has none here, so it stays unattached until attach()
    // is called directly.
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(AppContext::of(engine));
    }
}

void ReadingHome::attach(AppContext* context) {
    // The first context stays for good, as a second one would add a second set of connections. A
    // null leaves the object free for a later attach.
    if (context_ != nullptr || context == nullptr) {
        return;
    }
    context_ = context;
    const auto rebuild = [this] { recompute(); };
    connect(context->strings(), &StringsProvider::changed, this, rebuild);
    connect(context->readingProgress(), &ReadingProgressNotifier::changed, this, rebuild);
    // The signals report later changes only, so the first state is built here.
    recompute();
}

void ReadingHome::recompute() {
    const ReadingProgress& progress = context_->readingProgress()->value();
    cards_ = stageCards(context_->bundle()->reading, progress, context_->strings()->s());
    // The list is appended to below, so without clearing it each rebuild would add the cards
    // again.
    stages_.clear();
    for (const StageCard& card : cards_) {
        stages_.append(card.toMap());
    }
    // The skip is offered just to a learner who has neither started nor skipped. The signal comes
    // last, so its handlers see the new cards and the new flag together.
    showSkip_ = !progress.started() && !progress.skipped;
    emit changed();
}

void ReadingHome::skip() {
    if (context_ == nullptr) {
        return;
    }
    context_->readingProgress()->skip();
    context_->router()->go(u"/"_qs);
}

void ReadingHome::openStage(int n) {
    if (context_ == nullptr) {
        return;
    }
    // The number is checked against the current cards, so a locked stage, one without words or an
    // unknown number such as 7 leads nowhere.
    const auto card = std::find_if(cards_.begin(), cards_.end(),
                                   [n](const StageCard& each) { return each.n == n; });
    if (card != cards_.end() && card->playable) {
        context_->router()->push(u"/reading/stage/"_qs + QString::number(n));
    }
}

void ReadingHome::openVowels() {
    if (context_ != nullptr) {
        context_->router()->push(u"/reading/vowels"_qs);
    }
}

void ReadingHome::close() {
    if (context_ != nullptr) {
        context_->router()->go(u"/"_qs);
    }
}

}  // namespace tirvanel

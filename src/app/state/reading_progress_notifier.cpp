/*
 * Keeps one progress record in memory and treats each change as a replacement: the record's own
 * rules compute the next one, and save() writes it and swaps it in. The rules only read progress_,
 * so the old record is still there for save() to compare with. load() fills the record at
 * construction and again on reload().
 */
#include "app/state/reading_progress_notifier.h"

#include "app/app_context.h"
#include "app/prefs/preference_store.h"

namespace tirvanel {

namespace {
const QString kKey = u"readingProgress"_qs;
}  // namespace

ReadingProgressNotifier::ReadingProgressNotifier(PreferenceStore* store, QObject* parent)
    : QObject(parent), store_(store) {
    load();
}

void ReadingProgressNotifier::reload() {
    load();
    emit changed();
}

void ReadingProgressNotifier::load() {
    // Starting from an empty record matters on reload(): if the replaced store has no such key,
    // the former progress must not stay.
    progress_ = {};
    if (!store_->contains(kKey)) {
        return;
    }
    const std::optional<QString> text = store_->string(kKey);
    // A key that is there but gives no string counts as not intact, so its value is kept aside
    // just like text that fails to parse.
    Loaded<ReadingProgress> loaded =
        text ? ReadingProgress::fromJson(*text) : Loaded<ReadingProgress>{{}, false};
    if (!loaded.intact) {
        store_->keepAside(kKey);
    }
    progress_ = std::move(loaded.value);
}

ReadingProgressNotifier* ReadingProgressNotifier::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->readingProgress();
}

int ReadingProgressNotifier::stageStars(int stage) const {
    const auto found = progress_.stars.find(stage);
    // A stage without an entry reads as 0; find() is used so that asking does not add one.
    return found == progress_.stars.end() ? 0 : found->second;
}

int ReadingProgressNotifier::reviewStars(const QString& textId) const {
    const auto found = progress_.review.find(textId);
    return found == progress_.review.end() ? 0 : found->second;
}

std::optional<int> ReadingProgressNotifier::answered(int stage, const QString& wordId,
                                                     bool rightFirstTry, int highestStage,
                                                     bool nowMissed, int pointsChange) {
    auto result =
        progress_.answered(stage, wordId, rightFirstTry, highestStage, nowMissed, pointsChange);
    save(std::move(result.progress));
    return result.opened;
}

void ReadingProgressNotifier::reviewAnswered(const QString& wordId, bool nowMissed,
                                             int pointsChange) {
    save(progress_.reviewAnswered(wordId, nowMissed, pointsChange));
}

void ReadingProgressNotifier::finishRound(int stage, int stars) {
    // An empty optional means there is nothing to save, so neither a write nor a signal follows.
    if (auto next = progress_.finishRound(stage, stars)) {
        save(std::move(*next));
    }
}

void ReadingProgressNotifier::finishReview(const QString& textId, int stars) {
    if (auto next = progress_.finishReview(textId, stars)) {
        save(std::move(*next));
    }
}

void ReadingProgressNotifier::skip() {
    save(progress_.skip());
}

void ReadingProgressNotifier::save(ReadingProgress next) {
    // Written even when equal: the stored text then always matches the held
    // record, whatever stood under the key before.
    store_->setString(kKey, next.toJson());
    // The comparison has to come before the move, which replaces the old record. An equal record
    // ends here, so watchers are not told.
    if (next == progress_) {
        return;
    }
    progress_ = std::move(next);
    emit changed();
}

}  // namespace tirvanel

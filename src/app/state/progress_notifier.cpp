/*
 * Answers all questions about stars, points, plays and open passages from one map in memory, so
 * reads do not go back to the store. Only record() changes a result: it checks the round, lets
 * recordRound() build the next map, has save() write it and then tells the watchers. reload() runs
 * the other way, from the stored text to the map.
 */
#include "app/state/progress_notifier.h"

#include "app/app_context.h"
#include "app/prefs/preference_store.h"
#include "app/state/load_by_passage.h"

namespace tirvanel {

namespace {
const QString kKey = u"passageProgress"_qs;
}  // namespace

ProgressNotifier::ProgressNotifier(PreferenceStore* store, QObject* parent)
    : QObject(parent),
      store_(store),
      progress_(loadByPassage(store, kKey, &readProgressMap, &writeProgressMap)) {}

void ProgressNotifier::reload() {
    progress_ = loadByPassage(store_, kKey, &readProgressMap, &writeProgressMap);
    emit changed();
}

ProgressNotifier* ProgressNotifier::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->progress();
}

PassageProgress ProgressNotifier::progressOf(const QString& passageId) const {
    // The qualified name is needed: inside the class a plain progressOf finds this one-argument
    // member, which hides the free function.
    return tirvanel::progressOf(progress_, passageId);
}

bool ProgressNotifier::record(const QString& passageId, int score, int stars) {
    // A record the reader would reject on the next start is never written.
    if (passageId.isEmpty() || !isRecordableRound(score, stars)) {
        qWarning("passage progress: refused a round of %s with score %d and %d stars",
                 qUtf8Printable(passageId), score, stars);
        return false;
    }
    // The new map is moved out of the result, while newBest is a separate member and stays
    // readable for the return. Saving and signalling follow every accepted round, not only a new
    // best.
    RoundRecorded recorded = recordRound(progress_, passageId, score, stars);
    progress_ = std::move(recorded.map);
    save();
    emit changed();
    return recorded.newBest;
}

int ProgressNotifier::starsOf(const QString& passageId) const {
    return progressOf(passageId).stars;
}

int ProgressNotifier::bestScoreOf(const QString& passageId) const {
    return progressOf(passageId).bestScore;
}

int ProgressNotifier::pointsOf(const QString& passageId) const {
    return progressOf(passageId).points;
}

int ProgressNotifier::playsOf(const QString& passageId) const {
    return progressOf(passageId).plays;
}

bool ProgressNotifier::isFinished(const QString& passageId) const {
    return isPassageFinished(progress_, passageId);
}

bool ProgressNotifier::isOpen(const QStringList& passageIds, int index) const {
    return isPassageOpen(passageIds, index, progress_);
}

int ProgressNotifier::passagePoints() const {
    return tirvanel::passagePoints(progress_);
}

int ProgressNotifier::totalStars() const {
    int stars = 0;
    for (const auto& entry : progress_) {
        stars += entry.second.stars;
    }
    return stars;
}

int ProgressNotifier::finishedCount() const {
    int finished = 0;
    for (const auto& entry : progress_) {
        // One star is enough: passages with 3, 1 and 0 stars count as 2 finished, while
        // totalStars() gives 4.
        finished += entry.second.stars >= 1 ? 1 : 0;
    }
    return finished;
}

void ProgressNotifier::save() {
    store_->setString(kKey, writeProgressMap(progress_));
}

}  // namespace tirvanel

#pragma once

#include "core/decoding/reading_progress.h"

#include <QObject>
#include <QQmlEngine>
#include <optional>

namespace tirvanel {

class PreferenceStore;

// The reading practice's progress: holds the record, replaces it through the
// core rules, writes the whole record at once and tells every watcher. QML
// reads it as the `ReadingProgressNotifier` singleton.
class ReadingProgressNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int points READ points NOTIFY changed FINAL)
    Q_PROPERTY(int unlocked READ unlocked NOTIFY changed FINAL)
    Q_PROPERTY(bool skipped READ skipped NOTIFY changed FINAL)
    Q_PROPERTY(bool started READ started NOTIFY changed FINAL)

public:
    // Reads the record from the store; text that cannot be read in full is
    // kept aside before anything can overwrite it.
    ReadingProgressNotifier(PreferenceStore* store, QObject* parent);

    static ReadingProgressNotifier* create(QQmlEngine* engine, QJSEngine*);

    // Reads the stored value again after the whole store was replaced (a
    // restored backup), and tells every watcher.
    void reload();

    const ReadingProgress& value() const { return progress_; }

    int points() const { return progress_.points; }
    int unlocked() const { return progress_.unlocked; }
    bool skipped() const { return progress_.skipped; }
    bool started() const { return progress_.started(); }
    // Best stars of a stage's rounds and of a text's review; 0 before any.
    Q_INVOKABLE int stageStars(int stage) const;
    Q_INVOKABLE int reviewStars(const QString& textId) const;

    // One settled answer of a stage round; gives back the stage it opened.
    std::optional<int> answered(int stage, const QString& wordId, bool rightFirstTry,
                                int highestStage, bool nowMissed, int pointsChange);
    // One settled answer of a text's reading review.
    void reviewAnswered(const QString& wordId, bool nowMissed, int pointsChange);
    // The end of a round: only a better star count is saved.
    void finishRound(int stage, int stars);
    void finishReview(const QString& textId, int stars);
    Q_INVOKABLE void skip();

signals:
    void changed();

private:
    void load();
    void save(ReadingProgress next);

    PreferenceStore* store_;
    ReadingProgress progress_;
};

}  // namespace tirvanel

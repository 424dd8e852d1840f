#pragma once

#include "core/game/passage_progress.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace tirvanel {

class PreferenceStore;

// The best result per passage ("passageProgress"): holds the map, writes the
// whole of it at every finished round and tells every watcher. QML reads it
// as the `ProgressNotifier` singleton.
class ProgressNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The points of all passages (the reading practice's are added elsewhere).
    Q_PROPERTY(int passagePoints READ passagePoints NOTIFY changed FINAL)
    // The stars of all passages, added up.
    Q_PROPERTY(int totalStars READ totalStars NOTIFY changed FINAL)
    // Passages with at least one star.
    Q_PROPERTY(int finishedCount READ finishedCount NOTIFY changed FINAL)

public:
    // Reads the map from the store. A text that cannot be read in full is
    // kept aside first; ids of the old form are renamed and written back once.
    ProgressNotifier(PreferenceStore* store, QObject* parent);

    static ProgressNotifier* create(QQmlEngine* engine, QJSEngine*);

    // Reads the stored value again after the whole store was replaced (a
    // restored backup), and tells every watcher.
    void reload();

    const ProgressMap& progress() const { return progress_; }
    PassageProgress progressOf(const QString& passageId) const;

    // A finished round; true when it set a new best score on the passage. A
    // round that could not be read back (stars outside 0-3, a negative score,
    // no id) is refused: nothing changes and the answer is false.
    Q_INVOKABLE bool record(const QString& passageId, int score, int stars);

    Q_INVOKABLE int starsOf(const QString& passageId) const;
    Q_INVOKABLE int bestScoreOf(const QString& passageId) const;
    Q_INVOKABLE int pointsOf(const QString& passageId) const;
    Q_INVOKABLE int playsOf(const QString& passageId) const;
    Q_INVOKABLE bool isFinished(const QString& passageId) const;
    // Whether the passage at `index` of a text's passages (in order) is open.
    Q_INVOKABLE bool isOpen(const QStringList& passageIds, int index) const;

    int passagePoints() const;
    int totalStars() const;
    int finishedCount() const;

signals:
    void changed();

private:
    void save();

    PreferenceStore* store_;
    ProgressMap progress_;
};

}  // namespace tirvanel

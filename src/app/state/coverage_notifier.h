#pragma once

#include "core/game/passage_coverage.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace tirvanel {

class PreferenceStore;

// The words asked and missed per passage ("passageCoverage"): holds the map,
// writes the whole of it at every answer and tells every watcher. QML reads
// it as the `CoverageNotifier` singleton.
class CoverageNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Reads the map from the store. A text that cannot be read in full is
    // kept aside first; ids of the old form are renamed and written back once.
    CoverageNotifier(PreferenceStore* store, QObject* parent);

    static CoverageNotifier* create(QQmlEngine* engine, QJSEngine*);

    // Reads the stored value again after the whole store was replaced (a
    // restored backup), and tells every watcher.
    void reload();

    const CoverageMap& coverage() const { return coverage_; }
    // The passage's coverage, empty when it has none.
    PassageCoverage coverageOf(const QString& passageId) const;

    // One answer on the gloss `key` in the passage.
    Q_INVOKABLE void answered(const QString& passageId, const QString& key, bool right);

    // The passage's keys, in code-unit order.
    Q_INVOKABLE QStringList askedKeys(const QString& passageId) const;
    Q_INVOKABLE QStringList missedKeys(const QString& passageId) const;

signals:
    void changed();

private:
    void save();

    PreferenceStore* store_;
    CoverageMap coverage_;
};

}  // namespace tirvanel

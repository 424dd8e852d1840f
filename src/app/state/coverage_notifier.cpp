/*
 * Holds the coverage map in memory and mirrors it to the store as one text. Loading goes through
 * loadByPassage, both at construction and on reload; each answer replaces the map, saves it and
 * then signals.
 */
#include "app/state/coverage_notifier.h"

#include "app/app_context.h"
#include "app/prefs/preference_store.h"
#include "app/state/load_by_passage.h"

namespace tirvanel {

namespace {

const QString kKey = u"passageCoverage"_qs;

// A std::set iterates in sorted order, which gives the lists their code-unit order.
QStringList listOf(const std::set<QString>& keys) {
    return QStringList(keys.begin(), keys.end());
}

}  // namespace

CoverageNotifier::CoverageNotifier(PreferenceStore* store, QObject* parent)
    : QObject(parent),
      store_(store),
      coverage_(loadByPassage(store, kKey, &readCoverageMap, &writeCoverageMap)) {}

void CoverageNotifier::reload() {
    coverage_ = loadByPassage(store_, kKey, &readCoverageMap, &writeCoverageMap);
    emit changed();
}

CoverageNotifier* CoverageNotifier::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->coverage();
}

PassageCoverage CoverageNotifier::coverageOf(const QString& passageId) const {
    // The namespace is needed: inside the class the plain name finds this member, not the free
    // function.
    return tirvanel::coverageOf(coverage_, passageId);
}

void CoverageNotifier::answered(const QString& passageId, const QString& key, bool right) {
    coverage_ = withAnswer(coverage_, passageId, key, right);
    // Saved before the signal, so the store already holds the answer when watchers react.
    save();
    emit changed();
}

QStringList CoverageNotifier::askedKeys(const QString& passageId) const {
    return listOf(coverageOf(passageId).asked);
}

QStringList CoverageNotifier::missedKeys(const QString& passageId) const {
    return listOf(coverageOf(passageId).missed);
}

void CoverageNotifier::save() {
    store_->setString(kKey, writeCoverageMap(coverage_));
}

}  // namespace tirvanel

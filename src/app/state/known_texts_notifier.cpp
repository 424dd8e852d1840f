/*
 * Tracks two sets of text ids, known and announced, as one value loaded from two stored lists. A
 * change is worked out by a free function that returns the next value or nothing; save() then
 * takes it over, signals and writes both lists.
 */
#include "app/state/known_texts_notifier.h"

#include "app/app_context.h"
#include "app/prefs/preference_store.h"
#include "app/state/texts_provider.h"

#include <utility>

namespace tirvanel {

namespace {

const QString kKnownTexts = u"knownTexts"_qs;
const QString kAnnouncedTexts = u"announcedTexts"_qs;

// The stored list, or nullopt when it is absent or cannot be read; what
// cannot be read is kept aside before anything may write over it.
std::optional<QStringList> readableList(PreferenceStore* store, const QString& key) {
    std::optional<QStringList> list = store->stringList(key);
    if (!list && store->contains(key)) {
        store->keepAside(key);
    }
    return list;
}

QStringList catalogueIds(const TextsProvider& texts) {
    QStringList ids;
    for (const TextDoc* text : texts.texts()) {
        ids.append(text->id);
    }
    return ids;
}

}  // namespace

KnownTextsNotifier::KnownTextsNotifier(PreferenceStore* store, const TextsProvider* texts,
                                       QObject* parent)
    : QObject(parent), store_(store), texts_(texts) {
    load();
}

void KnownTextsNotifier::reload() {
    load();
    emit changed();
}

void KnownTextsNotifier::load() {
    PreferenceStore* store = store_;
    const TextsProvider* texts = texts_;
    // Cleared first because reload() runs this on an object that is already filled.
    value_ = {};
    if (const std::optional<QStringList> known = readableList(store, kKnownTexts)) {
        value_.known = idSet(*known);
    } else {
        value_.known = seededKnown([store](const QString& key) { return store->contains(key); },
                                   catalogueIds(*texts));
        // Written at once, so the next start reads this list instead of seeding again from a
        // catalogue that may have grown.
        store->setStringList(kKnownTexts, sortedIds(value_.known));
    }
    const std::optional<QStringList> announced = readableList(store, kAnnouncedTexts);
    // Without a readable announced list the known ids count as announced: known {a, b} gives
    // announced {a, b}. This is not stored until the next save().
    value_.announced = announced ? idSet(*announced) : value_.known;
}

KnownTextsNotifier* KnownTextsNotifier::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->knownTexts();
}

void KnownTextsNotifier::seen(const QString& id) {
    // No value means nothing to change, so there is neither a write nor a signal.
    if (std::optional<KnownTexts> next = tirvanel::seen(value_, id)) {
        save(std::move(*next));
    }
}

void KnownTextsNotifier::announced(const QStringList& ids) {
    if (std::optional<KnownTexts> next = tirvanel::announced(value_, ids)) {
        save(std::move(*next));
    }
}

void KnownTextsNotifier::save(KnownTexts next) {
    value_ = std::move(next);
    // Watchers already see the new value here, but the store still holds the old lists until the
    // two writes below.
    emit changed();
    store_->setStringList(kKnownTexts, sortedIds(value_.known));
    store_->setStringList(kAnnouncedTexts, sortedIds(value_.announced));
}

}  // namespace tirvanel

/*
 * Works out which text ids count as known or announced, without storing anything. Updates are made
 * on a copy and returned, and nullopt tells the caller that nothing changed.
 */
#include "core/catalogue/known_texts.h"

#include <array>

namespace tirvanel {

namespace {

// Keys that only an earlier release, with its single text, could have left.
const std::array<QString, 3> kEarlierUseKeys{QStringLiteral("passageProgress"),
                                             QStringLiteral("readingProgress"),
                                             QStringLiteral("learningDays")};

}  // namespace

std::set<QString> seededKnown(const std::function<bool(const QString& key)>& storeHolds,
                              const QStringList& catalogueIds) {
    // One held key is enough; the catalogue ids are then ignored.
    for (const QString& key : kEarlierUseKeys) {
        if (storeHolds(key)) {
            return {kFirstReleaseTextId};
        }
    }
    return idSet(catalogueIds);
}

std::optional<KnownTexts> seen(const KnownTexts& old, const QString& id) {
    if (old.known.contains(id)) {
        return std::nullopt;
    }
    KnownTexts next = old;
    next.known.insert(id);
    // Also announced, so a text opened before its announcement is not announced afterwards.
    next.announced.insert(id);
    return next;
}

std::optional<KnownTexts> announced(const KnownTexts& old, const QStringList& ids) {
    KnownTexts next = old;
    for (const QString& id : ids) {
        next.announced.insert(id);
    }
    // Ids are only added, so equal sizes mean equal sets: announcing a when a and b are stored
    // leaves 2 and returns nullopt.
    if (next.announced.size() == old.announced.size()) {
        return std::nullopt;
    }
    return next;
}

QStringList sortedIds(const std::set<QString>& ids) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(ids.size()));
    for (const QString& id : ids) {
        list.append(id);
    }
    return list;
}

// Duplicate ids collapse into one.
std::set<QString> idSet(const QStringList& ids) {
    return {ids.cbegin(), ids.cend()};
}

}  // namespace tirvanel

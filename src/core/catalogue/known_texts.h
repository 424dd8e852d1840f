#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>

namespace tirvanel {

// Which texts the learner knows of, and which new texts were announced. Ids
// that have left the catalogue stay in the sets; they simply never match.
// std::set keeps the ids sorted by UTF-16 code units, the order they are
// stored in.
struct KnownTexts {
    std::set<QString> known;
    std::set<QString> announced;

    friend bool operator==(const KnownTexts&, const KnownTexts&) = default;
};

// The one text that existed before the catalogue could grow.
inline const QString kFirstReleaseTextId = QStringLiteral("tx_bereishis_5752");

// The `known` set for a store that has no readable list of known texts yet.
// A learner with stored results from an earlier release knew only the first
// text, so every other one is new; on a fresh installation nothing is.
std::set<QString> seededKnown(const std::function<bool(const QString& key)>& storeHolds,
                              const QStringList& catalogueIds);

// The learner opened `id`: it becomes known and announced. Nothing changes
// when it is already known (even if it was never announced).
std::optional<KnownTexts> seen(const KnownTexts& old, const QString& id);

// The texts were announced; they stay new until they are seen. Nothing
// changes when every id was already announced.
std::optional<KnownTexts> announced(const KnownTexts& old, const QStringList& ids);

// The ids in their stored order.
QStringList sortedIds(const std::set<QString>& ids);
std::set<QString> idSet(const QStringList& ids);

}  // namespace tirvanel

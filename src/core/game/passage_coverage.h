#pragma once

#include "core/game/passage_map.h"

#include <QString>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>
#include <set>

namespace tirvanel {

// Which gloss keys of one passage have ever been asked, and which of them
// were answered wrongly the last time. Sets ordered by UTF-16 code units, so
// the stored arrays do not depend on the order of the answers.
struct PassageCoverage {
    std::set<QString> asked;
    std::set<QString> missed;  // always a subset of `asked`

    // The coverage after one more answer on `key`.
    PassageCoverage answered(const QString& key, bool right) const;

    // {"asked": [...], "missed": [...]}; a missing array is empty.
    // None when the value is not an object, or a member is not an array of
    // strings.
    static std::optional<PassageCoverage> fromJson(const boost::json::value& value);
    boost::json::object toJson() const;

    bool operator==(const PassageCoverage&) const = default;
};

using CoverageMap = ByPassage<PassageCoverage>;

// The "passageCoverage" document and back.
LoadedByPassage<PassageCoverage> readCoverageMap(const std::optional<QString>& stored);
QString writeCoverageMap(const CoverageMap& map);

// The passage's coverage, or the empty one when it has none.
PassageCoverage coverageOf(const CoverageMap& map, const QString& passageId);

// A copy of `map` with one more answer on `key` in the passage.
CoverageMap withAnswer(const CoverageMap& map, const QString& passageId, const QString& key,
                       bool right);

}  // namespace tirvanel

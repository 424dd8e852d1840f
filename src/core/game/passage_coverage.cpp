/*
 * Tracks which gloss keys of a passage were asked and which are currently missed, and converts
 * that record to and from JSON. The map functions leave the document handling to readByPassage and
 * writeByPassage and supply only the conversion of one record. Updates return changed copies, so a
 * caller has to keep the result of withAnswer.
 */
#include "core/game/passage_coverage.h"

#include <boost/json/array.hpp>
#include <string_view>

namespace tirvanel {

namespace {

namespace json = boost::json;

// The strings of `object[key]`: none when it is there but not an array of
// strings.
std::optional<std::set<QString>> keySet(const json::object& object, std::string_view key) {
    std::set<QString> keys;
    const json::value* value = object.if_contains(key);
    // An absent key gives an empty set, while a member of the wrong type gives none, so that
    // fromJson can tell a sparse record from a damaged one.
    if (value == nullptr) {
        return keys;
    }
    const json::array* array = value->if_array();
    if (array == nullptr) {
        return std::nullopt;
    }
    for (const json::value& item : *array) {
        const json::string* text = item.if_string();
        if (text == nullptr) {
            return std::nullopt;
        }
        keys.insert(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
    }
    return keys;
}

json::array toArray(const std::set<QString>& keys) {
    json::array array;
    array.reserve(keys.size());
    for (const QString& key : keys) {
        // The view below points into this buffer, so it needs a name that lives until emplace_back
        // has copied the text.
        const QByteArray utf8 = key.toUtf8();
        array.emplace_back(
            std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    }
    return array;
}

}  // namespace

PassageCoverage PassageCoverage::answered(const QString& key, bool right) const {
    PassageCoverage next = *this;
    next.asked.insert(key);
    if (right) {
        // A right answer clears the miss but leaves the key in asked: with "a" in both sets, it
        // ends up in asked alone. Erasing a key that was not missed does nothing.
        next.missed.erase(key);
    } else {
        next.missed.insert(key);
    }
    return next;
}

std::optional<PassageCoverage> PassageCoverage::fromJson(const json::value& value) {
    const json::object* object = value.if_object();
    if (object == nullptr) {
        return std::nullopt;
    }
    std::optional<std::set<QString>> asked = keySet(*object, "asked");
    std::optional<std::set<QString>> missed = keySet(*object, "missed");
    // One unreadable set rejects the whole record; readByPassage then skips the passage and clears
    // intact.
    if (!asked || !missed) {
        return std::nullopt;
    }
    // A missed key was asked, even if an edited document forgot to say so.
    asked->insert(missed->begin(), missed->end());
    return PassageCoverage{std::move(*asked), std::move(*missed)};
}

json::object PassageCoverage::toJson() const {
    json::object object;
    object["asked"] = toArray(asked);
    object["missed"] = toArray(missed);
    return object;
}

LoadedByPassage<PassageCoverage> readCoverageMap(const std::optional<QString>& stored) {
    return readByPassage<PassageCoverage>(stored, &PassageCoverage::fromJson);
}

QString writeCoverageMap(const CoverageMap& map) {
    return writeByPassage(map, [](const PassageCoverage& coverage) { return coverage.toJson(); });
}

PassageCoverage coverageOf(const CoverageMap& map, const QString& passageId) {
    const PassageCoverage* coverage = map.find(passageId);
    return coverage != nullptr ? *coverage : PassageCoverage{};
}

CoverageMap withAnswer(const CoverageMap& map, const QString& passageId, const QString& key,
                       bool right) {
    // coverageOf supplies an empty record for a new passage, so the first answer needs no special
    // case.
    return withRecord(map, passageId, coverageOf(map, passageId).answered(key, right));
}

}  // namespace tirvanel

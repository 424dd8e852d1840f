// The stored form of ReadingProgress: one JSON object under "readingProgress".

#include "core/decoding/reading_progress.h"

#include <boost/json.hpp>

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace json = boost::json;

namespace tirvanel {

namespace {

// Only a view: the byte array must outlive its use. A temporary passed in lasts until the end of
// the full expression, which is enough where the JSON value copies the text within it.
json::string_view utf8(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString fromUtf8(json::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

json::array idsOf(const std::set<QString>& ids) {
    // std::set<QString> orders by UTF-16 code units already.
    json::array array;
    for (const QString& id : ids) {
        array.emplace_back(utf8(id.toUtf8()));
    }
    return array;
}

// Reading: each helper answers whether everything it was given was
// understood, and fills in only what was.

// The parser gives every integer that fits in 64 signed bits as int64; a
// uint64 is beyond any range asked for here, and 1.0 is not an integer.
std::optional<int> intIn(const json::value& value, qint64 low, qint64 high) {
    // The kind is checked before get_int64, which needs an int64, and the range is compared in 64
    // bits before the cast. Callers must keep low and high within int, or the cast could change
    // the value.
    if (value.is_int64() && value.get_int64() >= low && value.get_int64() <= high) {
        return static_cast<int>(value.get_int64());
    }
    return std::nullopt;
}

std::optional<int> anyInt(const json::value& value) {
    return intIn(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

std::optional<int> stageNumber(json::string_view name) {
    int number = 0;
    const char* end = name.data() + name.size();
    // from_chars skips no spaces and takes no plus sign, and an empty name is an error.
    const auto [rest, error] = std::from_chars(name.data(), end, number);
    // The whole name must be used up: "12" gives 12, while "3a" stops at the "a" and gives none.
    if (error != std::errc{} || rest != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::vector<bool>> answersOf(const json::value& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<bool> answers;
    for (const json::value& item : value.get_array()) {
        if (!item.is_bool()) {
            // One item that is not a boolean rejects the whole list, so a stage's history is read
            // in full or not at all, never with a gap in its order.
            return std::nullopt;
        }
        answers.push_back(item.get_bool());
    }
    return answers;
}

bool readRecent(const json::object& object, std::map<int, std::vector<bool>>& recent) {
    bool intact = true;
    for (const auto& member : object) {
        const auto stage = stageNumber(member.key());
        auto answers = answersOf(member.value());
        // Both the name and the list must be readable; otherwise the entry is dropped and the loop
        // goes on with the next. Two names for one number, such as "1" and "01", share an entry
        // and the later one wins.
        if (stage && answers) {
            recent[*stage] = std::move(*answers);
        } else {
            intact = false;
        }
    }
    return intact;
}

bool readStars(const json::object& object, std::map<int, int>& stars) {
    bool intact = true;
    for (const auto& member : object) {
        const auto stage = stageNumber(member.key());
        const auto count = anyInt(member.value());
        // Any int is taken as a count; only the name and the type decide whether the entry is
        // kept.
        if (stage && count) {
            stars[*stage] = *count;
        } else {
            intact = false;
        }
    }
    return intact;
}

bool readReview(const json::object& object, std::map<QString, int>& review) {
    bool intact = true;
    for (const auto& member : object) {
        if (const auto count = anyInt(member.value())) {
            // Text ids are free strings, so unlike a stage name the key cannot fail, only the
            // count can.
            review[fromUtf8(member.key())] = *count;
        } else {
            intact = false;
        }
    }
    return intact;
}

bool readIds(const json::array& array, std::set<QString>& ids) {
    bool intact = true;
    for (const json::value& item : array) {
        if (item.is_string()) {
            // A repeated id collapses in the set and does not make the text count as damaged.
            ids.insert(fromUtf8(item.get_string()));
        } else {
            intact = false;
        }
    }
    return intact;
}

}  // namespace

QString ReadingProgress::toJson() const {
    json::object recentObject;
    // The map runs by stage number, so stage 2 is written before stage 10, which sorting the names
    // as text would turn round.
    for (const auto& [stage, answers] : recent) {
        json::array array;
        for (const bool right : answers) {
            array.emplace_back(right);
        }
        // JSON names must be strings; stageNumber turns them back into numbers on reading.
        recentObject[std::to_string(stage)] = std::move(array);
    }
    json::object starsObject;
    for (const auto& [stage, count] : stars) {
        starsObject[std::to_string(stage)] = count;
    }
    json::object reviewObject;
    for (const auto& [textId, count] : review) {
        reviewObject[utf8(textId.toUtf8())] = count;
    }

    json::object object;
    // The JSON object keeps members in the order they were added, so these lines fix the order in
    // the stored text. Reordering them would make equal records differ from text stored earlier.
    object["skipped"] = skipped;
    object["unlocked"] = unlocked;
    object["recent"] = std::move(recentObject);
    object["stars"] = std::move(starsObject);
    object["points"] = points;
    object["missed"] = idsOf(missed);
    object["seen"] = idsOf(seen);
    object["review"] = std::move(reviewObject);
    const std::string text = json::serialize(object);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Loaded<ReadingProgress> ReadingProgress::fromJson(const QString& text) {
    // Kept in a named variable because utf8 gives only a view, and the bytes must last until the
    // parse is done.
    const QByteArray bytes = text.toUtf8();
    std::error_code error;
    // With an error code passed in, malformed text is reported through it and not thrown, and ends
    // as the default record just below.
    const json::value parsed = json::parse(utf8(bytes), error);
    if (error || !parsed.is_object()) {
        return {ReadingProgress{}, false};
    }
    const json::object& object = parsed.get_object();

    Loaded<ReadingProgress> loaded;
    // Both names refer into `loaded`, so filling them fills the result. Members that are missing
    // or unreadable keep the defaults already there.
    ReadingProgress& progress = loaded.value;
    bool& intact = loaded.intact;
    // A null member counts as missing; one of the wrong type keeps its
    // default too, but the text is then not intact.
    auto member = [&](json::string_view key) -> const json::value* {
        const json::value* value = object.if_contains(key);
        return value == nullptr || value->is_null() ? nullptr : value;
    };
    // Can only turn `intact` off: once one member has failed, later good ones do not turn it on
    // again.
    auto understood = [&intact](bool ok) { intact = intact && ok; };

    if (const auto* value = member("skipped")) {
        understood(value->is_bool());
        // The type is tested first because get_bool needs a boolean; anything else gives false,
        // which is also the default.
        progress.skipped = value->is_bool() && value->get_bool();
    }
    if (const auto* value = member("unlocked")) {
        // Stage 0 and negative numbers are refused and leave the default of 1, so the first stage
        // stays open.
        const auto stage = intIn(*value, 1, std::numeric_limits<int>::max());
        understood(stage.has_value());
        progress.unlocked = stage.value_or(progress.unlocked);
    }
    if (const auto* value = member("recent")) {
        // The type test comes first, so get_object is reached only for an object. When readRecent
        // answers false, the entries it could read are already in the record and stay there.
        understood(value->is_object() && readRecent(value->get_object(), progress.recent));
    }
    if (const auto* value = member("stars")) {
        understood(value->is_object() && readStars(value->get_object(), progress.stars));
    }
    if (const auto* value = member("points")) {
        // The same range that clampedPoints keeps. A value outside it is not clamped but refused:
        // -5 gives the default 0 and marks the text as not intact.
        const auto points = intIn(*value, 0, kMaxPoints);
        understood(points.has_value());
        progress.points = points.value_or(progress.points);
    }
    if (const auto* value = member("missed")) {
        // The missed and seen sets are read apart, so damage in one leaves the other whole, and an
        // id may be in both.
        understood(value->is_array() && readIds(value->get_array(), progress.missed));
    }
    if (const auto* value = member("seen")) {
        understood(value->is_array() && readIds(value->get_array(), progress.seen));
    }
    if (const auto* value = member("review")) {
        understood(value->is_object() && readReview(value->get_object(), progress.review));
    }
    return loaded;
}

}  // namespace tirvanel

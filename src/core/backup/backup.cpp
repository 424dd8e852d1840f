/*
 * Turns a Backup into JSON text and back, and counts what one holds. Reading goes from the outside
 * in: the format name, the version, the head fields, then each entry through entryOf(), which uses
 * the kind names and key rules of stored_keys. The first thing wrong throws a BackupError, and the
 * Backup is returned only once every entry has passed. Writing checks nothing, so a value that its
 * key's rule rejects is written without complaint and refused on reading. summarize() relies on
 * the checks of readBackup(), because it takes each known key's value as the kind its rule names.
 */
#include "core/backup/backup.h"

#include "core/calendar/learning_days.h"
#include "core/decoding/reading_progress.h"
#include "core/game/passage_progress.h"
#include "core/review/review_deck.h"

#include <algorithm>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <limits>
#include <set>
#include <utility>

namespace tirvanel {

namespace json = boost::json;

namespace {

using Kind = BackupError::Kind;

// The result only points into `utf8`, so the byte array must outlive it.
json::string_view view(const QByteArray& utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

// json::string copies the bytes, which lets the local byte array go at the return.
json::value jsonOf(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return json::string(view(utf8));
}

QString qs(json::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A QString argument picks the overload above as the exact match, so the string cases here do not
// call this function again.
json::value jsonOf(const StoredValue& value) {
    switch (kindOf(value)) {
        case ValueKind::string:
            return jsonOf(std::get<QString>(value));
        case ValueKind::integer:
            return std::get<qint64>(value);
        case ValueKind::boolean:
            return std::get<bool>(value);
        case ValueKind::stringList: {
            json::array items;
            for (const QString& item : std::get<QStringList>(value)) {
                items.push_back(jsonOf(item));
            }
            return items;
        }
    }
    // Reached only by a value of none of the four kinds. valueOf() accepts null for no kind, so
    // such an entry would not be read back.
    return nullptr;
}

[[noreturn]] void damaged(const QString& where) {
    throw BackupError(Kind::damaged, where);
}

// `where` is the path the error reports, not the name looked up. The reference points into
// `object` and lives only as long as the parsed document.
const json::value& member(const json::object& object, json::string_view name,
                          const QString& where) {
    const json::value* found = object.if_contains(name);
    if (found == nullptr) {
        damaged(where);
    }
    return *found;
}

QString stringMember(const json::object& object, json::string_view name, const QString& where) {
    const json::value& value = member(object, name, where);
    if (!value.is_string()) {
        damaged(where);
    }
    return qs(value.get_string());
}

// Nothing is converted: for an integer, "5" and 5.0 are both refused, as is a number too large for
// 64 signed bits. A value of the wrong JSON type breaks out of the switch to the one damaged()
// call at the end.
StoredValue valueOf(const json::value& value, ValueKind kind, const QString& where) {
    switch (kind) {
        case ValueKind::string:
            if (value.is_string()) {
                return qs(value.get_string());
            }
            break;
        case ValueKind::integer:
            if (value.is_int64()) {
                return static_cast<qint64>(value.get_int64());
            }
            break;
        case ValueKind::boolean:
            if (value.is_bool()) {
                return value.get_bool();
            }
            break;
        case ValueKind::stringList:
            if (value.is_array()) {
                QStringList list;
                for (const json::value& item : value.get_array()) {
                    if (!item.is_string()) {
                        damaged(where);
                    }
                    list.append(qs(item.get_string()));
                }
                return list;
            }
            break;
    }
    damaged(where);
}

// The order matters: the type must be known before the value can be read, and the key before an
// error can name it. Errors in the entry's shape give its position, such as values[3].type; errors
// in the value itself give the key.
Backup::Entry entryOf(const json::value& item, const QString& where) {
    if (!item.is_object()) {
        damaged(where);
    }
    const json::object& object = item.get_object();
    const QString key = stringMember(object, "key", where + u".key"_qs);
    const std::optional<ValueKind> kind =
        valueKindFromName(stringMember(object, "type", where + u".type"_qs));
    // When both are wrong, the key is the one reported.
    if (key.isEmpty() || !kind) {
        damaged(key.isEmpty() ? where + u".key"_qs : where + u".type"_qs);
    }
    StoredValue value = valueOf(member(object, "value", where + u".value"_qs), *kind, key);
    // The app's own keys must be of their kind and read in full by their
    // store; anything else is restored as it stands.
    if (!isReadableValue(key, value)) {
        // Such an entry is well formed but does not fit its key. For example "sound" with type
        // "string" and value "on" passes valueOf(), then fails here because the rule wants a
        // boolean.
        throw BackupError(Kind::badValue, key);
    }
    return {key, std::move(value)};
}

// The pointer goes into `backup.values` and is valid until that vector changes; nullptr means the
// key is absent.
const StoredValue* find(const Backup& backup, QStringView key) {
    for (const Backup::Entry& entry : backup.values) {
        if (entry.key == key) {
            return &entry.value;
        }
    }
    return nullptr;
}

}  // namespace

BackupError::BackupError(Kind kind, QString detail)
    : std::runtime_error([&] {
          // The base class is built before the members, so `detail` is still whole here and is
          // moved into detail_ only afterwards.
          switch (kind) {
              case Kind::unreadable:
                  return std::string("cannot read the file: ") + detail.toStdString();
              case Kind::notBackup:
                  return std::string("not a Tirvanel backup");
              case Kind::newerFormat:
                  return std::string("made by a newer version of Tirvanel (format version ") +
                         detail.toStdString() + ")";
              case Kind::damaged:
                  return std::string("damaged backup: ") + detail.toStdString() +
                         " is missing or wrong";
              case Kind::badValue:
                  return std::string("the stored value \"") + detail.toStdString() +
                         "\" cannot be read";
          }
          return std::string();
      }()),
      kind_(kind),
      detail_(std::move(detail)) {}

QString backupFormatName() {
    return QString::fromLatin1(Backup::kFormat) + u'/' + QString::number(Backup::kVersion);
}

QByteArray writeBackup(const Backup& backup) {
    // One value a line, so that the file can be read and compared by eye.
    json::object head;
    head["format"] = Backup::kFormat;
    head["version"] = Backup::kVersion;
    // Converted to UTC first, so the text does not depend on the time zone of the device.
    head["savedAt"] = jsonOf(backup.savedAt.toUTC().toString(Qt::ISODateWithMs));
    head["appVersion"] = jsonOf(backup.appVersion);
    std::string text = json::serialize(head);
    text.pop_back();  // the closing brace: "values" follows
    text += ",\n\"values\":[";
    bool first = true;
    for (const Backup::Entry& entry : backup.values) {
        json::object item;
        item["key"] = jsonOf(entry.key);
        item["type"] = jsonOf(valueKindName(kindOf(entry.value)));
        item["value"] = jsonOf(entry.value);
        // The comma goes before each entry but the first, since JSON allows none after the last.
        // With no entries the array closes as "[", a line break and "]", which still parses.
        text += first ? "\n" : ",\n";
        // Line breaks inside a value are escaped here, so an entry cannot spill onto a second
        // line.
        text += json::serialize(item);
        first = false;
    }
    text += "\n]}\n";
    return QByteArray::fromStdString(text);
}

Backup readBackup(const QByteArray& bytes) {
    json::error_code error;
    // With an error code, bad syntax is reported in `error` instead of by a Boost exception, so it
    // can become notBackup.
    const json::value document = json::parse(view(bytes), error);
    if (error || !document.is_object()) {
        throw BackupError(Kind::notBackup, {});
    }
    const json::object& object = document.get_object();
    // Looked up without member(), because a missing or different format name means some other
    // file, not a damaged backup.
    const json::value* format = object.if_contains("format");
    if (format == nullptr || !format->is_string() || format->get_string() != Backup::kFormat) {
        throw BackupError(Kind::notBackup, {});
    }
    const json::value& version = member(object, "version", u"version"_qs);
    if (!version.is_int64() || version.get_int64() < 1) {
        damaged(u"version"_qs);
    }
    // Tested before the remaining fields are read, since a later format may have changed them and
    // would otherwise be called damaged. With kVersion 1, a version of 0 is damaged, 1 is read on
    // and 2 is newerFormat.
    if (version.get_int64() > Backup::kVersion) {
        throw BackupError(Kind::newerFormat, QString::number(version.get_int64()));
    }

    Backup backup;
    backup.savedAt =
        QDateTime::fromString(stringMember(object, "savedAt", u"savedAt"_qs), Qt::ISODateWithMs);
    if (!backup.savedAt.isValid()) {
        damaged(u"savedAt"_qs);
    }
    // A time with an offset is brought to the UTC that Backup promises: 12:00 at +02:00 becomes
    // 10:00.
    backup.savedAt = backup.savedAt.toUTC();
    backup.appVersion = stringMember(object, "appVersion", u"appVersion"_qs);
    const json::value& values = member(object, "values", u"values"_qs);
    if (!values.is_array()) {
        damaged(u"values"_qs);
    }
    std::set<QString> seen;
    for (std::size_t i = 0; i < values.get_array().size(); ++i) {
        const QString where = u"values[%1]"_qs.arg(i);
        Backup::Entry entry = entryOf(values.get_array()[i], where);
        // A repeated key is refused rather than letting one of its values win. This must come
        // before the move below, which empties entry.key.
        if (!seen.insert(entry.key).second) {
            damaged(where + u".key"_qs);
        }
        backup.values.push_back(std::move(entry));
    }
    // The file may list its entries in any order; sorting restores the order Backup promises. No
    // two keys are equal here, so the result is the same whatever the file's order.
    std::sort(backup.values.begin(), backup.values.end(),
              [](const auto& a, const auto& b) { return a.key < b.key; });
    return backup;
}

// A key that is absent leaves its count at 0. std::get throws std::bad_variant_access on a value
// of another kind, so a Backup not made by readBackup() must already hold the right kinds.
BackupSummary summarize(const Backup& backup) {
    BackupSummary summary;
    if (const StoredValue* days = find(backup, u"learningDays")) {
        summary.learningDays =
            static_cast<int>(learningDaysFromStored(std::get<QStringList>(*days)).value.size());
    }
    qint64 points = 0;
    if (const StoredValue* progress = find(backup, u"passageProgress")) {
        const ProgressMap map = readProgressMap(std::get<QString>(*progress)).value;
        for (const auto& entry : map) {
            // One star is enough for a passage to count as finished.
            summary.passagesFinished += entry.second.stars >= 1 ? 1 : 0;
        }
        points += passagePoints(map);
    }
    if (const StoredValue* reading = find(backup, u"readingProgress")) {
        points += ReadingProgress::fromJson(std::get<QString>(*reading)).value.points;
    }
    // The sum is kept in 64 bits and capped before it is narrowed: 2,000,000,000 and 500,000,000
    // points show as 2,147,483,647 instead of overflowing an int.
    summary.points = static_cast<int>(std::min<qint64>(points, std::numeric_limits<int>::max()));
    if (const StoredValue* review = find(backup, u"reviewCards")) {
        summary.reviewCards =
            static_cast<int>(readReviewDeck(std::get<QString>(*review)).value.cards.size());
    }
    return summary;
}

}  // namespace tirvanel

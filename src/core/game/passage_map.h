#pragma once

#include "core/content/ordered_map.h"

#include <QString>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>
#include <utility>

namespace tirvanel {

// Per-passage records (coverage, progress) in the order they were first
// stored: the stored document is written back in that order.
template <class Record>
using ByPassage = OrderedMap<Record>;

// What reading a stored per-passage document gives: the records that could be
// read, whether all of the text was understood (when not, the raw text is to
// be kept aside before the first write), and whether some ids had the old
// form, so that the map is to be written back once under the new ids.
template <class Record>
struct LoadedByPassage {
    ByPassage<Record> value;
    bool intact = true;
    bool renamed = false;
};

// "p03" (the first text's passages, named before there were several texts)
// becomes "bereishis-5752/03"; every other id is returned unchanged.
QString migratePassageId(const QString& id);

namespace detail {
// The stored text as a JSON object, or none when it is not JSON or not an object.
std::optional<boost::json::object> storedObject(const QString& text);
QString memberName(const boost::json::key_value_pair& member);
QString serializedObject(const boost::json::object& object);
}  // namespace detail

// Reads the stored document (none: nothing stored, an empty map). `read`
// takes one member's value and gives the record or none when it cannot be
// read; such a record is skipped and the rest kept. Members whose ids migrate
// to the same id: the later value wins, in the earlier one's place.
template <class Record, class Read>
LoadedByPassage<Record> readByPassage(const std::optional<QString>& stored, Read read) {
    LoadedByPassage<Record> loaded;
    if (!stored) {
        return loaded;
    }
    const std::optional<boost::json::object> document = detail::storedObject(*stored);
    if (!document) {
        loaded.intact = false;
        return loaded;
    }
    loaded.value.reserve(document->size());
    for (const boost::json::key_value_pair& member : *document) {
        const QString name = detail::memberName(member);
        QString id = migratePassageId(name);
        loaded.renamed = loaded.renamed || id != name;
        std::optional<Record> record = read(member.value());
        if (!record) {
            loaded.intact = false;
            continue;
        }
        loaded.value.insert(std::move(id), std::move(*record));
    }
    return loaded;
}

// The whole map as the stored document: one member per passage, in the map's
// order, each value written by `write`.
template <class Record, class Write>
QString writeByPassage(const ByPassage<Record>& map, Write write) {
    boost::json::object document;
    document.reserve(map.size());
    for (const auto& [id, record] : map) {
        const QByteArray name = id.toUtf8();
        document.emplace(std::string_view(name.constData(), static_cast<std::size_t>(name.size())),
                         write(record));
    }
    return detail::serializedObject(document);
}

// A copy of `map` in which `id` maps to `record` (in its old place when it
// had one, else last).
template <class Record>
ByPassage<Record> withRecord(const ByPassage<Record>& map, const QString& id, Record record) {
    ByPassage<Record> copy = map;
    copy.insert(id, std::move(record));
    return copy;
}

}  // namespace tirvanel

/*
 * Helpers shared by the passage tests: they make records readable in failure messages, turn maps
 * by passage into plain vectors and back, and parse stored text into JSON values. The vectors keep
 * the map's iteration order, so comparing them checks the order of the passages as well as their
 * records.
 */
#pragma once

#include "../strings/qstring_printer.h"

#include "core/game/passage_coverage.h"
#include "core/game/passage_map.h"
#include "core/game/passage_progress.h"

#include <QString>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <ostream>
#include <utility>
#include <vector>

namespace tirvanel {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
inline void PrintTo(const PassageProgress& p, std::ostream* out) {
    *out << "{best " << p.bestScore << ", stars " << p.stars << ", plays " << p.plays << ", points "
         << p.points << '}';
}

inline void PrintTo(const PassageCoverage& c, std::ostream* out) {
    *out << "{asked";
    for (const QString& key : c.asked) {
        *out << ' ' << key.toStdString();
    }
    *out << "; missed";
    for (const QString& key : c.missed) {
        *out << ' ' << key.toStdString();
    }
    *out << '}';
}

// A map's entries in order, to compare whole maps in one check.
template <class Record>
std::vector<std::pair<QString, Record>> entriesOf(const ByPassage<Record>& map) {
    return {map.begin(), map.end()};
}

template <class Record>
ByPassage<Record> mapOf(std::vector<std::pair<QString, Record>> entries) {
    ByPassage<Record> map;
    // Entries are inserted in the order given, which lets a test choose the order of the map.
    for (auto& [id, record] : entries) {
        map.insert(id, record);
    }
    return map;
}

// Stored documents compared as JSON, member order included.
inline boost::json::value jsonOf(const QString& text) {
    return boost::json::parse(text.toStdString());
}

}  // namespace tirvanel

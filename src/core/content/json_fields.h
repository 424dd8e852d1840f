#pragma once

// Reading helpers shared by the content readers. Each takes the JSON path of
// what it reads and throws ContentError with that path when the value does
// not have the required type. "Present" means neither missing nor null.

#include "core/content/json_path.h"

#include <QString>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/string.hpp>
#include <boost/json/value.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tirvanel::detail {

[[noreturn]] void fail(const JsonPath& at, const char* message);

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The value itself, of the stated type.
const boost::json::object& expectObject(const boost::json::value& value, const JsonPath& at);
const boost::json::array& expectArray(const boost::json::value& value, const JsonPath& at);
const boost::json::string& expectJsonString(const boost::json::value& value, const JsonPath& at);
inline QString expectString(const boost::json::value& value, const JsonPath& at) {
    const boost::json::string& text = expectJsonString(value, at);
    return toQString({text.data(), text.size()});
}
bool expectBool(const boost::json::value& value, const JsonPath& at);
// A JSON integer that fits an int (1.0 is not an integer).
int expectInt(const boost::json::value& value, const JsonPath& at);
// Why `value` is not an int, or nullptr when it is one; sets `out` when it is.
const char* intProblem(const boost::json::value& value, int& out) noexcept;

// The value of `key`, or nullptr when it is missing or null.
inline const boost::json::value* present(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    return value != nullptr && !value->is_null() ? value : nullptr;
}
// The value of `key`; fails when the key is missing (a null value is returned
// and then fails its type check).
const boost::json::value& required(const boost::json::object& object, std::string_view key,
                                   const JsonPath& at);

// Keys of an object `at`.
inline QString requiredString(const boost::json::object& object, std::string_view key,
                              const JsonPath& at) {
    return expectString(required(object, key, at), at.key(key));
}
inline int requiredInt(const boost::json::object& object, std::string_view key,
                       const JsonPath& at) {
    return expectInt(required(object, key, at), at.key(key));
}
QString optionalString(const boost::json::object& object, std::string_view key, const JsonPath& at,
                       const QString& fallback = QString());
std::optional<QString> optionalText(const boost::json::object& object, std::string_view key,
                                    const JsonPath& at);
bool optionalBool(const boost::json::object& object, std::string_view key, const JsonPath& at,
                  bool fallback);
// Keys that are not kept but must have their type when present.
void checkString(const boost::json::object& object, std::string_view key, const JsonPath& at);
void checkBool(const boost::json::object& object, std::string_view key, const JsonPath& at);

template <class Read>
using ReadResult = std::invoke_result_t<Read, const boost::json::value&, const JsonPath&>;

// Every element of `array` read with `read(element, path)`.
template <class Read>
std::vector<ReadResult<Read>> readEach(const boost::json::array& array, const JsonPath& at,
                                       Read read) {
    std::vector<ReadResult<Read>> result;
    result.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        result.push_back(read(array[i], at.index(i)));
    }
    return result;
}
template <class Read>
std::vector<ReadResult<Read>> requiredList(const boost::json::object& object, std::string_view key,
                                           const JsonPath& at, Read read) {
    const JsonPath here = at.key(key);
    return readEach(expectArray(required(object, key, at), here), here, read);
}
template <class Read>
std::vector<ReadResult<Read>> optionalList(const boost::json::object& object, std::string_view key,
                                           const JsonPath& at, Read read) {
    const JsonPath here = at.key(key);
    if (const boost::json::value* value = present(object, key)) {
        return readEach(expectArray(*value, here), here, read);
    }
    return {};
}

inline QString readString(const boost::json::value& value, const JsonPath& at) {
    return expectString(value, at);
}

}  // namespace tirvanel::detail

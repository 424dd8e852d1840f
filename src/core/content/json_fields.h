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

// While one exists, equal short strings read on this thread in a PooledReads
// scope share one copy: a bundle repeats parts of speech, origins, sense ids,
// lemmas, word positions and glosses tens of thousands of times, and each
// copy of a few characters costs several times its text in the heap. Texts
// that are seldom repeated (ids, spellings, keys) are read outside such a
// scope: looking them up would cost time for nothing.
class StringPool {
public:
    StringPool();  // the pool of this thread until destroyed
    ~StringPool();
    StringPool(const StringPool&) = delete;
    StringPool& operator=(const StringPool&) = delete;

    static constexpr std::size_t maxBytes = 48;  // longer texts are seldom repeated
    static StringPool* current();
    bool pooling() const { return on_; }
    // `utf8` is valid UTF-8 (as the parser leaves it) of 1 to maxBytes bytes.
    QString intern(std::string_view utf8);
    // Forgets the strings it holds (they stay valid), so that it does not grow
    // past what is repeated near each other.
    void clear();

private:
    friend class PooledReads;
    void grow();

    bool on_ = false;  // inside a PooledReads scope

    // Open addressing on the UTF-16 text; a null string is an empty slot.
    std::vector<QString> slots_;
    std::size_t count_ = 0;
    StringPool* previous_;
};

// Strings read while it lives go through the thread's pool, if there is one.
class PooledReads {
public:
    PooledReads() : pool_(StringPool::current()), was_(pool_ != nullptr && pool_->on_) {
        if (pool_ != nullptr) {
            pool_->on_ = true;
        }
    }
    ~PooledReads() {
        if (pool_ != nullptr) {
            pool_->on_ = was_;
        }
    }
    PooledReads(const PooledReads&) = delete;
    PooledReads& operator=(const PooledReads&) = delete;

private:
    StringPool* pool_;
    bool was_;
};

inline QString toQString(std::string_view utf8) {
    // An initial byte order mark is left to Qt's own decoding.
    if (!utf8.empty() && utf8.size() <= StringPool::maxBytes && utf8.front() != '\xEF') {
        if (StringPool* pool = StringPool::current(); pool != nullptr && pool->pooling()) {
            return pool->intern(utf8);
        }
    }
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
// requiredString, through the thread's pool.
inline QString pooledString(const boost::json::object& object, std::string_view key,
                            const JsonPath& at) {
    const PooledReads pooled;
    return requiredString(object, key, at);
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

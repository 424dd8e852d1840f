/*
 * Implements the typed access to JSON values and the string pool behind it. The expect functions
 * check a value's type and either return its content or throw through fail; required and the
 * optional functions look a key up first and settle what a missing or null value means. Text
 * passes through toQString, which asks the thread's current StringPool for a shared copy while a
 * PooledReads scope is open. The pool is a hash table with linear probing that relies on a
 * power-of-two size and on at least half of its slots being empty.
 */
#include "core/content/json_fields.h"

#include "core/content/content_error.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tirvanel::detail {

namespace json = boost::json;

namespace {
// One pointer per thread, so pools on different threads never meet and need no lock.
thread_local StringPool* currentPool = nullptr;
}

// Pools on a thread form a stack through previous_. They must be destroyed in the reverse order of
// their creation, on the same thread, or currentPool would point to a pool that is gone.
StringPool::StringPool() : previous_(currentPool) {
    currentPool = this;
}

StringPool::~StringPool() {
    currentPool = previous_;
}

StringPool* StringPool::current() {
    return currentPool;
}

namespace {

// Hashes the UTF-16 units rather than the UTF-8 bytes, so that grow() can place a stored string
// again from its own text.
std::size_t hashOf(const char16_t* text, std::size_t size) {
    std::size_t hash = 14695981039346656037ULL;  // FNV-1a
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ text[i]) * 1099511628211ULL;
    }
    // The table takes the low bits, which a product leaves poorly mixed.
    hash ^= hash >> 32;
    hash *= 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

// Decodes valid UTF-8 into `out` (room for one unit per byte); the count of
// units written.
std::size_t decodeUtf8(std::string_view utf8, char16_t* out) {
    std::size_t n = 0;
    // The mask undoes sign extension where char is signed: the byte 0xD7 would otherwise widen to
    // 0xFFFFFFD7 and fail every lead-byte test below.
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(utf8[i]) & 0xFFU; };
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t lead = byte(i);
        char32_t point = lead;
        if (lead < 0x80) {
            i += 1;
        } else if (lead < 0xE0) {
            // For example, the bytes D7 90 give (0x17 << 6) | 0x10 = 0x5D0, the letter alef.
            point = ((lead & 0x1F) << 6) | (byte(i + 1) & 0x3F);
            i += 2;
        } else if (lead < 0xF0) {
            point = ((lead & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
            i += 3;
        } else {
            point = ((lead & 0x07) << 18) | ((byte(i + 1) & 0x3F) << 12) |
                    ((byte(i + 2) & 0x3F) << 6) | (byte(i + 3) & 0x3F);
            i += 4;
        }
        // Points above the 16-bit range become a surrogate pair: 0x1F600 leaves 0xF600, which
        // splits into 0xD83D and 0xDE00. Four bytes thus give two units, and no sequence gives
        // more units than it has bytes.
        if (point >= 0x10000) {
            out[n++] = static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out[n++] = static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            out[n++] = static_cast<char16_t>(point);
        }
    }
    return n;
}

}  // namespace

QString StringPool::intern(std::string_view utf8) {
    // Large enough only because the caller keeps to maxBytes; the length is not checked again
    // here.
    char16_t text[maxBytes];
    const std::size_t size = decodeUtf8(utf8, text);
    // Growing before the search keeps the table at most half full, which guarantees the loop below
    // an empty slot to stop at. The first call finds no slots and makes 1024; with 512 strings
    // held, the next call doubles them.
    if ((count_ + 1) * 2 > slots_.size()) {
        grow();
    }
    const std::size_t mask = slots_.size() - 1;
    const QStringView view(text, static_cast<qsizetype>(size));
    // Walks on from the hashed slot, wrapping at the end, until it meets the same text or an empty
    // slot. The full text is compared, since different strings can share a slot.
    for (std::size_t i = hashOf(text, size) & mask;; i = (i + 1) & mask) {
        QString& slot = slots_[i];
        if (slot.isNull()) {
            slot = view.toString();
            ++count_;
            return slot;
        }
        if (QStringView(slot) == view) {
            return slot;
        }
    }
}

void StringPool::grow() {
    std::vector<QString> old =
        std::exchange(slots_, std::vector<QString>(std::max<std::size_t>(1024, slots_.size() * 2)));
    const std::size_t mask = slots_.size() - 1;
    for (QString& text : old) {
        if (text.isNull()) {
            continue;
        }
        const auto* units = reinterpret_cast<const char16_t*>(text.constData());
        std::size_t i = hashOf(units, static_cast<std::size_t>(text.size())) & mask;
        // The old strings are all distinct, so finding an empty slot is enough and no text is
        // compared. count_ stays the same.
        while (!slots_[i].isNull()) {
            i = (i + 1) & mask;
        }
        slots_[i] = std::move(text);
    }
}

void StringPool::clear() {
    slots_.clear();
    slots_.shrink_to_fit();
    // Must be reset along with the slots, since intern() decides from both when to grow; the next
    // call then allocates a new table.
    count_ = 0;
}

void fail(const JsonPath& at, const char* message) {
    // The path becomes text only here, when a read has failed.
    throw ContentError(at.toString(), QString::fromLatin1(message));
}

const json::object& expectObject(const json::value& value, const JsonPath& at) {
    if (const json::object* object = value.if_object()) [[likely]] {
        return *object;
    }
    fail(at, "expected an object");
}

const json::array& expectArray(const json::value& value, const JsonPath& at) {
    if (const json::array* array = value.if_array()) [[likely]] {
        return *array;
    }
    fail(at, "expected an array");
}

const json::string& expectJsonString(const json::value& value, const JsonPath& at) {
    if (const json::string* text = value.if_string()) [[likely]] {
        return *text;
    }
    fail(at, "expected a string");
}

bool expectBool(const json::value& value, const JsonPath& at) {
    if (const bool* flag = value.if_bool()) [[likely]] {
        return *flag;
    }
    fail(at, "expected a boolean");
}

// Returns the problem instead of throwing, so a caller can choose what to do with it; `out` is
// left untouched on failure.
const char* intProblem(const json::value& value, int& out) noexcept {
    if (const std::int64_t* number = value.if_int64()) [[likely]] {
        // Checked before the cast, which would otherwise change the value: 2147483647 passes,
        // 2147483648 is out of range.
        if (*number < std::numeric_limits<int>::min() ||
            *number > std::numeric_limits<int>::max()) {
            return "integer out of range";
        }
        out = static_cast<int>(*number);
        return nullptr;
    }
    // The parser keeps only integers above the int64 range as uint64.
    return value.is_uint64() ? "integer out of range" : "expected an integer";
}

int expectInt(const json::value& value, const JsonPath& at) {
    int result = 0;
    if (const char* problem = intProblem(value, result)) [[unlikely]] {
        fail(at, problem);
    }
    return result;
}

const json::value& required(const json::object& object, std::string_view key, const JsonPath& at) {
    if (const json::value* value = object.if_contains(key)) [[likely]] {
        return *value;
    }
    // The path names the missing key itself, not just the object that lacks it.
    fail(at.key(key), "missing required key");
}

QString optionalString(const json::object& object, std::string_view key, const JsonPath& at,
                       const QString& fallback) {
    // Only a missing or null value takes the fallback; an empty string is returned as it is.
    if (const json::value* value = present(object, key)) {
        return expectString(*value, at.key(key));
    }
    return fallback;
}

std::optional<QString> optionalText(const json::object& object, std::string_view key,
                                    const JsonPath& at) {
    if (const json::value* value = present(object, key)) {
        return expectString(*value, at.key(key));
    }
    // Keeps "not given" apart from an empty string, which optionalString with its default fallback
    // does not.
    return std::nullopt;
}

bool optionalBool(const json::object& object, std::string_view key, const JsonPath& at,
                  bool fallback) {
    if (const json::value* value = present(object, key)) {
        return expectBool(*value, at.key(key));
    }
    return fallback;
}

void checkString(const json::object& object, std::string_view key, const JsonPath& at) {
    if (const json::value* value = present(object, key)) {
        // Called only for its type check; the text is not converted to a QString.
        expectJsonString(*value, at.key(key));
    }
}

void checkBool(const json::object& object, std::string_view key, const JsonPath& at) {
    if (const json::value* value = present(object, key)) {
        expectBool(*value, at.key(key));
    }
}

}  // namespace tirvanel::detail

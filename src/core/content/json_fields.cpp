#include "core/content/json_fields.h"

#include "core/content/content_error.h"

#include <limits>

namespace tirvanel::detail {

namespace json = boost::json;

void fail(const JsonPath& at, const char* message) {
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

const char* intProblem(const json::value& value, int& out) noexcept {
    if (const std::int64_t* number = value.if_int64()) [[likely]] {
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
    fail(at.key(key), "missing required key");
}

QString optionalString(const json::object& object, std::string_view key, const JsonPath& at,
                       const QString& fallback) {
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
        expectJsonString(*value, at.key(key));
    }
}

void checkBool(const json::object& object, std::string_view key, const JsonPath& at) {
    if (const json::value* value = present(object, key)) {
        expectBool(*value, at.key(key));
    }
}

}  // namespace tirvanel::detail

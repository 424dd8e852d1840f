#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tirvanel::detail {

// Where a reader is in the document, as a chain of steps on the call stack.
// Taking a step costs a few stores; the text of the path is built only when a
// read fails. A step refers to its parent and to the key's characters, so it
// must not outlive either (pass steps down, never store them).
class JsonPath {
public:
    JsonPath() = default;  // the document's root

    // A named key of a record: ".name".
    JsonPath key(std::string_view name) const noexcept { return {this, Kind::key, name, 0}; }
    // A list element: "[i]".
    JsonPath index(std::size_t i) const noexcept { return {this, Kind::index, {}, i}; }
    // A key of a map read from the document: "["key"]", quoted as JSON.
    JsonPath mapKey(std::string_view key) const noexcept { return {this, Kind::mapKey, key, 0}; }

    // "texts[0].sections[1].label"; "(root)" for the root itself.
    QString toString() const;

private:
    enum class Kind : std::uint8_t { root, key, index, mapKey };

    JsonPath(const JsonPath* parent, Kind kind, std::string_view text, std::size_t index) noexcept
        : parent_(parent), kind_(kind), text_(text), index_(index) {}

    const JsonPath* parent_ = nullptr;
    Kind kind_ = Kind::root;
    std::string_view text_;
    std::size_t index_ = 0;
};

}  // namespace tirvanel::detail

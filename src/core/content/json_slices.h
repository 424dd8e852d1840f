#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tirvanel::detail {

// Where the members of a JSON object, or the elements of an array, lie in the
// text. Only the structure between the values is checked here (brackets,
// colons, commas, whitespace); each value's own text is left to a real parse.
// A large document can then be parsed one piece at a time, so that its whole
// tree never exists at once.
//
// The functions decline (none) when the text is not plainly well formed at
// their level: the caller then parses the whole document, which says what is
// wrong.

struct JsonMember {
    std::string_view key;      // the characters between the quotes, escapes not undone
    std::string_view keyText;  // the key as written, quotes included
    std::string_view value;
    bool escaped = false;  // the key holds an escape, so `key` is not its text
};

// `text` is one object, `{` to `}`, with no whitespace around it.
std::optional<std::vector<JsonMember>> objectMembers(std::string_view text);
// `text` is one array, `[` to `]`, with no whitespace around it.
std::optional<std::vector<std::string_view>> arrayElements(std::string_view text);
// The text without JSON whitespace at either end.
std::string_view trimJson(std::string_view text);

}  // namespace tirvanel::detail

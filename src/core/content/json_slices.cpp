/*
 * Finds where the members of an object or the elements of an array lie in JSON text, without
 * building any values. Both entry points drive one Scanner whose position only moves forward: they
 * take the opening bracket, then repeatedly note a start, skip a value, slice it, and take a comma
 * or the closing bracket. The slices are views into the caller's text, so that text must outlive
 * the results. A mismatch at this level ends the scan with nullopt and drops the slices gathered
 * so far.
 */
#include "core/content/json_slices.h"

namespace tirvanel::detail {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Reads over what the scanner walks; `pos` is the next byte.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    // Does no bounds check: call it only when atEnd() is false.
    char peek() const { return text_[pos_]; }
    std::size_t pos() const { return pos_; }
    void skipSpace() {
        while (!atEnd() && isSpace(peek())) {
            ++pos_;
        }
    }
    // Moves only on a match, so after a failed take the caller can try another character at the
    // same place.
    bool take(char c) {
        if (atEnd() || peek() != c) {
            return false;
        }
        ++pos_;
        return true;
    }
    // A string from its opening quote; false when it does not end. Sets
    // `escaped` when it holds a backslash. (A plain loop: most strings are a
    // few bytes, shorter than a library search pays off.)
    bool skipString(bool& escaped) {
        const std::size_t size = text_.size();
        // Starts at `pos_ + 1` because the caller has already seen the opening quote at `pos_`.
        for (std::size_t i = pos_ + 1; i < size;) {
            const char c = text_[i];
            if (c == '"') {
                pos_ = i + 1;
                return true;
            }
            if (c == '\\') {
                escaped = true;
                // The byte after a backslash is stepped over with it, so an escaped quote does not
                // end the string. When the backslash is the last byte, `i` passes `size`, the loop
                // ends and the string counts as unfinished.
                i += 2;
            } else {
                ++i;
            }
        }
        return false;
    }
    // One value of any kind; its inside is not checked beyond matching
    // brackets outside strings.
    bool skipValue() {
        if (atEnd()) {
            return false;
        }
        bool escaped = false;
        const char first = peek();
        if (first == '"') {
            return skipString(escaped);
        }
        if (first == '{' || first == '[') {
            // One counter serves both kinds of bracket, so `[1}` passes here and is left for the
            // parse. For `{"a":[1]}` it runs 1, 2, 1, 0. The first byte is an opening bracket and
            // zero returns at once, so the decrement never wraps below zero.
            std::size_t depth = 0;
            const std::size_t size = text_.size();
            for (std::size_t i = pos_; i < size;) {
                switch (text_[i++]) {
                    case '"':
                        while (i < size && text_[i] != '"') {
                            i += text_[i] == '\\' ? 2 : 1;
                        }
                        ++i;  // the closing quote (past the end when there is none)
                        break;
                    case '{':
                    case '[':
                        ++depth;
                        break;
                    case '}':
                    case ']':
                        if (--depth == 0) {
                            // `i` was already advanced by the switch, so it stands just past the
                            // closing bracket.
                            pos_ = i;
                            return true;
                        }
                        break;
                    default:
                        break;
                }
            }
            return false;
        }
        // A number or literal runs up to the next delimiter or space; its spelling is not looked
        // at.
        const std::size_t start = pos_;
        while (!atEnd()) {
            const char c = peek();
            if (c == ',' || c == '}' || c == ']' || c == ':' || c == '"' || c == '{' || c == '[' ||
                isSpace(c)) {
                break;
            }
            ++pos_;
        }
        // An empty run means no value stood here, as in `{"a":,}`.
        return pos_ > start;
    }
    std::string_view slice(std::size_t from) const { return text_.substr(from, pos_ - from); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string_view trimJson(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::vector<JsonMember>> objectMembers(std::string_view text) {
    Scanner scan(text);
    if (!scan.take('{')) {
        return std::nullopt;
    }
    std::vector<JsonMember> members;
    scan.skipSpace();
    if (scan.take('}')) {
        // Anything after the closing brace, even a space, declines, hence the rule that the text
        // comes trimmed.
        return scan.atEnd() ? std::optional(std::move(members)) : std::nullopt;
    }
    while (true) {
        scan.skipSpace();
        // Also catches a trailing comma: in `{"a":1,}` the byte after the comma is `}`, not a
        // quote.
        if (scan.atEnd() || scan.peek() != '"') {
            return std::nullopt;
        }
        const std::size_t keyStart = scan.pos();
        bool escaped = false;
        if (!scan.skipString(escaped)) {
            return std::nullopt;
        }
        const std::string_view keyText = scan.slice(keyStart);
        scan.skipSpace();
        if (!scan.take(':')) {
            return std::nullopt;
        }
        scan.skipSpace();
        const std::size_t valueStart = scan.pos();
        if (!scan.skipValue()) {
            return std::nullopt;
        }
        // skipString succeeded, so keyText holds at least its two quotes and the subtraction
        // cannot wrap: `"id"` has 4 bytes and gives a key of 2, `""` gives an empty key.
        members.push_back(
            {keyText.substr(1, keyText.size() - 2), keyText, scan.slice(valueStart), escaped});
        scan.skipSpace();
        if (scan.take('}')) {
            break;
        }
        if (!scan.take(',')) {
            return std::nullopt;
        }
    }
    return scan.atEnd() ? std::optional(std::move(members)) : std::nullopt;
}

std::optional<std::vector<std::string_view>> arrayElements(std::string_view text) {
    Scanner scan(text);
    if (!scan.take('[')) {
        return std::nullopt;
    }
    std::vector<std::string_view> elements;
    scan.skipSpace();
    // An empty array needs its own test, since skipValue fails on `]`. That same failure makes
    // `[1,]` decline inside the loop.
    if (scan.take(']')) {
        return scan.atEnd() ? std::optional(std::move(elements)) : std::nullopt;
    }
    while (true) {
        scan.skipSpace();
        const std::size_t valueStart = scan.pos();
        if (!scan.skipValue()) {
            return std::nullopt;
        }
        elements.push_back(scan.slice(valueStart));
        scan.skipSpace();
        if (scan.take(']')) {
            break;
        }
        if (!scan.take(',')) {
            return std::nullopt;
        }
    }
    return scan.atEnd() ? std::optional(std::move(elements)) : std::nullopt;
}

}  // namespace tirvanel::detail

/*
 * Reads a two-language text from JSON, picks which language to show, and hashes the pair in line
 * with its equality. The JSON entry points all end in readLocalized and differ in what they make
 * of a missing key or null.
 */
#include "core/content/localized.h"

#include "core/content/json_fields.h"
#include "core/content/record_readers.h"

#include <boost/json/value.hpp>

namespace tirvanel {

Localized Localized::fromJson(const boost::json::value& value) {
    return detail::readLocalized(value, detail::JsonPath());
}

std::optional<QString> Localized::of(AppLang lang) const {
    if (lang == AppLang::en) {
        return en ? en : he;
    }
    return he ? he : en;
}

QString Localized::toString() const {
    if (he) {
        return *he;
    }
    return en.value_or(QString());
}

namespace {

// An absent text hashes differently from an empty one, as equality tells them apart.
size_t hashText(const std::optional<QString>& text, size_t seed) noexcept {
    return text ? qHash(*text, seed) : seed ^ 0x9e3779b97f4a7c15ULL;
}

}  // namespace

size_t qHash(const Localized& value, size_t seed) noexcept {
    // The hash of `he` seeds that of `en`, so the order counts and swapping the two texts
    // generally changes the result.
    return hashText(value.en, hashText(value.he, seed));
}

namespace detail {

Localized readLocalized(const boost::json::value& value, const JsonPath& at) {
    if (value.is_null()) {
        return {};
    }
    const boost::json::object& object = expectObject(value, at);
    const PooledReads pooled;  // glosses repeat across entries
    return Localized{.he = optionalText(object, "he", at), .en = optionalText(object, "en", at)};
}

// Only a missing key is handled here; a null value goes on to readLocalized, which turns it into
// the empty pair.
Localized localizedField(const boost::json::object& object, std::string_view key,
                         const JsonPath& at) {
    const boost::json::value* value = object.if_contains(key);
    return value == nullptr ? Localized() : readLocalized(*value, at.key(key));
}

std::optional<Localized> optionalLocalized(const boost::json::object& object, std::string_view key,
                                           const JsonPath& at) {
    // A missing key and null both skip this branch and give none, while `{}` gives a Localized
    // with neither text.
    if (const boost::json::value* value = present(object, key)) {
        return readLocalized(*value, at.key(key));
    }
    return std::nullopt;
}

}  // namespace detail
}  // namespace tirvanel

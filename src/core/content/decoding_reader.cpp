// Reading the material of the reading practice, key by key in the order of
// the format's tables.

#include "core/content/decoding_content.h"
#include "core/content/json_fields.h"
#include "core/content/record_readers.h"

namespace tirvanel {
namespace detail {
namespace {

namespace json = boost::json;

Distractor readDistractor(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    Distractor distractor;
    distractor.pointed = requiredString(object, "pointed", at);
    distractor.translit = requiredString(object, "translit", at);
    // Only the type is checked: a focus that names no key of "vowels" is accepted.
    distractor.focus = requiredString(object, "focus", at);
    return distractor;
}

// "group" and "kind" may hold anything; only this exact string counts.
bool isString(const json::value* value, std::string_view text) {
    return value != nullptr && value->is_string() && value->get_string() == text;
}

}  // namespace

VowelRule readVowelRule(const QString& key, const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    VowelRule rule;
    rule.key = key;
    // The whole rule object is passed, since the name's languages are keys of the rule itself
    // rather than of a nested object.
    rule.name = readLocalized(value, at);
    rule.nikud = localizedField(object, "nikud", at);
    rule.sound = optionalString(object, "sound", at);
    rule.example = optionalString(object, "example", at);
    // The key stands in when "glyph" is missing or null; an empty string in the document is kept
    // as it is.
    rule.glyph = optionalString(object, "glyph", at, key);
    // if_contains is enough here because isString accepts null and other types and gives false for
    // them, so this key cannot fail the read.
    rule.lk = isString(object.if_contains("group"), "lk");
    rule.from = optionalText(object, "from", at);
    rule.consonant = isString(object.if_contains("kind"), "consonant");
    return rule;
}

DecodeWord readDecodeWord(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    DecodeWord word;
    word.id = requiredString(object, "id", at);
    word.word = requiredString(object, "word", at);
    word.stage = requiredInt(object, "stage", at);
    // The list may be empty, but it must be there: a null passes the lookup and then fails as
    // "expected an array".
    word.vowels = requiredList(object, "vowels", at, readString);
    word.pointed = requiredString(object, "pointed", at);
    word.translit = requiredString(object, "translit", at);
    word.gloss = localizedField(object, "gloss", at);
    word.distractors = requiredList(object, "distractors", at, readDistractor);
    word.eyAy = optionalText(object, "eyAy", at);
    // A missing or null "draft" gives true, so a word loses its draft state only through an
    // explicit false.
    word.draft = optionalBool(object, "draft", at, true);
    word.lk = optionalBool(object, "lk", at, false);
    word.sentence = optionalText(object, "sentence", at);
    word.sources = optionalList(object, "sources", at, readString);
    return word;
}

DecodingContent readDecodingContent(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    DecodingContent content;
    const JsonPath vowelsPath = at.key("vowels");
    const json::object& vowels = expectObject(required(object, "vowels", at), vowelsPath);
    content.vowels.reserve(vowels.size());
    for (const json::key_value_pair& entry : vowels) {
        // The key is needed twice, in the rule and as the map key, so it may be moved into the map
        // only after readVowelRule has taken its copy.
        QString key = toQString(entry.key());
        VowelRule rule = readVowelRule(key, entry.value(), vowelsPath.mapKey(entry.key()));
        content.vowels.insert(std::move(key), std::move(rule));
    }
    // Words are read without looking at the vowels above, so a word may name a vowel key that the
    // map does not hold.
    content.words = requiredList(object, "words", at, readDecodeWord);
    return content;
}

}  // namespace detail

// The three fromJson functions start from an empty path, so the paths in their errors are relative
// to the value passed in, not to the whole bundle.
VowelRule VowelRule::fromJson(const QString& key, const boost::json::value& value) {
    return detail::readVowelRule(key, value, detail::JsonPath());
}

DecodeWord DecodeWord::fromJson(const boost::json::value& value) {
    return detail::readDecodeWord(value, detail::JsonPath());
}

DecodingContent DecodingContent::fromJson(const boost::json::value& value) {
    return detail::readDecodingContent(value, detail::JsonPath());
}

}  // namespace tirvanel

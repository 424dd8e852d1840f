#pragma once

// The readers of the records, each given the JSON path of what it reads (the
// public fromJson functions start them at the root).

#include "core/content/json_path.h"

#include <QString>
#include <boost/json/fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace tirvanel {
template <class V>
class OrderedMap;
struct DecodeWord;
struct DecodingContent;
struct Dictionary;
struct DictionaryEntry;
struct DictionaryForm;
struct DraftEntry;
struct Lexeme;
struct Localized;
struct TextDoc;
struct VowelRule;
}  // namespace tirvanel

namespace tirvanel::detail {

Localized readLocalized(const boost::json::value& value, const JsonPath& at);
// The Localized under `key` of an object `at`: missing or null gives the empty pair.
Localized localizedField(const boost::json::object& object, std::string_view key,
                         const JsonPath& at);
// The same, but missing or null gives none.
std::optional<Localized> optionalLocalized(const boost::json::object& object, std::string_view key,
                                           const JsonPath& at);
TextDoc readTextDoc(const boost::json::value& value, const JsonPath& at);
Lexeme readLexeme(const boost::json::value& value, const JsonPath& at);
// Appends the lexemes of one group of "units" or "lexicon".
void appendGroupLexemes(const boost::json::value& group, const JsonPath& at,
                        std::vector<Lexeme>& lexemes);
Dictionary readDictionary(const boost::json::value& value, const JsonPath& at);
DictionaryEntry readDictionaryEntry(const boost::json::value& value, const JsonPath& at);
DictionaryForm readDictionaryForm(const boost::json::value& value, const JsonPath& at);
DraftEntry readDraftEntry(const boost::json::value& value, const JsonPath& at);
// "drafts": text id to (word form to DraftEntry).
OrderedMap<OrderedMap<DraftEntry>> readDrafts(const boost::json::value& value, const JsonPath& at);
DecodingContent readDecodingContent(const boost::json::value& value, const JsonPath& at);
DecodeWord readDecodeWord(const boost::json::value& value, const JsonPath& at);
VowelRule readVowelRule(const QString& key, const boost::json::value& value, const JsonPath& at);

}  // namespace tirvanel::detail

// Reading the lexicon, the dictionary and the draft glosses, key by key in
// the order of the format's tables.

#include "core/content/dictionary.h"
#include "core/content/draft_entry.h"
#include "core/content/json_fields.h"
#include "core/content/lexeme.h"
#include "core/content/record_readers.h"

namespace tirvanel {
namespace detail {
namespace {

namespace json = boost::json;

// Each form is an object in the document, of which only the "form" text is kept. readLexeme hands
// this function to optionalList as the reader of one element.
QString readForm(const json::value& value, const JsonPath& at) {
    return requiredString(expectObject(value, at), "form", at);
}

Sense readSense(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    Sense sense;
    sense.id = pooledString(object, "id", at);
    sense.gloss = localizedField(object, "gloss", at);
    return sense;
}

// A map from the document's keys to records, in document order.
template <class V, class Read>
OrderedMap<V> readMap(const json::value& value, const JsonPath& at, Read read) {
    const json::object& object = expectObject(value, at);
    OrderedMap<V> map;
    // The object's size is an upper bound for the map's, so inserting does not regrow the entries.
    map.reserve(object.size());
    for (const json::key_value_pair& entry : object) {
        // The path step is a temporary that refers to `at` and to the entry's key. It lives until
        // the end of this statement, which covers the whole read of the entry.
        map.insert(toQString(entry.key()), read(entry.value(), at.mapKey(entry.key())));
    }
    return map;
}

}  // namespace

DictionaryForm readDictionaryForm(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    return {.lemma = pooledString(object, "lemma", at),  // shares the lemma's key
            .nikud = optionalText(object, "nikud", at)};
}

// Builds one lexeme field by field. The id and headword go through requiredString, while a missing
// or null gloss gives the empty pair.
Lexeme readLexeme(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    Lexeme lexeme;
    lexeme.id = requiredString(object, "id", at);
    lexeme.hasidic = requiredString(object, "hasidic", at);
    lexeme.gloss = localizedField(object, "gloss", at);
    {
        // The block ends the pooling scope right after "pos", so the scope does not reach the
        // reads that follow.
        const PooledReads pooled;  // a handful of parts of speech
        lexeme.pos = optionalString(object, "pos", at);
    }
    // Lexeme has no field for this key, so nothing is stored from the call; the same goes for
    // "glossOnly" below.
    checkString(object, "gender", at);
    lexeme.forms = optionalList(object, "forms", at, readForm);
    lexeme.senses = optionalList(object, "senses", at, readSense);
    lexeme.loshnKoydesh = optionalBool(object, "loshnKoydesh", at, false);
    checkBool(object, "glossOnly", at);
    lexeme.pronHint = optionalText(object, "pronHint", at);
    lexeme.expansion = optionalText(object, "expansion", at);
    lexeme.draft = optionalBool(object, "draft", at, false);
    return lexeme;
}

DictionaryEntry readDictionaryEntry(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    DictionaryEntry entry;
    {
        const PooledReads pooled;  // a handful of origins
        entry.type = optionalString(object, "type", at);
    }
    checkString(object, "pos", at);
    // Kept as an optional, so an entry without a gloss stays distinct from one whose gloss object
    // is empty.
    entry.gloss = optionalLocalized(object, "gloss", at);
    entry.nikud = optionalText(object, "nikud", at);
    entry.approved = optionalBool(object, "approved", at, false);
    return entry;
}

// A null value gives an empty dictionary instead of reaching expectObject. Either map may also be
// missing or null, and then stays empty.
Dictionary readDictionary(const json::value& value, const JsonPath& at) {
    Dictionary dictionary;
    if (value.is_null()) {
        return dictionary;
    }
    const json::object& object = expectObject(value, at);
    if (const json::value* lemmas = present(object, "lemmas")) {
        dictionary.lemmas =
            readMap<DictionaryEntry>(*lemmas, at.key("lemmas"), readDictionaryEntry);
    }
    if (const json::value* forms = present(object, "forms")) {
        dictionary.forms = readMap<DictionaryForm>(*forms, at.key("forms"), readDictionaryForm);
    }
    return dictionary;
}

// The two glosses treat absence differently: a missing "gloss" becomes the empty pair, a missing
// "lemmaGloss" becomes none.
DraftEntry readDraftEntry(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    DraftEntry entry;
    {
        // One scope covers both strings, and closes before the rest of the entry is read.
        const PooledReads pooled;
        entry.lemma = optionalString(object, "lemma", at);
        entry.type = optionalString(object, "type", at);
    }
    checkString(object, "pos", at);
    entry.gloss = localizedField(object, "gloss", at);
    entry.expansion = optionalText(object, "expansion", at);
    entry.nikud = optionalText(object, "nikud", at);
    entry.lemmaGloss = optionalLocalized(object, "lemmaGloss", at);
    entry.approved = optionalBool(object, "approved", at, false);
    return entry;
}

// Nests readMap in itself: the outer call walks the text ids, and the lambda reads each value as a
// map from word form to entry. Each level adds its own key to the path, so a gloss of the wrong
// type for word "w" in text "t" is reported at `["t"]["w"].gloss` below `at`.
OrderedMap<OrderedMap<DraftEntry>> readDrafts(const json::value& value, const JsonPath& at) {
    return readMap<OrderedMap<DraftEntry>>(
        value, at, [](const json::value& forms, const JsonPath& path) {
            return readMap<DraftEntry>(forms, path, readDraftEntry);
        });
}

}  // namespace detail

// The path starts at the lexeme itself, so an error in its gloss is placed at `gloss`, with no
// trace of where the lexeme sat in a larger document. The temporary root outlives the call, as the
// steps pointing to it need.
Lexeme Lexeme::fromJson(const boost::json::value& value) {
    return detail::readLexeme(value, detail::JsonPath());
}

DictionaryEntry DictionaryEntry::fromJson(const boost::json::value& value) {
    return detail::readDictionaryEntry(value, detail::JsonPath());
}

// Accepts null, as readDictionary does, and returns an empty dictionary for it.
Dictionary Dictionary::fromJson(const boost::json::value& value) {
    return detail::readDictionary(value, detail::JsonPath());
}

DraftEntry DraftEntry::fromJson(const boost::json::value& value) {
    return detail::readDraftEntry(value, detail::JsonPath());
}

}  // namespace tirvanel

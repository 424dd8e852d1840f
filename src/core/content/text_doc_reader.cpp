// Reading a text and the records inside it, key by key in the order of the
// format's tables.

#include "core/content/content_error.h"
#include "core/content/json_fields.h"
#include "core/content/record_readers.h"
#include "core/content/text_doc.h"

namespace tirvanel {
namespace detail {
namespace {

namespace json = boost::json;

// Builds a list whose invalid elements fail when used (see CheckedList).
// `readElement(value, out)` returns nullptr or why the value is invalid.
template <class T, class ReadElement>
CheckedList<T> readChecked(const json::object& object, std::string_view key, const JsonPath& at,
                           ReadElement readElement) {
    // A missing key or a value that is not an array throws here at once; only faults of single
    // elements are put off until use.
    const JsonPath here = at.key(key);
    const json::array& array = expectArray(required(object, key, at), here);
    // Sized up front so that each element keeps its own index: an invalid one leaves a placeholder
    // in its slot instead of shifting those after it.
    std::vector<T> items(array.size());
    std::vector<typename CheckedList<T>::Invalid> invalid;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (const char* problem = readElement(array[i], items[i])) [[unlikely]] {
            // The error is built now, while the path to the element is known, and stored beside
            // its index. For paragraphs ["a", 5, "b"] the list has three items and one invalid
            // entry, at index 1.
            invalid.push_back(
                {i, ContentError(here.index(i).toString(), QString::fromLatin1(problem))});
        }
    }
    return CheckedList<T>(std::move(items), std::move(invalid));
}

// Has the shape readChecked asks for: nullptr means `out` was filled, and a message means it was
// left untouched. The caller adds the path, so the message names only the problem.
const char* paragraphProblem(const json::value& value, QString& out) {
    if (const json::string* text = value.if_string()) [[likely]] {
        out = toQString({text->data(), text->size()});
        return nullptr;
    }
    return "expected a string";
}

// The record readers from here on share the signature (value, path), so that requiredList and
// optionalList can take them by name. What they throw ends the reading of the whole text, unlike a
// bad paragraph, which waits in its list.
TextSection readSection(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    TextSection section;
    section.id = requiredString(object, "id", at);
    section.label = requiredString(object, "label", at);
    section.paragraphs = readChecked<QString>(object, "paragraphs", at, paragraphProblem);
    return section;
}

Passage readPassage(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    Passage passage;
    passage.id = requiredString(object, "id", at);
    passage.from = requiredString(object, "from", at);
    passage.to = requiredString(object, "to", at);
    return passage;
}

Phrase readPhrase(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    Phrase phrase;
    phrase.at = pooledString(object, "at", at);
    // A word index that is not an int does not stop the reading of the phrase; it throws when that
    // index is asked for.
    phrase.words = readChecked<int>(object, "words", at, intProblem);
    phrase.gloss = localizedField(object, "gloss", at);
    phrase.draft = optionalBool(object, "draft", at, false);
    return phrase;
}

SenseMark readSenseMark(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    SenseMark mark;
    // Must stay a named local declared before the reads: an unnamed temporary would be destroyed
    // at the end of its own statement, before the first of them.
    const PooledReads pooled;  // positions, lexemes and senses marked again and again
    mark.at = requiredString(object, "at", at);
    mark.lexeme = requiredString(object, "lexeme", at);
    mark.sense = optionalText(object, "sense", at);
    mark.draft = optionalBool(object, "draft", at, false);
    return mark;
}

WordGloss readWordGloss(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    WordGloss gloss;
    gloss.at = pooledString(object, "at", at);
    gloss.gloss = localizedField(object, "gloss", at);
    gloss.draft = optionalBool(object, "draft", at, false);
    return gloss;
}

// `true` gives both languages, a list the languages it names; anything else none.
AppLangSet readDraftLangs(const json::value* value) {
    AppLangSet langs;
    // A null pointer means that the record has no such key.
    if (value == nullptr) {
        return langs;
    }
    // `false` does not return here, but it is not an array either, so it ends with the empty set.
    if (value->is_bool() && value->get_bool()) {
        return {AppLang::he, AppLang::en};
    }
    if (const json::array* names = value->if_array()) {
        for (const json::value& name : *names) {
            // Comparing the JSON value itself needs no type check: a number or an unknown name
            // equals neither string and is passed over without an error. ["en", 3] gives English
            // only.
            if (name == "he") {
                langs.insert(AppLang::he);
            } else if (name == "en") {
                langs.insert(AppLang::en);
            }
        }
    }
    return langs;
}

Sentence readSentence(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    Sentence sentence;
    sentence.at = pooledString(object, "at", at);
    sentence.from = requiredInt(object, "from", at);
    sentence.to = requiredInt(object, "to", at);
    sentence.gloss = localizedField(object, "gloss", at);
    // Unlike the yes-or-no drafts of the other records, this one is kept per language, and a value
    // of an unexpected type is not an error.
    sentence.draft = readDraftLangs(object.if_contains("draft"));
    return sentence;
}

ComprehensionQuestion readQuestion(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    ComprehensionQuestion question;
    question.passage = requiredString(object, "passage", at);
    question.question = localizedField(object, "question", at);
    // Each option is a Localized of its own, read by the same function as a single field.
    question.options = requiredList(object, "options", at, readLocalized);
    question.answerIndex = requiredInt(object, "answerIndex", at);
    question.draft = optionalBool(object, "draft", at, false);
    return question;
}

}  // namespace

// Keys are read in a fixed order and the first problem throws, so with several faults this order
// decides which one is reported. Moving a read changes the error for such a document.
TextDoc readTextDoc(const json::value& value, const JsonPath& at) {
    const json::object& object = expectObject(value, at);
    TextDoc text;
    text.id = requiredString(object, "id", at);
    // The fallback is the value the struct starts with, so the default kind is written in one
    // place, in TextDoc.
    text.kind = optionalString(object, "kind", at, text.kind);
    // if_contains also returns a pointer for a null value, so a title that is null is handed to
    // readLocalized as well.
    if (const json::value* title = object.if_contains("title")) {
        readLocalized(*title, at.key("title"));  // not kept, but must be a Localized
    }
    // Without a source the work stays an empty string. The nested path makes an error inside it
    // name "source" too.
    if (const json::value* source = present(object, "source")) {
        const JsonPath sourcePath = at.key("source");
        text.work = optionalString(expectObject(*source, sourcePath), "work", sourcePath);
    }
    // Sections must be there, while the lists below may be left out: a text without passages is
    // still read, but listedTexts passes over it.
    text.sections = requiredList(object, "sections", at, readSection);
    text.passages = optionalList(object, "passages", at, readPassage);
    text.phrases = optionalList(object, "phrases", at, readPhrase);
    text.senses = optionalList(object, "senses", at, readSenseMark);
    text.wordGlosses = optionalList(object, "wordGlosses", at, readWordGloss);
    text.sentences = optionalList(object, "sentences", at, readSentence);
    text.questions = optionalList(object, "questions", at, readQuestion);
    return text;
}

}  // namespace detail

// Starts from an empty path, so errors give places relative to `value` and not to a bundle around
// it.
TextDoc TextDoc::fromJson(const boost::json::value& value) {
    return detail::readTextDoc(value, detail::JsonPath());
}

}  // namespace tirvanel

/*
 * Turns a parsed JSON document into one ContentBundle. ContentBundle::fromJson walks the top-level
 * keys in a fixed order and hands each value to its record reader together with the JSON path
 * reached so far, so a type error surfaces as a ContentError naming its place. When several values
 * are wrong, the error reported is the first in this reading order, which need not be the first in
 * the document. Lexemes are counted before they are read, and both lexeme keys feed the same list.
 * textOfPassage searches the finished texts.
 */
#include "core/content/content_bundle.h"

#include "core/content/json_fields.h"
#include "core/content/record_readers.h"

namespace tirvanel {
namespace {

namespace json = boost::json;
using detail::JsonPath;

// How many lexemes "units" and "lexicon" hold, so that the list grows once
// rather than once per group. Never throws: the read that follows checks the
// types, in reading order.
std::size_t countLexemes(const json::object& top) {
    std::size_t count = 0;
    for (const std::string_view key : {"units", "lexicon"}) {
        const json::value* groups = top.if_contains(key);
        // A value of the wrong shape just counts as nothing here; appendLexemes reports it with
        // its path. With "units" groups of 3 and 2 lexemes and one "lexicon" group of 4, the count
        // is 9.
        if (groups == nullptr || !groups->is_array()) {
            continue;
        }
        for (const json::value& group : groups->get_array()) {
            const json::value* list =
                group.is_object() ? group.get_object().if_contains("lexemes") : nullptr;
            if (list != nullptr && list->is_array()) {
                count += list->get_array().size();
            }
        }
    }
    return count;
}

// Appends the lexemes of every group of "units" or "lexicon".
void appendLexemes(const json::object& top, std::string_view key, const JsonPath& root,
                   std::vector<Lexeme>& lexemes) {
    const json::value* groupsValue = detail::present(top, key);
    if (groupsValue == nullptr) {
        return;
    }
    const JsonPath groupsPath = root.key(key);
    const json::array& groups = detail::expectArray(*groupsValue, groupsPath);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        detail::appendGroupLexemes(groups[g], groupsPath.index(g), lexemes);
    }
}

}  // namespace

void detail::appendGroupLexemes(const json::value& groupValue, const JsonPath& at,
                                std::vector<Lexeme>& lexemes) {
    // A group must be an object, but its "lexemes" may be missing or null and then adds nothing.
    const json::object& group = detail::expectObject(groupValue, at);
    const json::value* listValue = detail::present(group, "lexemes");
    if (listValue == nullptr) {
        return;
    }
    const JsonPath listPath = at.key("lexemes");
    const json::array& list = detail::expectArray(*listValue, listPath);
    for (std::size_t i = 0; i < list.size(); ++i) {
        lexemes.push_back(detail::readLexeme(list[i], listPath.index(i)));
    }
}

ContentBundle ContentBundle::fromJson(const boost::json::value& value) {
    const JsonPath root;
    const json::object& top = detail::expectObject(value, root);
    ContentBundle bundle;
    bundle.lexemes.reserve(countLexemes(top));
    // These two calls fix the order of the list, "units" before "lexicon".
    appendLexemes(top, "units", root, bundle.lexemes);
    appendLexemes(top, "lexicon", root, bundle.lexemes);
    bundle.version = detail::optionalString(top, "version", root);
    // The flag is not stored, yet a value of another type still fails the read.
    detail::checkBool(top, "release", root);
    bundle.texts = detail::optionalList(top, "texts", root, detail::readTextDoc);
    if (const json::value* drafts = detail::present(top, "drafts")) {
        bundle.drafts = detail::readDrafts(*drafts, root.key("drafts"));
    }
    if (const json::value* dictionary = detail::present(top, "dictionary")) {
        bundle.dictionary = detail::readDictionary(*dictionary, root.key("dictionary"));
    }
    if (const json::value* reading = detail::present(top, "reading")) {
        bundle.reading = detail::readDecodingContent(*reading, root.key("reading"));
    }
    return bundle;
}

const TextDoc* ContentBundle::textOfPassage(const QString& passageId) const {
    // A linear search through the passages of each text; the pointer returned refers into `texts`,
    // so it must not outlive the bundle.
    for (const TextDoc& text : texts) {
        for (const Passage& passage : text.passages) {
            if (passage.id == passageId) {
                return &text;
            }
        }
    }
    return nullptr;
}

}  // namespace tirvanel

#include "core/content/sliced_bundle_reader.h"

#include "core/content/block_arena.h"
#include "core/content/json_fields.h"
#include "core/content/json_slices.h"
#include "core/content/record_readers.h"

#include <boost/json/parse.hpp>
#include <string>

namespace tirvanel::detail {
namespace {

namespace json = boost::json;

// The nesting that a whole-document parse allows; a piece parsed alone may go
// as deep as what remains at its place.
constexpr std::size_t kMaxDepth = json::parse_options().max_depth;

// A map's members are parsed in batches of about this many bytes: one parse
// per entry would cost more than the entry.
constexpr std::size_t kBatchBytes = 256 * 1024;

// Declines the read: the document is parsed whole instead.
struct Decline {};

QString pooledKey(std::string_view key) {
    const PooledReads pooled;
    return toQString(key);
}

// The strings repeated within the lexicon, the texts or the dictionary are
// seldom those of another: the pool keeps one part's at a time.
void forgetPooledStrings() {
    if (StringPool* pool = StringPool::current()) {
        pool->clear();
    }
}

class SlicedReader {
public:
    explicit SlicedReader(const std::function<void(std::string_view)>& done)
        : parsed_(json::storage_ptr(&arena_)), done_(done) {}

    ContentBundle read(std::string_view text);

private:
    // `text` parsed into the arena, which was emptied first; `level` is how many
    // containers hold it in the whole document.
    const json::value& parse(std::string_view text, std::size_t level);
    // The members of an object whose keys are compared: none with an escape,
    // and no key twice (a repeated key keeps the last value in a whole parse;
    // that form is left to it).
    static std::vector<JsonMember> membersOf(std::string_view text);
    // Checks a key that no parse will see, as the whole parse would.
    void checkKey(const JsonMember& member);
    // Tells that the text from `first` to the end of `last` has been read.
    void done(std::string_view first, std::string_view last) {
        if (done_) {
            done_(
                {first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())});
        }
    }
    // A member whose value is not of the shape read in pieces: null reads as
    // absent; anything else is left to the whole read to report.
    void readNull(std::string_view value, std::size_t level = 1);
    // Reads `value` as the top-level member `key`, with the readers of a whole
    // document, given an object holding only that member.
    template <class Read>
    void readMember(std::string_view key, std::string_view value, Read read);
    void readLexemes(std::string_view key, std::string_view value, ContentBundle& bundle);
    void readTexts(std::string_view value, ContentBundle& bundle);
    void readDictionary(std::string_view value, ContentBundle& bundle);
    template <class V, class Read>
    void readMapInBatches(std::string_view text, std::size_t level, const JsonPath& at,
                          OrderedMap<V>& map, Read read, bool poolKeys = false);

    BlockArena arena_;
    json::value parsed_;  // in the arena, so that each parse moves in
    std::string batch_;
    const JsonPath root_;
    const std::function<void(std::string_view)>& done_;
};

const json::value& SlicedReader::parse(std::string_view text, std::size_t level) {
    parsed_ = nullptr;
    arena_.reuse();
    json::parse_options options;
    options.max_depth = kMaxDepth - level;
    json::error_code error;
    parsed_ = json::parse(text, error, json::storage_ptr(&arena_), options);
    if (error) {
        throw Decline{};
    }
    return parsed_;
}

std::vector<JsonMember> SlicedReader::membersOf(std::string_view text) {
    std::optional<std::vector<JsonMember>> members = objectMembers(text);
    if (!members) {
        throw Decline{};
    }
    for (std::size_t i = 0; i < members->size(); ++i) {
        if ((*members)[i].escaped) {
            throw Decline{};
        }
        for (std::size_t j = 0; j < i; ++j) {
            if ((*members)[i].key == (*members)[j].key) {
                throw Decline{};
            }
        }
    }
    return std::move(*members);
}

void SlicedReader::checkKey(const JsonMember& member) {
    if (!parse(member.keyText, 0).is_string()) {
        throw Decline{};
    }
}

void SlicedReader::readNull(std::string_view value, std::size_t level) {
    if (!parse(value, level).is_null()) {
        throw Decline{};
    }
}

template <class Read>
void SlicedReader::readMember(std::string_view key, std::string_view value, Read read) {
    parse(value, 1);
    const json::storage_ptr storage(&arena_);
    json::object top(storage);
    top.emplace(key, std::move(parsed_));
    read(static_cast<const json::object&>(top));
    done(value, value);
}

void SlicedReader::readLexemes(std::string_view key, std::string_view value,
                               ContentBundle& bundle) {
    const std::optional<std::vector<std::string_view>> groups = arrayElements(value);
    if (!groups) {
        readNull(value);
        return;
    }
    const JsonPath groupsPath = root_.key(key);
    for (std::size_t g = 0; g < groups->size(); ++g) {
        appendGroupLexemes(parse((*groups)[g], 2), groupsPath.index(g), bundle.lexemes);
        done((*groups)[g], (*groups)[g]);
    }
}

void SlicedReader::readTexts(std::string_view value, ContentBundle& bundle) {
    const std::optional<std::vector<std::string_view>> texts = arrayElements(value);
    if (!texts) {
        readNull(value);
        return;
    }
    const JsonPath textsPath = root_.key("texts");
    bundle.texts.reserve(texts->size());
    for (std::size_t i = 0; i < texts->size(); ++i) {
        bundle.texts.push_back(readTextDoc(parse((*texts)[i], 2), textsPath.index(i)));
        done((*texts)[i], (*texts)[i]);
    }
}

template <class V, class Read>
void SlicedReader::readMapInBatches(std::string_view text, std::size_t level, const JsonPath& at,
                                    OrderedMap<V>& map, Read read, bool poolKeys) {
    // A key repeated in the map keeps its first place and takes the last
    // value, both in a whole parse and in OrderedMap::insert across batches.
    const std::optional<std::vector<JsonMember>> members = objectMembers(text);
    if (!members) {
        throw Decline{};
    }
    map.reserve(members->size());
    std::size_t next = 0;
    while (next < members->size()) {
        batch_.assign(1, '{');
        const std::size_t first = next;
        for (; next < members->size() && batch_.size() < kBatchBytes; ++next) {
            const JsonMember& member = (*members)[next];
            if (batch_.size() > 1) {
                batch_ += ',';
            }
            batch_.append(member.keyText).append(1, ':').append(member.value);
        }
        batch_ += '}';
        for (const json::key_value_pair& entry : parse(batch_, level).get_object()) {
            map.insert(poolKeys ? pooledKey(entry.key()) : toQString(entry.key()),
                       read(entry.value(), at.mapKey(entry.key())));
        }
        done((*members)[first].keyText, (*members)[next - 1].value);
    }
}

void SlicedReader::readDictionary(std::string_view value, ContentBundle& bundle) {
    if (value.front() != '{') {
        readNull(value);
        return;
    }
    const JsonPath path = root_.key("dictionary");
    for (const JsonMember& member : membersOf(value)) {
        checkKey(member);
        if (member.key == "lemmas" && member.value.front() == '{') {
            // Pooled keys, so that the forms' lemmas share them.
            readMapInBatches(member.value, 2, path.key("lemmas"), bundle.dictionary.lemmas,
                             readDictionaryEntry, true);
        } else if (member.key == "forms" && member.value.front() == '{') {
            readMapInBatches(member.value, 2, path.key("forms"), bundle.dictionary.forms,
                             readDictionaryForm);
        } else if (member.key == "lemmas" || member.key == "forms") {
            readNull(member.value, 2);
        } else {
            parse(member.value, 2);  // not kept, but must be well formed
        }
    }
}

ContentBundle SlicedReader::read(std::string_view text) {
    const std::vector<JsonMember> members = membersOf(trimJson(text));
    auto find = [&](std::string_view key) {
        for (const JsonMember& member : members) {
            if (member.key == key) {
                return member.value;
            }
        }
        return std::string_view();
    };
    ContentBundle bundle;
    for (const JsonMember& member : members) {
        checkKey(member);
    }
    for (const std::string_view key : {"units", "lexicon"}) {
        if (const std::string_view value = find(key); !value.empty()) {
            readLexemes(key, value, bundle);
        }
    }
    // Grown as the groups came (counting first would mean another scan of
    // them); the spare room is given back while little else is held.
    bundle.lexemes.shrink_to_fit();
    forgetPooledStrings();
    if (const std::string_view value = find("texts"); !value.empty()) {
        readTexts(value, bundle);
    }
    forgetPooledStrings();
    if (const std::string_view value = find("dictionary"); !value.empty()) {
        readDictionary(value, bundle);
    }
    // The small members, and any other key, read from whole parses.
    for (const JsonMember& member : members) {
        const std::string_view key = member.key;
        if (key == "units" || key == "lexicon" || key == "texts" || key == "dictionary") {
            continue;
        }
        readMember(key, member.value, [&](const json::object& top) {
            if (key == "version") {
                bundle.version = optionalString(top, "version", root_);
            } else if (key == "release") {
                checkBool(top, "release", root_);
            } else if (key == "drafts") {
                if (const json::value* drafts = present(top, "drafts")) {
                    bundle.drafts = readDrafts(*drafts, root_.key("drafts"));
                }
            } else if (key == "reading") {
                if (const json::value* reading = present(top, "reading")) {
                    bundle.reading = readDecodingContent(*reading, root_.key("reading"));
                }
            }
        });
    }
    parsed_ = nullptr;
    return bundle;
}

}  // namespace

std::optional<ContentBundle> readBundleInSlices(std::string_view text,
                                                const std::function<void(std::string_view)>& done) {
    try {
        SlicedReader reader(done);
        return reader.read(text);
    } catch (const Decline&) {
        return std::nullopt;
    }
}

}  // namespace tirvanel::detail

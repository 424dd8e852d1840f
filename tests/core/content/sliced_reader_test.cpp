// Reading a bundle piece by piece gives what a whole parse gives: the same
// records, and for a faulty document the same error.

#include "content_test_support.h"
#include "core/content/json_fields.h"
#include "core/content/json_slices.h"
#include "core/content/sliced_bundle_reader.h"

#include <sstream>

namespace tirvanel::test {
namespace {

using detail::arrayElements;
using detail::objectMembers;

// ---- The structural scan ----------------------------------------------------

struct SliceCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and must differ from case to case.
    const char* name;
    // Must not be empty, as scan looks at the first character to tell an object from an array.
    const char* json;
    // "\"key\"=value|..." for an object (keys as written, "escaped:" before
    // one holding an escape), "value|value" for an array;
    // nullptr when the scan must decline.
    const char* pieces;
};

void PrintTo(const SliceCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the scan that fits the first character and joins the pieces into one string, so that a case
// can state its result as a literal. Two members give "a"=1|"b"=2, with the quotes of the keys
// kept. An empty container gives an empty string, which is different from the nullopt of a scan
// that declined.
std::optional<std::string> scan(std::string_view json) {
    std::string joined;
    // Anything that does not open with a brace goes to the array scan.
    if (json.front() == '{') {
        const auto members = objectMembers(json);
        if (!members) {
            return std::nullopt;
        }
        for (const detail::JsonMember& member : *members) {
            // The key is printed as it stands in the JSON, with its escapes not decoded. The mark
            // before it shows that the reader cannot compare it with a plain name.
            joined += (joined.empty() ? "" : "|") + std::string(member.escaped ? "escaped:" : "") +
                      std::string(member.keyText) + "=" + std::string(member.value);
        }
    } else {
        const auto elements = arrayElements(json);
        if (!elements) {
            return std::nullopt;
        }
        for (const std::string_view element : *elements) {
            joined += (joined.empty() ? "" : "|") + std::string(element);
        }
    }
    return joined;
}

class JsonSlices : public ::testing::TestWithParam<SliceCase> {};

TEST_P(JsonSlices, FindsThePiecesOrDeclines) {
    const SliceCase& c = GetParam();
    const std::optional<std::string> pieces = scan(c.json);
    // A null pointer as expectation means declined. It must be tested first, because building a
    // std::string from it is undefined.
    if (c.pieces == nullptr) {
        EXPECT_EQ(pieces, std::nullopt) << c.json;
    } else {
        EXPECT_EQ(pieces, std::optional<std::string>(c.pieces)) << c.json;
    }
}

// The cases put brackets, commas and escaped quotes inside strings, where they must not end a
// piece: in "]}" neither character closes anything. Spaces around a piece are left out of it,
// those inside a string stay. Faults between the pieces, such as a trailing comma or a missing
// colon, make the scan decline.
const SliceCase sliceCases[] = {
    {"EmptyObject", "{ }", ""},
    {"EmptyArray", "[\n]", ""},
    {"Members", R"({ "a" : 1 ,"b":[1,{"c":"]}"}] , "d":null})",
     R"("a"=1|"b"=[1,{"c":"]}"}]|"d"=null)"},
    {"QuotesAndBackslashesInValues", R"({"a":"x\"}\\","b":"\\"})", R"("a"="x\"}\\"|"b"="\\")"},
    {"Elements", R"([1, "a,b" ,[2,[3]],{"k":[]},-0.5e3,true])",
     R"(1|"a,b"|[2,[3]]|{"k":[]}|-0.5e3|true)"},
    {"EscapedKeys", R"({"a\u0062":1, "\"":2})", R"(escaped:"a\u0062"=1|escaped:"\""=2)"},
    {"TrailingCommaInObject", R"({"a":1,})", nullptr},
    {"TrailingCommaInArray", "[1,]", nullptr},
    {"MissingColon", R"({"a" 1})", nullptr},
    {"MissingComma", R"({"a":1 "b":2})", nullptr},
    {"MissingValue", R"({"a":})", nullptr},
    {"ElementsWithoutComma", "[1 2]", nullptr},
    {"KeyNotAString", "{a:1}", nullptr},
    {"TextAfterTheEnd", R"({"a":1} x)", nullptr},
    {"UnterminatedString", R"({"a":"x})", nullptr},
    {"UnclosedContainer", R"({"a":[1,2})", nullptr},
};

// The lambda takes the case's own name in place of a running number, so a failure can be found in
// the table by name.
INSTANTIATE_TEST_SUITE_P(Cases, JsonSlices, ::testing::ValuesIn(sliceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Shared strings -----------------------------------------------------------

TEST(StringPool, PooledTextsAreQtsDecodingSharedAsOneCopy) {
    // A text of exactly maxBytes is still shared and one byte more is not, so the two strings pin
    // both sides of the limit. They must outlive the table below, which holds only views of them.
    const std::string longest(detail::StringPool::maxBytes, 'x');
    const std::string tooLong(detail::StringPool::maxBytes + 1, 'x');
    // A view with an explicit length is used for the text with a NUL, as its length would
    // otherwise be counted up to that byte. The byte order mark is a literal of its own because
    // the b after it would be read as one more hex digit.
    const struct {
        std::string_view utf8;
        bool shared;
    } cases[] = {
        {"pos", true},
        {"\xD7\x90\xD6\xB7", true},           // a pointed Hebrew letter
        {"\xD7\xA6\"\xD7\x9C", true},         // an abbreviation's quote
        {"\xF0\x9F\x98\x80x", true},          // beyond 16 bits: a surrogate pair
        {std::string_view("a\0b", 3), true},  // an escaped NUL
        {longest, true},
        {tooLong, false},
        {"\xEF\xBB\xBF"
         "bom",
         false},     // left to Qt's own decoding
        {"", true},  // never pooled, but Qt has one empty string
    };
    // Declared before the loop and so kept alive through it, while each round opens a fresh
    // PooledReads scope on the pool.
    const detail::StringPool pool;
    for (const auto& c : cases) {
        const detail::PooledReads pooled;
        // Both strings stay alive until the comparison of their addresses, so two separate copies
        // cannot end up at the same place by chance.
        const QString first = detail::toQString(c.utf8);
        const QString again = detail::toQString(c.utf8);
        // Qt's own conversion is the measure: pooling may change where the text is stored, but not
        // what it says or whether it counts as null.
        const QString expected = QString::fromUtf8(c.utf8.data(), qsizetype(c.utf8.size()));
        EXPECT_EQ(first, expected) << c.utf8;
        EXPECT_EQ(first.isNull(), expected.isNull()) << c.utf8;
        EXPECT_EQ(again, expected) << c.utf8;
        // Copies of a QString share their data until one is changed, so equal addresses mean one
        // stored text.
        EXPECT_EQ(first.constData() == again.constData(), c.shared) << c.utf8;
    }
    // Outside a PooledReads scope, and after clear(), nothing is shared.
    EXPECT_NE(detail::toQString("pos").constData(), detail::toQString("pos").constData());
    // Kept beyond the scope and the clearing, so its memory is still in use and a new string
    // cannot be given the same address.
    QString before;
    {
        const detail::PooledReads pooled;
        before = detail::toQString("pos");
    }
    // The pool is still current here although no PooledReads scope is open. A new scope must be
    // opened before the last read, or that read would differ even without the clearing.
    detail::StringPool::current()->clear();
    const detail::PooledReads pooled;
    EXPECT_NE(detail::toQString("pos").constData(), before.constData());
}

// ---- The records, piece by piece and whole ----------------------------------

// Every field of the records as text, so that two reads compare in full.
class Dump {
public:
    // Appends to the stream in a fixed order, so equal records give equal strings and the first
    // difference points at the record. Use a new Dump for each bundle: the stream is not emptied,
    // and a second call would return both bundles.
    std::string of(const ContentBundle& bundle) {
        out_ << "version " << str(bundle.version) << '\n';
        for (const Lexeme& l : bundle.lexemes) {
            out_ << "lexeme " << str(l.id) << str(l.hasidic) << loc(l.gloss) << str(l.pos)
                 << l.loshnKoydesh << opt(l.pronHint) << opt(l.expansion) << l.draft;
            for (const QString& form : l.forms) {
                out_ << " form " << str(form);
            }
            for (const Sense& sense : l.senses) {
                out_ << " sense " << str(sense.id) << loc(sense.gloss);
            }
            out_ << '\n';
        }
        for (const TextDoc& text : bundle.texts) {
            // The loop variable hides the method of the same name, hence the explicit this.
            this->text(text);
        }
        // Maps are written in the order they iterate, so a key in another place counts as a
        // difference even when its value is the same.
        for (const auto& [textId, forms] : bundle.drafts) {
            for (const auto& [form, d] : forms) {
                out_ << "draft " << str(textId) << str(form) << str(d.lemma) << str(d.type)
                     << loc(d.gloss) << opt(d.expansion) << opt(d.nikud)
                     << (d.lemmaGloss ? loc(*d.lemmaGloss) : "-") << d.approved << '\n';
            }
        }
        for (const auto& [lemma, e] : bundle.dictionary.lemmas) {
            // An absent gloss is written as a dash and one with neither language as a pair of
            // braces, which keeps the two apart.
            out_ << "lemma " << str(lemma) << str(e.type) << (e.gloss ? loc(*e.gloss) : "-")
                 << opt(e.nikud) << e.approved << '\n';
        }
        for (const auto& [form, f] : bundle.dictionary.forms) {
            out_ << "form " << str(form) << str(f.lemma) << opt(f.nikud) << '\n';
        }
        for (const auto& [key, v] : bundle.reading.vowels) {
            out_ << "vowel " << str(key) << str(v.key) << loc(v.name) << loc(v.nikud)
                 << str(v.sound) << str(v.example) << str(v.glyph) << v.lk << opt(v.from)
                 << v.consonant << '\n';
        }
        for (const DecodeWord& w : bundle.reading.words) {
            out_ << "word " << str(w.id) << str(w.word) << w.stage << str(w.pointed)
                 << str(w.translit) << loc(w.gloss) << opt(w.eyAy) << w.draft << w.lk
                 << opt(w.sentence) << list(w.vowels) << list(w.sources);
            for (const Distractor& d : w.distractors) {
                out_ << " distractor " << str(d.pointed) << str(d.translit) << str(d.focus);
            }
            out_ << '\n';
        }
        return out_.str();
    }

private:
    // Writes one text with its nested lists, each under its own label so that a record moved from
    // one list to another shows up.
    void text(const TextDoc& t) {
        out_ << "text " << str(t.id) << str(t.kind) << str(t.work) << '\n';
        for (const TextSection& s : t.sections) {
            out_ << " section " << str(s.id) << str(s.label) << checked(s.paragraphs) << '\n';
        }
        for (const Passage& p : t.passages) {
            out_ << " passage " << str(p.id) << str(p.from) << str(p.to) << '\n';
        }
        for (const Phrase& p : t.phrases) {
            out_ << " phrase " << str(p.at) << checked(p.words) << loc(p.gloss) << p.draft << '\n';
        }
        for (const SenseMark& s : t.senses) {
            out_ << " mark " << str(s.at) << str(s.lexeme) << opt(s.sense) << s.draft << '\n';
        }
        for (const WordGloss& g : t.wordGlosses) {
            out_ << " gloss " << str(g.at) << loc(g.gloss) << g.draft << '\n';
        }
        for (const Sentence& s : t.sentences) {
            // The draft set is compared by its effect, asking for each language in turn.
            out_ << " sentence " << str(s.at) << s.from << ' ' << s.to << loc(s.gloss)
                 << s.draftIn(AppLang::he) << s.draftIn(AppLang::en) << '\n';
        }
        for (const ComprehensionQuestion& q : t.questions) {
            out_ << " question " << str(q.passage) << loc(q.question) << q.answerIndex << q.draft;
            for (const Localized& option : q.options) {
                out_ << loc(option);
            }
            out_ << '\n';
        }
    }
    // The quotes mark where a text begins and ends, so an empty one or one with spaces cannot run
    // into its neighbour.
    static std::string str(const QString& s) { return " \"" + s.toStdString() + '"'; }
    // An absent text gives a bare dash, while an empty one gives a pair of quotes.
    static std::string opt(const std::optional<QString>& s) { return s ? str(*s) : " -"; }
    static std::string loc(const Localized& l) { return " {" + opt(l.he) + opt(l.en) + " }"; }
    static std::string list(const std::vector<QString>& items) {
        std::string joined = " [";
        for (const QString& item : items) {
            joined += str(item);
        }
        return joined + " ]";
    }
    template <class T>
    static std::string checked(const CheckedList<T>& items) {
        std::ostringstream joined;
        joined << " [";
        for (std::size_t i = 0; i < items.size(); ++i) {
            // at would throw for such an element. Its error message is written into the dump
            // instead, so two reads must also agree on what is wrong and on the path they report.
            if (!items.isValid(i)) {
                joined << " invalid(" << errorOf([&] { items.at(i); }) << ')';
            } else if constexpr (std::is_same_v<T, QString>) {
                // QString has no output operator for standard streams, so it needs str; the other
                // element type, int, goes in directly. The choice is made at compile time, as the
                // branch not taken would not compile for that type.
                joined << str(items.at(i));
            } else {
                joined << ' ' << items.at(i);
            }
        }
        joined << " ]";
        return joined.str();
    }

    std::ostringstream out_;
};

// The reference for the comparison: the JSON is parsed in one go and handed to fromJson, so none
// of the slicing code takes part.
std::string dumpWhole(std::string_view json) {
    return Dump().of(ContentBundle::fromJson(boost::json::parse(json)));
}

// Reads `json` piece by piece, which must not decline, and compares it in
// full with the whole read.
void expectSameAsWhole(std::string_view json) {
    const std::optional<ContentBundle> sliced = detail::readBundleInSlices(json);
    // Declining would be no error for a caller, who falls back to the whole read, but here it
    // would mean that the slices were not tested at all. The message shows at most the first 200
    // characters, since some documents are very large.
    ASSERT_TRUE(sliced.has_value()) << "declined: " << json.substr(0, 200);
    EXPECT_EQ(Dump().of(*sliced), dumpWhole(json));
}

// Touches each section and the forms that are easy to get wrong in pieces: unknown members, a unit
// without lexemes, a repeated "lexemes" whose last list counts, a repeated lemma, and a key with
// an escaped quote. The 5 among the paragraphs and the "x" among the words are invalid on purpose,
// so that errors kept for later are compared too.
const char* const kRichBundle = R"( {
  "version": "v7", "release": true, "future": {"x": [1, 2, {"y": null}]},
  "units": [{"name": "u", "lexemes": [{"id": "l1", "hasidic": "אַ", "gloss": {"en": "a"},
             "pos": "abbr", "forms": [{"form": "א"}], "senses": [{"id": "s", "gloss": null}],
             "loshnKoydesh": true, "pronHint": "p", "expansion": "e", "draft": true}]},
            {"name": "no lexemes"},
            {"lexemes": [{"id": "x", "hasidic": "x"}], "lexemes": [{"id": "l2", "hasidic": "ב"}]}],
  "lexicon": null,
  "texts": [{"id": "tx_a", "kind": "maamar", "title": {"he": "ת"}, "source": {"work": "W"},
             "sections": [{"id": "a", "label": "1", "paragraphs": ["one two", 5]}],
             "passages": [{"id": "a/01", "from": "a:1", "to": "a:1"}],
             "phrases": [{"at": "a:1", "words": [0, "x"], "gloss": {"he": "ה"}, "draft": true}],
             "senses": [{"at": "a:1:0", "lexeme": "l1", "sense": "s"}],
             "wordGlosses": [{"at": "a:1:1", "gloss": {"en": "two"}}],
             "sentences": [{"at": "a:1", "from": 0, "to": 1, "gloss": {"en": "x"}, "draft": ["en"]}],
             "questions": [{"passage": "a/01", "question": {"en": "q"},
                            "options": [{"en": "o1"}, {"he": "o2"}], "answerIndex": 1}]},
            {"id": "tx_b", "sections": []}],
  "drafts": {"tx_a": {"צוויי": {"lemma": "צוויי", "type": "יידיש", "gloss": {"en": "two"},
                                "lemmaGloss": {"en": "2"}, "approved": true}}},
  "dictionary": {"lemmas": {"א": {"type": "ארמית", "pos": "n", "gloss": {"en": "a"}, "nikud": "אַ"},
                            "ב": {"approved": true}, "א": {"type": "יידיש"}},
                 "forms": {"אן": {"lemma": "א", "nikud": "אַן"}, "צ\"ל": {"lemma": "צ\"ל"}},
                 "other": [1]},
  "reading": {"vowels": {"אַ": {"he": "פתח", "en": "patach", "sound": "a", "example": "x",
                                "lk": true, "from": "◌ַ"}},
              "words": [{"id": "w1", "word": "אַ", "stage": 2, "vowels": ["אַ"], "pointed": "אַ",
                         "translit": "a", "distractors": [{"pointed": "א", "translit": "o",
                         "focus": "אַ"}], "draft": false, "sources": ["tx_a"]}]}
} )";

TEST(SlicedReader, GivesTheRecordsOfAWholeRead) {
    expectSameAsWhole(kRichBundle);
    expectSameAsWhole("{}");
    // A section that is null has to be read as the whole parse reads it, and must not make the
    // slices decline.
    expectSameAsWhole(R"({"units": null, "lexicon": null, "version": null, "release": null,
        "texts": null, "drafts": null, "dictionary": null, "reading": null})");
    // Null and empty stand side by side here, one level further in.
    expectSameAsWhole(R"({"dictionary": {"lemmas": null, "forms": {}}, "texts": []})");
}

TEST(SlicedReader, ReadsTheShippedBundleAsAWholeRead) {
    QFile file(QStringLiteral(TIRVANEL_SOURCE_DIR "/assets/content/bundle.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray json = file.readAll();
    // The mark is not part of the JSON text, and both readers get the same bytes without it. It is
    // three bytes long in UTF-8.
    if (json.startsWith("\xEF\xBB\xBF")) {
        json.remove(0, 3);
    }
    // The view does not own the bytes, so json has to live until the comparison is done.
    expectSameAsWhole(std::string_view(json.constData(), static_cast<std::size_t>(json.size())));
}

// A map read in several batches: a key repeated far apart keeps its first
// place and its last value, as in a whole parse.
TEST(SlicedReader, LargeMapKeepsTheFirstPlaceAndTheLastValueOfARepeatedKey) {
    // The document is left open after the first entry. The loop adds entries that each begin with
    // a comma, and the last piece closes forms, dictionary and the root.
    std::string json = R"({"dictionary": {"forms": {"k": {"lemma": "first"})";
    for (int i = 0; i < 20000; ++i) {
        json += ",\"f" + std::to_string(i) + "\": {\"lemma\": \"l" + std::to_string(i) + "\"}";
    }
    json += R"(, "k": {"lemma": "last"}}}})";
    expectSameAsWhole(json);
    // Goes through the normal entry point and checks the values directly, as the comparison above
    // would also pass if both reads made the same mistake.
    const ContentBundle bundle = readBundle(QByteArrayView(json.data(), qsizetype(json.size())));
    // The 20000 generated forms and the one k, which is counted once although it is written twice.
    ASSERT_EQ(bundle.dictionary.forms.size(), 20001U);
    EXPECT_EQ(bundle.dictionary.forms.entryAt(0).first, u"k"_qs);
    EXPECT_EQ(bundle.dictionary.forms.entryAt(0).second.lemma, u"last"_qs);
}

// Forms the pieces leave to the whole read, which then gives its result.
TEST(SlicedReader, DeclinesWhatOnlyAWholeParseReadsRight) {
    for (const char* json : {
             R"({"version": "a", "version": "b"})",              // a repeated top-level key
             R"({"versio\u006e": "a"})",                         // an escape in a key
             R"({"dictionary": {"forms": {}, "forms": null}})",  // a repeated inner key
             R"({"texts": {"id": "tx_a"}})",                     // a list that is not one
             "[]",
         }) {
        // Declining is an empty optional and not an exception, so the caller is free to start over
        // with a whole parse.
        EXPECT_FALSE(detail::readBundleInSlices(json).has_value()) << json;
    }
    // The same documents read well through the normal entry point: the last of two versions wins,
    // and the escaped key is decoded to "version".
    EXPECT_EQ(read(R"({"version": "a", "version": "b"})").version, u"b"_qs);
    EXPECT_EQ(read(R"({"versio\u006e": "a"})").version, u"a"_qs);
}

TEST(SlicedReader, ErrorsAreThoseOfTheWholeRead) {
    // A format error in an early piece, invalid JSON in a later one: the whole
    // parse fails first, so the JSON error is the one reported.
    EXPECT_EQ(errorOf([] {
                  // The position 0 in rfind makes this a test of how the message starts. The rest
                  // of the text comes from the parser and is left open.
                  read(R"({"texts": [{"id": 5}], "reading": [1,]})");
              }).rfind("invalid JSON", 0),
              0U);
    // The path counts from the root of the document, although the reader sees the text as a
    // separate piece.
    EXPECT_EQ(errorOf([] { read(R"({"texts": [{"id": 5}]})"); }), "texts[0].id: expected a string");
    EXPECT_EQ(errorOf([] { read(R"({"dictionary": {"forms": {"a": {"lemma": 1}}}})"); }),
              R"(dictionary.forms["a"].lemma: expected a string)");
    // Invalid UTF-8 in a key that no piece's parse would see.
    EXPECT_EQ(errorOf([] { read("{\"\xFF\": 1}"); }).rfind("invalid JSON", 0), 0U);
}

// A piece may nest only as deep as a whole parse allows at its place.
TEST(SlicedReader, NestingLimitIsThatOfTheWholeDocument) {
    // The root object is one level, so depth - 1 arrays are added: nested(32) has 31 of them
    // inside the object.
    auto nested = [](int depth) {  // containers in all, the root object included
        return R"({"future": )" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    // 32 levels are the most that pass, and the text compared with is what errorOf returns when
    // the call did not throw.
    EXPECT_EQ(errorOf([&] { read(nested(32).c_str()); }), "(nothing thrown)");
    EXPECT_EQ(errorOf([&] { read(nested(33).c_str()); }).rfind("invalid JSON", 0), 0U);
    // The value alone has 32 levels and would pass if it were parsed as a document of its own. The
    // reader has to count the root object around it and decline, which leaves the error to the
    // whole parse.
    EXPECT_FALSE(detail::readBundleInSlices(nested(33)).has_value());
}

}  // namespace
}  // namespace tirvanel::test

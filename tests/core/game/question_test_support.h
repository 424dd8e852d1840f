#pragma once

// Small passages for the question builder's tests, built from bundle JSON
// written in the test, and printers for readable failures.

#include "../gloss/gloss_test_support.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/game/reading_question.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/passage_view.h"

#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

namespace tirvanel::test {

// A bundle read from JSON with the view of one passage of its first text.
// The view points into the bundle, so the fixture neither copies nor moves.
class PassageFixture {
public:
    explicit PassageFixture(const std::string& json, std::size_t passage = 0)
        : bundle_(readBundle(QByteArrayView(json.data(), static_cast<qsizetype>(json.size())))),
          lexicon_(bundle_.lexemes),
          view_(PassageView::build(bundle_, bundle_.texts.at(0),
                                   bundle_.texts.at(0).passages.at(passage), lexicon_)) {}
    PassageFixture(const PassageFixture&) = delete;
    PassageFixture& operator=(const PassageFixture&) = delete;

    const ContentBundle& bundle() const { return bundle_; }
    const PassageView& view() const { return view_; }

private:
    ContentBundle bundle_;
    Lexicon lexicon_;
    PassageView view_;
};

// Text tx_a with one section "s" of `paragraphs`, one passage a/01 over all
// of them, and `extra` (JSON members, each with a trailing comma) inside the
// text, `outer` (JSON members, each with a trailing comma) in the bundle.
inline std::string textBundle(const std::vector<std::string>& paragraphs,
                              const std::string& extra = "", const std::string& outer = "") {
    std::string list;
    for (const std::string& paragraph : paragraphs) {
        list += (list.empty() ? "\"" : ",\"") + paragraph + "\"";
    }
    return "{" + outer + R"("texts": [{"id": "tx_a", )" + extra +
           R"("sections": [{"id": "s", "label": "L", "paragraphs": [)" + list +
           R"(]}], "passages": [{"id": "a/01", "from": "s:1", "to": "s:)" +
           std::to_string(paragraphs.size()) + R"("}]}]})";
}

// One word-gloss override as JSON: the word at s:<para>:<index> means `he` / `en`.
inline std::string override(int para, int index, const std::string& glossJson) {
    return R"({"at": "s:)" + std::to_string(para) + ":" + std::to_string(index) +
           R"(", "gloss": )" + glossJson + "}";
}

// A passage of `count` words "w0".."w<count-1>" in one paragraph, each with
// its own meaning "ה<i>" / "e<i>": every word askable, key "w<i>|ה<i>".
// `extra` as for textBundle.
inline std::string wordsBundle(int count, const std::string& extra = "") {
    std::string paragraph;
    std::string overrides;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        paragraph += (i == 0 ? "w" : " w") + n;
        overrides += (i == 0 ? "" : ", ") +
                     override(1, i, R"({"he": "ה)" + n + R"(", "en": "e)" + n + R"("})");
    }
    return textBundle({paragraph}, extra + R"("wordGlosses": [)" + overrides + "], ");
}

inline QString wordKey(int i) {
    return u"w%1|ה%1"_qs.arg(i);
}

inline QSet<QString> wordKeys(std::initializer_list<int> words) {
    QSet<QString> keys;
    for (const int i : words) {
        keys.insert(wordKey(i));
    }
    return keys;
}

inline void PrintTo(const ReadingQuestion& question, std::ostream* out) {
    *out << "\n  \"" << question.word.toStdString() << "\" at";
    for (const WordPosition& position : question.positions) {
        *out << ' ' << position.key().toStdString();
    }
    *out << ", key " << question.gloss.key().toStdString() << ", answer " << question.answerIndex
         << ", options";
    for (const Localized& option : question.options) {
        *out << ' ';
        tirvanel::PrintTo(option, out);
    }
}

}  // namespace tirvanel::test

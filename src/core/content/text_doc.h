#pragma once

#include "core/content/app_lang_set.h"
#include "core/content/checked_list.h"
#include "core/content/localized.h"
#include "core/strings/app_lang.h"

#include <QString>
#include <boost/json/fwd.hpp>
#include <optional>
#include <vector>

namespace tirvanel {

// One section of a text. Paragraph n (from 1) has the paragraph key
// "<id>:<n>".
struct TextSection {
    QString id;
    QString label;
    // Checked at use: an element that is not a string throws ContentError when read.
    CheckedList<QString> paragraphs;

    // The i-th paragraph (from 0); see CheckedList::at.
    const QString& paragraph(std::size_t i) const { return paragraphs.at(i); }
};

struct Passage {
    QString id;    // passage id: "<slug>/<two digits>"
    QString from;  // paragraph key of the first paragraph
    QString to;    // paragraph key of the last paragraph (inclusive)

    // The value of the digits that end the id ("bereishis-5752/01" gives 1);
    // throws ContentError naming the id when it does not end in digits.
    int number() const;
};

// One meaning for several words of one paragraph.
struct Phrase {
    QString at;  // paragraph key
    // 0-based word indexes in reading order. Checked at use: an element that
    // is not an integer (or does not fit an int) throws ContentError when read.
    CheckedList<int> words;
    Localized gloss;
    bool draft = false;

    int wordIndex(std::size_t i) const { return words.at(i); }
};

// Chooses the lexeme and sense that a word position means.
struct SenseMark {
    QString at;  // word position key
    QString lexeme;
    std::optional<QString> sense;
    bool draft = false;
};

// A meaning for one word position, overriding the resolved gloss's meaning.
struct WordGloss {
    QString at;  // word position key
    Localized gloss;
    bool draft = false;
};

// The translation of the words from..to (inclusive) of one paragraph.
struct Sentence {
    QString at;  // paragraph key
    int from = 0;
    int to = 0;
    Localized gloss;
    AppLangSet draft;  // languages whose translation is a draft

    // Whether the translation shown for `lang` (chosen as Localized::of
    // chooses it) is a draft.
    bool draftIn(AppLang lang) const;
};

struct ComprehensionQuestion {
    QString passage;  // passage id
    Localized question;
    std::vector<Localized> options;
    int answerIndex = 0;
    bool draft = false;
};

// One text: a talk ("sicha"), a discourse ("maamar") or a letter ("igeres").
struct TextDoc {
    QString id;  // "tx_" followed by a name
    QString kind = u"sicha"_qs;
    QString work;  // title of the work, shown as the text's name
    std::vector<TextSection> sections;
    std::vector<Passage> passages;
    std::vector<Phrase> phrases;
    std::vector<SenseMark> senses;
    std::vector<WordGloss> wordGlosses;
    std::vector<Sentence> sentences;
    std::vector<ComprehensionQuestion> questions;

    static TextDoc fromJson(const boost::json::value& value);

    // The id without its first three characters, every "_" replaced by "-";
    // throws ContentError naming the id when it is shorter than that.
    QString slug() const;
};

}  // namespace tirvanel

#pragma once

#include "core/content/content_bundle.h"
#include "core/content/dictionary.h"
#include "core/content/text_doc.h"
#include "core/gloss/gloss.h"
#include "core/gloss/lexicon.h"
#include "core/text/word_position.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tirvanel {

// The sources a word of one text is glossed from, tried in this order: the
// lexicon, the text's draft entries, the dictionary. Holds references: the
// lexicon, drafts and dictionary must outlive it.
struct GlossSources {
    const Lexicon& lexicon;
    const DraftMap* drafts;  // the text's draft entries; nullptr when it has none
    const Dictionary& dictionary;

    // The gloss of one word form; `mark` only steers the choice of lexeme and
    // sense. None when no source knows the word.
    std::optional<Gloss> wordGloss(const QString& word, const SenseMark* mark) const;

    // The pointed spelling of a word form: the draft entry's, else the
    // dictionary's; none when neither has one.
    std::optional<QString> nikudOf(const QString& word) const;
};

// The gloss of a phrase over `positions` (in the phrase's order) whose words
// are `phraseWords`. `anyWordYiddish`: whether at least one of the words, on
// its own, has no gloss or a Yiddish one.
Gloss phraseGloss(const Phrase& phrase, const QStringList& phraseWords,
                  std::vector<WordPosition> positions, bool anyWordYiddish,
                  const GlossSources& sources);

}  // namespace tirvanel

#pragma once

#include "core/content/content_bundle.h"
#include "core/content/text_doc.h"
#include "core/gloss/gloss.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/sentence_context.h"
#include "core/text/segmentation.h"
#include "core/text/word_position.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

namespace tirvanel {

// One paragraph of a passage, cut for display and for glossing.
struct Paragraph {
    QString key;    // paragraph key
    QString label;  // its section's label
    std::vector<Chunk> chunks;
    QStringList words;
};

// A word of a passage with its place.
struct PassageWord {
    WordPosition position;
    QString word;
};

// The picture of one passage that the study, reading and game screens share:
// its paragraphs cut into chunks and words, and the resolved gloss of every
// word position that has one. Never changes once built.
//
// The view points into the text it was built from (for `doc()` and
// `question()`): that text, like the bundle it lies in, must outlive the view.
class PassageView {
public:
    // Builds the view. Per paragraph, phrases come first (a later phrase wins a
    // shared position; a phrase with an index outside the paragraph's words is
    // skipped); every other word takes its gloss from the lexicon (steered by
    // its sense mark), else the text's draft entry, else the dictionary, and a
    // word-gloss override then replaces the meaning and draft flag.
    //
    // Content that is only checked at use fails here: a paragraph of the
    // passage that is not a string, or a word index of one of its phrases that
    // is not an integer, throws that ContentError, whose path names the place
    // ("texts[0].phrases[2].words[1]: expected an integer"). Only the
    // passage's own paragraphs and phrases are read, so a fault elsewhere in
    // the text does not stop this passage.
    static PassageView build(const ContentBundle& bundle, const TextDoc& doc,
                             const Passage& passage, const Lexicon& lexicon);
    static PassageView build(const ContentBundle& bundle, TextDoc&& doc, const Passage& passage,
                             const Lexicon& lexicon) = delete;

    const TextDoc& doc() const { return *doc_; }
    const Passage& passage() const { return passage_; }
    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
    const QHash<WordPosition, Gloss>& glosses() const { return glosses_; }

    // The gloss at a word position; nullptr when the word has none.
    const Gloss* glossAt(const WordPosition& position) const;
    // Every word, paragraph by paragraph, in reading order.
    std::vector<PassageWord> allWords() const;
    int wordCount() const;
    // The text's first comprehension question about this passage; nullptr if none.
    const ComprehensionQuestion* question() const;

    // The sentence context around some words of one paragraph of the view (see
    // sentenceContext). Throws std::invalid_argument when `positions` is
    // empty, spans paragraphs, or names no word of the view: callers pass the
    // positions of the view's own glosses.
    std::vector<ContextSegment> contextOf(std::span<const WordPosition> positions) const;

private:
    PassageView(const TextDoc& doc, Passage passage) : doc_(&doc), passage_(std::move(passage)) {}

    const TextDoc* doc_;
    Passage passage_;
    std::vector<Paragraph> paragraphs_;
    QHash<WordPosition, Gloss> glosses_;
};

}  // namespace tirvanel

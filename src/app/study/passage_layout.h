#pragma once

#include "core/content/text_doc.h"
#include "core/gloss/passage_view.h"
#include "core/text/word_position.h"

#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace tirvanel {

// One display chunk of a run: a word (with its position) or plain text.
struct LaidChunk {
    QString lead{};
    QString core{};
    QString trail{};
    std::optional<WordPosition> position{};  // none for a non-word
    bool glossed = false;                    // tappable and underlined
    bool draft = false;                      // its gloss is not yet reviewed
};

// What the passage text shows, top to bottom: section headers, runs of
// words, and after a run that closes a sentence, that sentence's block.
struct LaidBlock {
    enum class Kind { header, run, sentence };

    Kind kind = Kind::run;
    QString label{};                     // header: the section's label
    QString name{};                      // run: the paragraph key, then "<key>#1", "<key>#2", ...
    std::vector<LaidChunk> chunks{};     // run
    bool paragraphEnd = false;           // run: the paragraph's last run, with space under it
    const Sentence* sentence = nullptr;  // sentence: points into the view's text
};

// The blocks of a view, in reading order. A run ends right after the word
// that is the last word of a sentence of its paragraph (for two sentences
// ending on one word, the later in the text counts); a sentence ending past
// the paragraph's words closes nothing and is never shown. Empty runs are
// left out.
std::vector<LaidBlock> layOutPassage(const PassageView& view);

// The dynamic marks of the passage text.
struct PassageMarks {
    QSet<WordPosition> highlighted;    // the selected word, or every word of its phrase
    QSet<WordPosition> sentenceWords;  // words of the open sentences
    std::optional<WordPosition> selected;

    bool operator==(const PassageMarks&) const = default;
};

// The marks of one chunk, given the chunk before it in its run (none for the
// run's first chunk).
struct ChunkMarks {
    bool highlighted = false;
    bool shaded = false;       // in an open sentence
    bool spaceShaded = false;  // the space before it joins two words of an open sentence
    bool selected = false;

    bool operator==(const ChunkMarks&) const = default;
};

ChunkMarks marksOf(const PassageMarks& marks, const LaidChunk& chunk, const LaidChunk* previous);

}  // namespace tirvanel

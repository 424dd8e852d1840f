/*
 * Flattens a passage into one list of blocks and works out how a word in it is marked.
 * layOutPassage walks the paragraphs in order and cuts their chunks into runs at the words that
 * end a sentence, while laidChunk looks up the gloss of each chunk. marksOf reads only a laid
 * chunk, its predecessor and the current marks, so marks can change without a new layout. Sentence
 * blocks point into the view's text, which must therefore outlive them.
 */
#include "app/study/passage_layout.h"

#include <QHash>

namespace tirvanel {

namespace {

// The sentences of one paragraph by the index of their last word; a later
// sentence with the same end replaces an earlier one.
QHash<int, const Sentence*> sentenceEnds(const TextDoc& doc, const QString& paragraphKey) {
    QHash<int, const Sentence*> ends;
    for (const Sentence& sentence : doc.sentences) {
        if (sentence.at == paragraphKey) {
            ends.insert(sentence.to, &sentence);
        }
    }
    return ends;
}

LaidChunk laidChunk(const PassageView& view, const Paragraph& paragraph, const Chunk& chunk) {
    LaidChunk laid{.lead = chunk.lead, .core = chunk.core, .trail = chunk.trail};
    if (chunk.index) {
        laid.position = WordPosition{*chunk.index, paragraph.key};
        if (const Gloss* gloss = view.glossAt(*laid.position)) {
            laid.glossed = true;
            laid.draft = gloss->draft;
        }
    }
    return laid;
}

}  // namespace

std::vector<LaidBlock> layOutPassage(const PassageView& view) {
    std::vector<LaidBlock> blocks;
    std::optional<QString> previousLabel;
    for (const Paragraph& paragraph : view.paragraphs()) {
        // An empty optional differs from every label, so the first paragraph gets a header even
        // when its label is empty.
        if (previousLabel != paragraph.label) {
            blocks.push_back({.kind = LaidBlock::Kind::header, .label = paragraph.label});
        }
        previousLabel = paragraph.label;

        const QHash<int, const Sentence*> ends = sentenceEnds(view.doc(), paragraph.key);
        int runNumber = 0;
        LaidBlock run{.kind = LaidBlock::Kind::run, .name = paragraph.key};
        for (const Chunk& chunk : paragraph.chunks) {
            run.chunks.push_back(laidChunk(view, paragraph, chunk));
            const Sentence* closed = chunk.index ? ends.value(*chunk.index) : nullptr;
            if (closed != nullptr) {
                // With words 0 to 5 and sentences ending at 2 and 5, paragraph "k" gives run "k",
                // a sentence, run "k#1" and a sentence. Run "k#2" stays empty and is dropped, so
                // paragraphEnd is then set on no run.
                blocks.push_back(std::move(run));
                blocks.push_back({.kind = LaidBlock::Kind::sentence, .sentence = closed});
                ++runNumber;
                run = LaidBlock{.kind = LaidBlock::Kind::run,
                                .name = paragraph.key + u'#' + QString::number(runNumber)};
            }
        }
        if (!run.chunks.empty()) {
            run.paragraphEnd = true;
            blocks.push_back(std::move(run));
        }
    }
    return blocks;
}

ChunkMarks marksOf(const PassageMarks& marks, const LaidChunk& chunk, const LaidChunk* previous) {
    if (!chunk.position) {
        return {};
    }
    const WordPosition& position = *chunk.position;
    ChunkMarks result;
    result.highlighted = chunk.glossed && marks.highlighted.contains(position);
    result.shaded = marks.sentenceWords.contains(position);
    // The space goes with the later chunk, so both neighbours must be shaded; a non-word chunk in
    // between breaks the shading.
    result.spaceShaded = result.shaded && previous != nullptr && previous->position &&
                         marks.sentenceWords.contains(*previous->position);
    result.selected = marks.selected == position;
    return result;
}

}  // namespace tirvanel

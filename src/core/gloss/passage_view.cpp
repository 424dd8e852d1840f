/*
 * Turns a passage into a view that holds its paragraphs, cut into chunks and words, and a hash of
 * glosses by word position. build indexes the text's phrases, sense marks and overrides once, then
 * for each paragraph lets glossPhrases claim words before glossWords fills in the rest. Both
 * passes write to the same hash, and a position already in it is what tells glossWords to leave a
 * word alone. The remaining methods only read the finished view and the text behind it.
 */
#include "core/gloss/passage_view.h"

#include "core/content/content_error.h"
#include "core/gloss/word_gloss.h"
#include "core/text/paragraph_keys.h"

#include <QSet>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>

namespace tirvanel {
namespace {

// The text of a paragraph key, as paragraphsByKey gives it, but reading only
// this paragraph: a faulty paragraph elsewhere in the text is not this
// passage's concern. Where a section id repeats, the later section's paragraph
// wins, as in that table.
const QString& paragraphText(const TextDoc& doc, const QString& key) {
    // The split is at the last colon, so a section id may itself contain colons. Numbers in keys
    // count from 1: "a:b:2" gives section "a:b" and paragraph(1). A part that is not a number
    // parses as 0, which the n >= 1 test below rejects. A section with the right id but too few
    // paragraphs is passed over, and the search goes on to an earlier one.
    const qsizetype colon = key.lastIndexOf(u':');
    const QStringView sectionId = QStringView(key).left(colon);
    const std::size_t n = QStringView(key).mid(colon + 1).toULongLong();
    for (auto section = doc.sections.rbegin(); section != doc.sections.rend(); ++section) {
        if (section->id == sectionId && n >= 1 && n <= section->paragraphs.size()) {
            return section->paragraph(n - 1);
        }
    }
    // paragraphKeys only gives keys of the text's paragraphs.
    throw ContentError(
        QString(), u"paragraph key \"%1\" names no paragraph of text \"%2\""_qs.arg(key, doc.id));
}

// Marks and overrides by their word position key; a repeated key keeps the
// later record.
template <class Record>
QHash<QString, const Record*> byPlace(const std::vector<Record>& records) {
    // The index stores pointers into `records`, so the vector must stay alive and unchanged for as
    // long as the index is used.
    QHash<QString, const Record*> index;
    index.reserve(static_cast<qsizetype>(records.size()));
    for (const Record& record : records) {
        index.insert(record.at, &record);
    }
    return index;
}

// Lookup tables over one text, borrowed from it by pointer and shared by both glossing passes.
// Phrases are filed under a paragraph key, marks and overrides under a word position key.
struct Indexes {
    QHash<QString, std::vector<const Phrase*>> phrases;  // by paragraph key, content order
    QHash<QString, const SenseMark*> marks;
    QHash<QString, const WordGloss*> overrides;

    // The sense mark at a position, or nullptr. The empty test spares making a key for every word
    // of a text without marks; for a missing key, value() gives a null pointer.
    const SenseMark* markAt(const WordPosition& position) const {
        return marks.isEmpty() ? nullptr : marks.value(position.key());
    }
};

// Lays an override over whatever the sources gave. Starting from the resolved gloss keeps its
// lemma, pointing, kind and Yiddish flag; only the meaning, the draft flag and the dictionary flag
// are replaced, since the meaning no longer comes from the dictionary.
Gloss overridden(const QString& word, const std::optional<Gloss>& resolved,
                 const WordGloss& override) {
    Gloss gloss;
    if (resolved) {
        gloss = *resolved;
    } else {
        // An override alone makes a Yiddish word.
        gloss.yiddish = true;
        gloss.kind = GlossKind::yiddish;
    }
    gloss.word = word;
    gloss.gloss = override.gloss;
    gloss.draft = override.draft;
    gloss.fromDictionary = false;
    return gloss;
}

// Gives every word of a phrase the same gloss, which also lists all the phrase's positions. With
// phrases over words 0, 1 and then 1, 2, word 1 ends up with the second gloss, while the first
// still names it among its positions.
void glossPhrases(const Paragraph& paragraph, const Indexes& indexes, const GlossSources& sources,
                  QHash<WordPosition, Gloss>& glosses) {
    const auto found = indexes.phrases.constFind(paragraph.key);
    if (found == indexes.phrases.cend()) {
        return;
    }
    const qsizetype count = paragraph.words.size();
    for (const Phrase* phrase : *found) {
        // Every index is read, even after one out of range, so that a
        // malformed one is always reported.
        std::vector<int> wordIndexes;
        wordIndexes.reserve(phrase->words.size());
        bool inRange = true;
        for (std::size_t i = 0; i < phrase->words.size(); ++i) {
            const int w = phrase->wordIndex(i);
            // One bad index drops the whole phrase: with 5 words, indexes 3 and 5 leave word 3 to
            // glossWords too. The index was read on the line above, outside this short-circuit, so
            // a false inRange does not stop the reading.
            inRange = inRange && w >= 0 && w < count;
            wordIndexes.push_back(w);
        }
        if (!inRange) {
            continue;
        }
        QStringList phraseWords;
        std::vector<WordPosition> positions;
        bool anyWordYiddish = false;
        for (const int w : wordIndexes) {
            const QString& word = paragraph.words.at(w);
            WordPosition position{w, paragraph.key};
            // One Yiddish word settles the question for the phrase, so later words are not looked
            // up. Word overrides play no part in this answer.
            if (!anyWordYiddish) {
                const std::optional<Gloss> own = sources.wordGloss(word, indexes.markAt(position));
                // A word that no source knows counts as Yiddish.
                anyWordYiddish = !own || own->yiddish;
            }
            phraseWords.append(word);
            positions.push_back(std::move(position));
        }
        // `positions` is copied here, not moved, because the loop below still needs it.
        const Gloss gloss = phraseGloss(*phrase, phraseWords, positions, anyWordYiddish, sources);
        for (const WordPosition& position : positions) {
            // insert replaces an earlier entry, and this is how the later phrase wins a shared
            // position.
            glosses.insert(position, gloss);
        }
    }
}

// Glosses the words that no phrase took, one position at a time, so the same word form can carry
// different meanings in different places.
void glossWords(const Paragraph& paragraph, const Indexes& indexes, const GlossSources& sources,
                QHash<WordPosition, Gloss>& glosses) {
    for (int i = 0; i < paragraph.words.size(); ++i) {
        WordPosition position{i, paragraph.key};
        // This skip comes before the override lookup, so an override on a word inside a phrase has
        // no effect.
        if (glosses.contains(position)) {
            continue;
        }
        const QString& word = paragraph.words.at(i);
        std::optional<Gloss> gloss = sources.wordGloss(word, indexes.markAt(position));
        const WordGloss* override =
            indexes.overrides.isEmpty() ? nullptr : indexes.overrides.value(position.key());
        // An override counts even when no source knows the word. With neither an override nor a
        // gloss, nothing is stored, and glossAt answers nullptr for that position.
        if (override) {
            glosses.insert(std::move(position), overridden(word, gloss, *override));
        } else if (gloss) {
            glosses.insert(std::move(position), *std::move(gloss));
        }
    }
}

}  // namespace

// Collects everything that depends on the whole text first, then handles the passage's paragraphs
// in the order paragraphKeys gives them. An exception from any step leaves no half-built view
// behind, as the view is returned only at the end.
PassageView PassageView::build(const ContentBundle& bundle, const TextDoc& doc,
                               const Passage& passage, const Lexicon& lexicon) {
    PassageView view(doc, passage);
    const GlossSources sources{lexicon, bundle.drafts.find(doc.id), bundle.dictionary};
    Indexes indexes;
    // Pushing in content order matters: glossPhrases walks each list from front to back and lets
    // the later phrase win.
    for (const Phrase& phrase : doc.phrases) {
        indexes.phrases[phrase.at].push_back(&phrase);
    }
    indexes.marks = byPlace(doc.senses);
    indexes.overrides = byPlace(doc.wordGlosses);

    const QStringList keys = paragraphKeys(doc, passage);
    // With room for every key reserved, emplace_back does not move the paragraphs already stored.
    view.paragraphs_.reserve(static_cast<std::size_t>(keys.size()));
    for (const QString& key : keys) {
        const QString& text = paragraphText(doc, key);
        const Paragraph& paragraph =
            view.paragraphs_.emplace_back(Paragraph{.key = key,
                                                    .label = sectionLabel(doc, key),
                                                    .chunks = chunks(text),
                                                    .words = words(text)});
        // Phrases go first so that glossWords can see which positions are taken and skip their
        // lookups.
        glossPhrases(paragraph, indexes, sources, view.glosses_);
        glossWords(paragraph, indexes, sources, view.glosses_);
    }
    return view;
}

// The pointer leads into the view's own hash, so it must not be used after the view is gone.
const Gloss* PassageView::glossAt(const WordPosition& position) const {
    const auto found = glosses_.constFind(position);
    return found == glosses_.cend() ? nullptr : &found.value();
}

// Words without a gloss are included, so the list can be longer than glosses(). Each index
// restarts at 0 in a new paragraph, which is why the position also carries the paragraph key.
std::vector<PassageWord> PassageView::allWords() const {
    std::vector<PassageWord> all;
    all.reserve(static_cast<std::size_t>(wordCount()));
    for (const Paragraph& paragraph : paragraphs_) {
        for (int i = 0; i < paragraph.words.size(); ++i) {
            all.push_back({WordPosition{i, paragraph.key}, paragraph.words.at(i)});
        }
    }
    return all;
}

int PassageView::wordCount() const {
    qsizetype count = 0;
    for (const Paragraph& paragraph : paragraphs_) {
        count += paragraph.words.size();
    }
    return static_cast<int>(count);
}

// The pointer leads into the text, not into the view, and is valid only as long as that text is.
const ComprehensionQuestion* PassageView::question() const {
    const auto found = std::find_if(
        doc_->questions.begin(), doc_->questions.end(),
        [this](const ComprehensionQuestion& question) { return question.passage == passage_.id; });
    return found == doc_->questions.end() ? nullptr : &*found;
}

// Checks that the positions share one paragraph of this view, then hands that paragraph's chunks
// and the bare word indexes to sentenceContext.
std::vector<ContextSegment> PassageView::contextOf(std::span<const WordPosition> positions) const {
    // This test must come before front(), which is undefined on an empty span.
    if (positions.empty()) {
        throw std::invalid_argument("contextOf: no positions");
    }
    const QString& key = positions.front().para;
    QSet<int> indexes;
    for (const WordPosition& position : positions) {
        if (position.para != key) {
            throw std::invalid_argument("contextOf: positions of more than one paragraph");
        }
        // The set drops repeated positions and their order; the segments follow the order of the
        // text.
        indexes.insert(position.index);
    }
    const auto paragraph =
        std::find_if(paragraphs_.begin(), paragraphs_.end(),
                     [&key](const Paragraph& candidate) { return candidate.key == key; });
    if (paragraph == paragraphs_.end()) {
        throw std::invalid_argument("contextOf: a paragraph outside the passage");
    }
    // Indexes are not checked against the paragraph here. sentenceContext throws only if none of
    // them matches a chunk, so a stray index beside a good one is ignored.
    return sentenceContext(paragraph->chunks, indexes);
}

}  // namespace tirvanel

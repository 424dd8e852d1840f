/*
 * Turns a passage's askable glosses into one round of multiple-choice questions. buildQuestions
 * takes the words from askable, groups them by answer history, cuts the list to kWordsPerRound,
 * restores reading order and has detail::question add wrong choices from one shared
 * DistractorPool. A single Random runs through the three group shuffles and then two shuffles per
 * question, so reordering these steps changes the round that a given generator state yields.
 */
#include "core/game/question_builder.h"

#include "core/game/shuffle.h"

#include <QStringList>
#include <algorithm>
#include <span>

namespace tirvanel {

namespace {

// Every paragraph place is multiplied by this in the reading-order rank.
constexpr int kParagraphStride = 100000;

// A phrase gloss covers its positions; a word gloss its own.
std::vector<WordPosition> positionsOf(const AskableWord& item) {
    if (item.gloss.positions) {
        return *item.gloss.positions;
    }
    return {item.position};
}

}  // namespace

std::vector<AskableWord> askable(const PassageView& view) {
    std::vector<AskableWord> items;
    QSet<QString> seen;
    for (const PassageWord& word : view.allWords()) {
        const Gloss* gloss = view.glossAt(word.position);
        if (gloss == nullptr || !gloss->yiddish || isBlankMeaning(gloss->gloss)) {
            continue;
        }
        // A phrase is met at each of its words; it is asked at its first.
        if (gloss->positions && !gloss->positions->empty() &&
            gloss->positions->front() != word.position) {
            continue;
        }
        QString key = gloss->key();
        // A gloss that recurs in the passage is asked once, at its first accepted place in the
        // order of allWords.
        if (seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        items.push_back({word.position, *gloss, std::move(key)});
    }
    return items;
}

namespace detail {

int order(const PassageView& view, const WordPosition& position) {
    const auto& paragraphs = view.paragraphs();
    const auto found = std::find_if(
        paragraphs.begin(), paragraphs.end(),
        [&position](const Paragraph& paragraph) { return paragraph.key == position.para; });
    const int place = found == paragraphs.end() ? -1 : static_cast<int>(found - paragraphs.begin());
    // Paragraph place outweighs word index as long as indexes stay below the stride: word 7 of the
    // third paragraph ranks 200007, after word 90 of the second at 100090. An unknown paragraph
    // gets place -1 and so sorts ahead of the known ones.
    return place * kParagraphStride + position.index;
}

QString surface(const PassageView& view, const std::vector<WordPosition>& positions) {
    QStringList words;
    for (const WordPosition& position : positions) {
        const auto& paragraphs = view.paragraphs();
        const auto found = std::find_if(
            paragraphs.begin(), paragraphs.end(),
            [&position](const Paragraph& paragraph) { return paragraph.key == position.para; });
        // Askable positions are always words of the view; anything else shows empty.
        words.append(found == paragraphs.end() ? QString() : found->words.value(position.index));
    }
    return words.join(u' ');
}

// The scratch buffer carries no data between calls, since candidatesFor clears it first; passing
// the same one again only saves allocations.
ReadingQuestion question(const WordPosition& position, const Gloss& gloss, const QString& word,
                         const DistractorPool& distractors, Random& random,
                         std::vector<std::uint32_t>& scratch) {
    const Localized& meaning = gloss.gloss;
    distractors.candidatesFor(meaning, scratch);
    // Every candidate is shuffled, though only three are taken: the draws
    // stay those of the whole permutation.
    shuffleInPlace(std::span(scratch), random);
    std::vector<Localized> options{meaning};
    // With fewer than three candidates the question simply has fewer options, down to the right
    // meaning alone.
    const std::size_t wrong = std::min<std::size_t>(3, scratch.size());
    for (std::size_t i = 0; i < wrong; ++i) {
        options.push_back(distractors.at(scratch[i]));
    }
    shuffleInPlace(std::span(options), random);
    // The search finds exactly one match: the right meaning was put in above, and candidatesFor
    // never lets through a meaning equal to it.
    const auto answerIndex =
        static_cast<int>(std::find(options.begin(), options.end(), meaning) - options.begin());
    return ReadingQuestion{
        .positions = gloss.positions ? *gloss.positions : std::vector<WordPosition>{position},
        .word = word,
        .gloss = gloss,
        .options = std::move(options),
        .answerIndex = answerIndex,
    };
}

ReadingQuestion question(const WordPosition& position, const Gloss& gloss, const QString& word,
                         const DistractorPool& distractors, Random& random) {
    std::vector<std::uint32_t> scratch;
    return question(position, gloss, word, distractors, random, scratch);
}

}  // namespace detail

std::vector<ReadingQuestion> buildQuestions(const PassageView& view, const QSet<QString>& asked,
                                            const GlossPoolIndex& pool, const QSet<QString>& missed,
                                            Random& random, const QSet<QString>& urgent) {
    const std::vector<AskableWord> items = askable(view);
    if (items.empty()) {
        return {};
    }
    std::vector<const AskableWord*> urgentGroup;
    std::vector<const AskableWord*> fresh;
    std::vector<const AskableWord*> review;
    for (const AskableWord& item : items) {
        // The groups are tested in order of priority, so a missed word lands in the first group
        // although it was also asked. The pointers refer to elements of items, which must stay
        // unchanged until the questions are built.
        if (urgent.contains(item.key) || missed.contains(item.key)) {
            urgentGroup.push_back(&item);
        } else if (!asked.contains(item.key)) {
            fresh.push_back(&item);
        } else {
            review.push_back(&item);
        }
    }
    shuffleInPlace(std::span(urgentGroup), random);
    shuffleInPlace(std::span(fresh), random);
    shuffleInPlace(std::span(review), random);

    // Joining the groups in this order makes the cut below drop review words first, then fresh
    // ones. If the limit were 10, then 4 urgent, 9 fresh and 5 review words would leave 4 urgent
    // and 6 fresh.
    std::vector<const AskableWord*> kept = std::move(urgentGroup);
    kept.insert(kept.end(), fresh.begin(), fresh.end());
    kept.insert(kept.end(), review.begin(), review.end());
    if (kept.size() > kWordsPerRound) {
        kept.resize(kWordsPerRound);
    }
    // Sorting has to follow the cut; done earlier, a word's place in the passage would decide what
    // is kept instead of its priority.
    std::sort(kept.begin(), kept.end(), [&view](const AskableWord* a, const AskableWord* b) {
        return detail::order(view, a->position) < detail::order(view, b->position);
    });

    std::vector<Localized> ownMeanings;
    ownMeanings.reserve(items.size());
    // All askable words contribute their meanings, including those cut from the round, so they can
    // still appear as wrong choices.
    for (const AskableWord& item : items) {
        ownMeanings.push_back(item.gloss.gloss);
    }
    const DistractorPool distractors(pool, ownMeanings);

    std::vector<ReadingQuestion> questions;
    questions.reserve(kept.size());
    std::vector<std::uint32_t> scratch;
    for (const AskableWord* item : kept) {
        const QString word = detail::surface(view, positionsOf(*item));
        questions.push_back(
            detail::question(item->position, item->gloss, word, distractors, random, scratch));
    }
    return questions;
}

std::vector<ReadingQuestion> buildQuestions(const PassageView& view, const QSet<QString>& asked,
                                            const std::vector<Localized>& pool,
                                            const QSet<QString>& missed, Random& random,
                                            const QSet<QString>& urgent) {
    // The temporary index lives until the call returns, which is long enough because the
    // DistractorPool pointing into it is local to that call and the questions hold their own
    // copies of the options. Callers building many rounds can pass a ready index to the other
    // overload and avoid indexing the pool each time.
    return buildQuestions(view, asked, GlossPoolIndex(pool), missed, random, urgent);
}

}  // namespace tirvanel

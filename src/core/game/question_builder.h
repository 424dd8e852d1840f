#pragma once

#include "core/content/localized.h"
#include "core/game/distractor_pool.h"
#include "core/game/reading_question.h"
#include "core/gloss/gloss.h"
#include "core/gloss/passage_view.h"
#include "core/random.h"
#include "core/text/word_position.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>

namespace tirvanel {

// At most this many words are asked in one round.
inline constexpr std::size_t kWordsPerRound = 12;

// A word of a passage that the game may ask: its position and gloss (the key
// is kept since every round groups by it).
struct AskableWord {
    WordPosition position;
    Gloss gloss;
    QString key;  // gloss.key()

    bool operator==(const AskableWord&) const = default;
};

// The words of the passage that the game may ask, in reading order: Yiddish
// glosses with a Hebrew or English meaning, a phrase at its first word only,
// and each gloss key once, at its first occurrence.
std::vector<AskableWord> askable(const PassageView& view);

// The word questions of one round, in reading order: at most 12 askable words,
// first the urgent and missed ones, then the never asked, then the asked ones,
// each group shuffled; each with its meaning and up to three wrong choices
// from the passage's own meanings and the pool. The draws on `random`: the
// three group shuffles, then per question its candidates and its options.
std::vector<ReadingQuestion> buildQuestions(const PassageView& view, const QSet<QString>& asked,
                                            const GlossPoolIndex& pool, const QSet<QString>& missed,
                                            Random& random, const QSet<QString>& urgent);
// The same, preparing the pool for this one round: a caller with many rounds
// keeps a GlossPoolIndex instead.
std::vector<ReadingQuestion> buildQuestions(const PassageView& view, const QSet<QString>& asked,
                                            const std::vector<Localized>& pool,
                                            const QSet<QString>& missed, Random& random,
                                            const QSet<QString>& urgent);

namespace detail {

// One question: the gloss's meaning and the first three of the shuffled
// candidates, shuffled again. `scratch` only spares an allocation per call.
ReadingQuestion question(const WordPosition& position, const Gloss& gloss, const QString& word,
                         const DistractorPool& distractors, Random& random,
                         std::vector<std::uint32_t>& scratch);
ReadingQuestion question(const WordPosition& position, const Gloss& gloss, const QString& word,
                         const DistractorPool& distractors, Random& random);

// The rank of a position in reading order: the paragraph's place among the
// view's paragraphs times 100000, plus the word's index.
int order(const PassageView& view, const WordPosition& position);

// The words at `positions`, joined by one space.
QString surface(const PassageView& view, const std::vector<WordPosition>& positions);

}  // namespace detail

}  // namespace tirvanel

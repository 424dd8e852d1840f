/*
 * Resolves a word form to a gloss by asking the lexicon, the draft entries and the dictionary in
 * turn, with one builder function for each source. A sense mark picks among the lexicon's answers
 * but cannot bring in a lexeme that the lookup did not find. Phrases get their meaning from the
 * phrase record and use the sources only for pointing.
 */
#include "core/gloss/word_gloss.h"

#include "core/content/draft_entry.h"
#include "core/content/lexeme.h"
#include "core/gloss/dictionary_lookup.h"

#include <utility>

namespace tirvanel {
namespace {

// Present but empty text counts as no text.
bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// A mark whose lexeme is not among those found is passed over, and the first one is taken. The
// list must not be empty, since front() is called without a test.
const Lexeme* chooseLexeme(const LookupResult& found, const SenseMark* mark) {
    if (mark) {
        for (const Lexeme* lexeme : found.lexemes) {
            if (lexeme->id == mark->lexeme) {
                return lexeme;
            }
        }
    }
    return found.lexemes.front();
}

// nullptr tells fromLexicon to use the lexeme's general meaning. That covers a missing mark, a
// mark without a sense and a sense id that this lexeme does not have.
const Sense* chooseSense(const Lexeme& lexeme, const SenseMark* mark) {
    if (!mark || !mark->sense) {
        return nullptr;
    }
    for (const Sense& sense : lexeme.senses) {
        if (sense.id == *mark->sense) {
            return &sense;
        }
    }
    return nullptr;
}

Gloss fromLexicon(const QString& word, const Lexeme& lexeme, const SenseMark* mark,
                  const DraftEntry* draft) {
    const Sense* sense = chooseSense(lexeme, mark);
    Gloss gloss;
    gloss.word = word;
    // The lemma is set only where it differs from the word as written, so it never just repeats
    // the word.
    if (lexeme.hasidic != word) {
        gloss.lemma = lexeme.hasidic;
    }
    // A draft entry's pointing and lemma meaning show even where the lexicon
    // explains the word.
    if (draft) {
        gloss.lemmaGloss = draft->lemmaGloss;
        gloss.nikud = draft->nikud;
    }
    gloss.gloss = sense ? sense->gloss : lexeme.gloss;
    gloss.yiddish = lexeme.isYiddish();
    // The order decides when both hold: a loshnKoydesh lexeme that is also an abbreviation gets
    // the loshnKoydesh kind.
    gloss.kind = lexeme.loshnKoydesh       ? GlossKind::loshnKoydesh
                 : lexeme.isAbbreviation() ? GlossKind::abbreviation
                                           : GlossKind::yiddish;
    gloss.expansion = lexeme.expansion;
    gloss.pronHint = lexeme.pronHint;
    gloss.lexemeId = lexeme.id;
    // Either side can make the gloss a draft: an approved lexeme chosen under a draft mark still
    // shows as one.
    gloss.draft = lexeme.draft || (mark && mark->draft);
    return gloss;
}

Gloss fromDraft(const QString& word, const DraftEntry& entry) {
    Gloss gloss;
    gloss.word = word;
    if (!entry.lemma.isEmpty() && entry.lemma != word) {
        gloss.lemma = entry.lemma;
    }
    gloss.lemmaGloss = entry.lemmaGloss;
    gloss.nikud = entry.nikud;
    gloss.gloss = entry.gloss;
    gloss.expansion = entry.expansion;
    gloss.yiddish = entry.isYiddish();
    gloss.kind = glossKindOfType(entry.type);
    // Approval is stored the other way round here: an unapproved entry is a draft.
    gloss.draft = !entry.approved;
    return gloss;
}

Gloss fromDictionary(const QString& word, const DictionaryAnswer& answer) {
    Gloss gloss;
    gloss.word = word;
    if (answer.lemma != word) {
        gloss.lemma = answer.lemma;
    }
    gloss.nikud = answer.nikud;
    // An entry without a meaning still yields a gloss, with an empty Localized.
    gloss.gloss = answer.entry->gloss.value_or(Localized());
    // The dictionary is a fallback: its words are never asked in the game.
    gloss.yiddish = false;
    gloss.kind = glossKindOfType(answer.entry->type);
    gloss.draft = !answer.entry->approved;
    gloss.fromDictionary = true;
    return gloss;
}

}  // namespace

std::optional<Gloss> GlossSources::wordGloss(const QString& word, const SenseMark* mark) const {
    // The draft is fetched before the lexicon is asked because fromLexicon also takes pointing and
    // lemma meaning from it.
    const DraftEntry* draft = drafts ? drafts->find(word) : nullptr;
    if (const std::optional<LookupResult> found = lexicon.lookup(word)) {
        return fromLexicon(word, *chooseLexeme(*found, mark), mark, draft);
    }
    // A draft entry without a meaning leaves the word to the dictionary.
    if (draft && (hasText(draft->gloss.he) || hasText(draft->gloss.en))) {
        return fromDraft(word, *draft);
    }
    if (const std::optional<DictionaryAnswer> answer = lookupDictionary(dictionary, word)) {
        return fromDictionary(word, *answer);
    }
    return std::nullopt;
}

// Unlike wordGloss, this does not ask the lexicon, and a draft entry counts even without a meaning
// as long as it has pointing.
std::optional<QString> GlossSources::nikudOf(const QString& word) const {
    if (const DraftEntry* draft = drafts ? drafts->find(word) : nullptr; draft && draft->nikud) {
        return draft->nikud;
    }
    if (const std::optional<DictionaryAnswer> answer = lookupDictionary(dictionary, word)) {
        return answer->nikud;
    }
    return std::nullopt;
}

Gloss phraseGloss(const Phrase& phrase, const QStringList& phraseWords,
                  std::vector<WordPosition> positions, bool anyWordYiddish,
                  const GlossSources& sources) {
    Gloss gloss;
    gloss.word = phraseWords.join(u' ');
    // Pointing is shown for the whole phrase or not at all.
    QStringList pointed;
    for (const QString& word : phraseWords) {
        std::optional<QString> nikud = sources.nikudOf(word);
        // If the third of three words has no pointing, the two already collected are dropped as
        // well.
        if (!nikud) {
            pointed.clear();
            break;
        }
        pointed.append(*std::move(nikud));
    }
    // The list is empty after such a drop or for a phrase without words, and nikud then stays
    // unset.
    if (!pointed.isEmpty()) {
        gloss.nikud = pointed.join(u' ');
    }
    gloss.gloss = phrase.gloss;
    gloss.draft = phrase.draft;
    gloss.kind = GlossKind::phrase;
    gloss.yiddish = anyWordYiddish;
    gloss.positions = std::move(positions);
    return gloss;
}

}  // namespace tirvanel

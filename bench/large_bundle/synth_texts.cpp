/*
 * Writes synthetic texts as JSON, with paragraphs, passages, questions and several kinds of
 * annotation, and keeps running totals in Texts. For each text, TextWriter first makes a set of
 * draft words, then composes paragraphs from the vocabulary and those drafts, annotates each
 * paragraph by word position, and finally groups the paragraphs into passages. The annotation
 * lists are members that gather entries over all paragraphs of one text and are moved into its
 * object at the end. New draft spellings are added to the shared vocabulary, so making texts
 * changes it. The lists that words are picked from must not be empty.
 */
#include "synth_texts.h"

#include "synth_json.h"
#include "synth_strings.h"

#include <boost/json/value.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace tirvanel::synth {
namespace {

const std::vector<std::string> kPrefixes{"ו", "ה", "ב", "ל", "מ", "ש", "כ", "ד"};
const std::vector<std::string> kPos{"noun", "verb", "adj", "adv"};

// Opening and closing marks belong together, so one draw picks both.
struct QuotePair {
    std::string_view open;
    std::string_view close;
};
constexpr std::array<QuotePair, 3> kQuotes{{{"„", "“"}, {"\"", "\""}, {"«", "»"}}};

// A word as it stands in a paragraph, and the lexeme it was taken from (or -1).
struct Pick {
    std::string form;
    // An index into vocabulary_.lexemes. It is signed so that -1 can stand for none; annotate
    // tests for that before using it.
    std::ptrdiff_t lexeme = -1;
};

// The words hold only real words, while the text also carries list markers, dashes and
// punctuation. Annotations count positions in words, so markers and dashes must never be added
// there. Each sentence is a pair of first and last word index, both inclusive.
struct Paragraph {
    std::string text;
    std::vector<Pick> words;
    std::vector<std::pair<int, int>> sentences;
};

// Pads to at least two places: 7 gives 07, 12 stays 12, and 100 keeps its three digits.
std::string twoDigits(std::size_t number) {
    return concat({number < 10 ? "0" : "", std::to_string(number)});
}

// Keeps references to the random source, word maker and vocabulary, which must outlive it. One
// writer serves all texts in turn; text() resets the per-text members, so the other methods rely
// on being called from there.
class TextWriter {
public:
    TextWriter(SynthRandom& random, WordMaker& maker, Vocabulary& vocabulary)
        : random_(random), maker_(maker), vocabulary_(vocabulary) {}

    boost::json::object text(int number, const TextsSize& size, Texts& texts);

private:
    boost::json::object drafts();
    Pick pickWord();
    Paragraph paragraph(int wordCount);
    void annotate(const std::string& key, const Paragraph& paragraph);
    boost::json::object question(const std::string& passageId);
    boost::json::object sentenceGloss(int words);
    void sentenceDraft(boost::json::object& sentence);

    SynthRandom& random_;
    WordMaker& maker_;
    Vocabulary& vocabulary_;
    // The forms made by drafts() for the current text, from which pickWord draws about one word in
    // ten.
    std::vector<std::string> draftForms_;
    // These four lists are filled by annotate and question-free of order between paragraphs:
    // entries name their place by key.
    boost::json::array phrases_;
    boost::json::array senses_;
    boost::json::array wordGlosses_;
    boost::json::array sentences_;
};

// Makes 12 to 30 draft entries keyed by spelling, and refills draftForms_ with the same spellings
// so that the paragraphs can use them.
boost::json::object TextWriter::drafts() {
    boost::json::object out;
    draftForms_.clear();
    for (int i = random_.between(12, 30); i > 0; --i) {
        boost::json::object entry;
        std::string form;
        std::string lemma;
        std::string nikud;
        // Tries again while the form is empty or already taken, at most 20 times. After that the
        // last form is used as it is, and a spelling repeated within this text then replaces its
        // earlier entry in out.
        for (int attempt = 0;
             attempt < 20 && (form.empty() || vocabulary_.spellings.contains(form)); ++attempt) {
            // Starts afresh on each attempt, or a rejected abbreviation would leave its expansion
            // on the next entry.
            entry = boost::json::object();
            switch (random_.weighted({80, 15, 5})) {
                case 0: {
                    const SynthWord word = maker_.yiddish();
                    // The lemma stays the uninflected word, while the form and its pointing come
                    // from the inflected one, so they may differ.
                    const SynthWord shown = random_.percent(70) ? maker_.inflect(word) : word;
                    form = shown.plain();
                    lemma = word.plain();
                    nikud = shown.pointed();
                    entry["type"] = "יידיש";
                    break;
                }
                case 1:
                    form = lemma = maker_.holy().spelling;
                    // Nikud outlives a failed attempt, so it has to be emptied here, or this word
                    // would get the pointing of an earlier one.
                    nikud.clear();
                    entry["type"] = "לשון הקודש";
                    break;
                default: {
                    std::vector<std::string> words{maker_.holy().spelling, maker_.holy().spelling};
                    form = lemma = abbreviate(words, false);
                    nikud.clear();
                    entry["type"] = "ראשי תיבות";
                    entry["expansion"] = joined(words, " ");
                    break;
                }
            }
        }
        // Reserves the spelling for later drafts, in this text and in those that follow.
        vocabulary_.spellings.insert(form);
        draftForms_.push_back(form);
        entry["lemma"] = lemma;
        entry["pos"] = random_.pick(kPos);
        entry["gloss"] = localized(maker_.hebrewPhrase(random_.between(1, 2)),
                                   maker_.englishPhrase(random_.between(1, 3)));
        if (!nikud.empty() && random_.percent(50)) {
            entry["nikud"] = nikud;
        }
        if (random_.percent(40)) {
            entry["lemmaGloss"] = localized(maker_.hebrewWord(), maker_.englishWord());
        }
        if (random_.percent(30)) {
            entry["approved"] = true;
        }
        out[form] = std::move(entry);
    }
    return out;
}

// Draws one word from seven kinds of source. Only words taken from vocabulary_.lexemes carry an
// index; dictionary forms, lemmas, drafts and unglossed words keep -1 and so never get a sense
// mark.
Pick TextWriter::pickWord() {
    const auto spellingOf = [this](std::size_t index, int formChance) {
        const LexemeInfo& info = vocabulary_.lexemes[index];
        // The chance is drawn only for lexemes that have forms; others always give their base
        // spelling.
        if (!info.forms.empty() && random_.percent(formChance)) {
            return random_.pick(info.forms);
        }
        return info.hasidic;
    };
    const auto prefix = [this] {
        std::string out = random_.pick(kPrefixes);
        // One time in five a second prefix follows, which may be the same letter again.
        if (random_.percent(20)) {
            out += random_.pick(kPrefixes);
        }
        return out;
    };
    // The weights add up to 100, so each is a percentage.
    switch (random_.weighted({46, 8, 4, 3, 27, 10, 2})) {
        case 0: {
            // Half the words come from a small common core, as in real prose.
            const std::size_t common = std::min<std::size_t>(600, vocabulary_.yiddish.size());
            // The core is the first 600 entries, and the other half is drawn from the whole list,
            // core included. With 6000 entries, a word from the core comes up in 50 + 50 / 10 = 55
            // percent of these draws.
            const std::size_t index = random_.percent(50)
                                          ? vocabulary_.yiddish[random_.below(common)]
                                          : random_.pick(vocabulary_.yiddish);
            return {spellingOf(index, 30), static_cast<std::ptrdiff_t>(index)};
        }
        case 1: {
            const std::size_t index = random_.pick(vocabulary_.loshnKoydesh);
            return {spellingOf(index, 20), static_cast<std::ptrdiff_t>(index)};
        }
        case 2: {
            const std::size_t index = random_.pick(vocabulary_.loshnKoydesh);
            return {prefix() + vocabulary_.lexemes[index].hasidic,
                    static_cast<std::ptrdiff_t>(index)};
        }
        case 3: {
            const std::size_t index = random_.pick(vocabulary_.abbreviations);
            const std::string& spelling = vocabulary_.lexemes[index].hasidic;
            return {random_.percent(30) ? prefix() + spelling : spelling,
                    static_cast<std::ptrdiff_t>(index)};
        }
        case 4:
            return {random_.percent(80) ? random_.pick(vocabulary_.dictionaryForms)
                                        : random_.pick(vocabulary_.glossedLemmas)};
        case 5:
            return {random_.pick(draftForms_)};
        default:
            // A word nobody has glossed yet.
            return {maker_.yiddish().plain()};
    }
}

// Writes exactly wordCount words, in sentences of 5 to 22; the last one is cut to what is left.
// For 30 words and draws of 18 and 20, the sentences are 0 to 17 and 18 to 29.
Paragraph TextWriter::paragraph(int wordCount) {
    Paragraph out;
    std::vector<std::string> pieces;
    const auto enumerator = [this] {
        return concat(
            {"(", hebrewLetter(random_.between(1, 8)), ")", random_.percent(50) ? "." : ""});
    };
    if (random_.percent(10)) {
        pieces.push_back(enumerator());
    }
    while (static_cast<int>(out.words.size()) < wordCount) {
        const int from = static_cast<int>(out.words.size());
        const int length = std::min(random_.between(5, 22), wordCount - from);
        if (from > 0 && random_.percent(4)) {
            pieces.push_back(enumerator());
        }
        // The position in this sentence where the open bracket or quote closes, or -1 when none is
        // open. Only one can be open at a time, so they never nest.
        int closeAt = -1;
        std::string_view closer;
        for (int j = 0; j < length; ++j) {
            Pick pick = pickWord();
            std::string lead;
            std::string trail;
            // Brackets and quotes always close on a later word: a bracketed one- or
            // two-letter word would read as a list marker.
            if (closeAt < 0 && j + 1 < length) {
                if (random_.percent(5)) {
                    lead = "(";
                    closer = ")";
                    // The minimum keeps the close inside the sentence: with length 10 and j = 7 it
                    // falls on word 8 or 9. The check above leaves at least one later word, so the
                    // range is never empty.
                    closeAt = j + random_.between(1, std::min(5, length - 1 - j));
                } else if (random_.percent(4)) {
                    const QuotePair& quote = kQuotes[random_.below(kQuotes.size())];
                    lead = quote.open;
                    closer = quote.close;
                    closeAt = j + random_.between(1, std::min(7, length - 1 - j));
                }
            }
            // Done before the punctuation below, so that a comma or full stop lands outside the
            // closing mark.
            if (j == closeAt) {
                trail += closer;
                closeAt = -1;
            }
            if (j + 1 == length) {
                static constexpr std::array<std::string_view, 5> kEnds{".", "?", "!", ":", "…"};
                trail += kEnds[random_.weighted({83, 5, 3, 7, 2})];
            } else if (random_.percent(7)) {
                trail += ",";
            }
            // A dash is a piece of its own, never at the start of a sentence, and does not count
            // as a word.
            if (j > 0 && random_.below(100) < 2) {
                pieces.emplace_back(random_.percent(50) ? "—" : "–");
            }
            pieces.push_back(lead + pick.form + trail);
            out.words.push_back(std::move(pick));
        }
        out.sentences.emplace_back(from, static_cast<int>(out.words.size()) - 1);
    }
    out.text = joined(pieces, " ");
    return out;
}

// Both phrases are made before the choice, even if one is then dropped. The Hebrew is about three
// quarters as long, but at least 2 is asked for: 10 words give 7, and 1 word gives 2.
boost::json::object TextWriter::sentenceGloss(int words) {
    const std::string he = maker_.hebrewPhrase(std::max(2, words * 3 / 4));
    const std::string en = maker_.englishPhrase(words);
    switch (random_.weighted({85, 8, 7})) {
        case 0:
            return localized(he, en);
        case 1:
            return localized(he, "");
        default:
            return localized("", en);
    }
}

// Drafts are marked every way authors mark them, including the ones that mean
// "not a draft" (false, a bare string, null).
void TextWriter::sentenceDraft(boost::json::object& sentence) {
    // The weights add up to 100; in 40 percent of the cases the member is left out altogether.
    switch (random_.weighted({40, 15, 15, 10, 5, 10, 3, 2})) {
        case 0:
            break;
        case 1:
            sentence["draft"] = true;
            break;
        case 2:
            sentence["draft"] = boost::json::array{"en"};
            break;
        case 3:
            sentence["draft"] = boost::json::array{"he"};
            break;
        case 4:
            sentence["draft"] = boost::json::array{"he", "en"};
            break;
        case 5:
            sentence["draft"] = false;
            break;
        case 6:
            sentence["draft"] = "he";
            break;
        default:
            sentence["draft"] = nullptr;
            break;
    }
}

void TextWriter::annotate(const std::string& key, const Paragraph& paragraph) {
    for (const auto& [from, to] : paragraph.sentences) {
        if (!random_.percent(70)) {
            continue;
        }
        boost::json::object sentence;
        sentence["at"] = key;
        sentence["from"] = from;
        sentence["to"] = to;
        sentence["gloss"] = sentenceGloss(to - from + 1);
        sentenceDraft(sentence);
        sentences_.push_back(std::move(sentence));
    }

    const int count = static_cast<int>(paragraph.words.size());
    // One phrase per 40 words, and half the time one more: 100 words give 2 or 3. Below 3 words
    // there are none, since the longest phrase would not fit.
    for (int p = count / 40 + (random_.percent(50) ? 1 : 0); p > 0 && count >= 3; --p) {
        // The start is at most count - 3, so three words always fit: with 25 words the last start
        // is 22, covering 22 to 24.
        const int start = static_cast<int>(random_.below(static_cast<std::uint64_t>(count - 2)));
        const int length = random_.between(2, 3);
        boost::json::array words;
        for (int i = start; i < start + length; ++i) {
            words.push_back(i);
        }
        // Some phrases are read in another order than written.
        if (random_.percent(20)) {
            // Swaps only the first two, so 5, 6, 7 becomes 6, 5, 7. Each phrase has at least two
            // words, so both exist.
            std::swap(words[0], words[1]);
        }
        boost::json::object phrase;
        phrase["at"] = key;
        phrase["words"] = std::move(words);
        phrase["gloss"] = localized(maker_.hebrewPhrase(length), maker_.englishPhrase(length + 1));
        if (random_.percent(25)) {
            phrase["draft"] = true;
        }
        phrases_.push_back(std::move(phrase));
    }

    for (int i = 0; i < count; ++i) {
        // Paragraph key plus word index: the first word of a:2 is a:2:0.
        const std::string at = concat({key, ":", std::to_string(i)});
        const std::ptrdiff_t lexeme = paragraph.words[static_cast<std::size_t>(i)].lexeme;
        if (lexeme >= 0) {
            const LexemeInfo& info = vocabulary_.lexemes[static_cast<std::size_t>(lexeme)];
            const bool withSense = !info.senseIds.empty() && random_.percent(60);
            // A lexeme with senses is marked in 60 percent of cases with a sense, and in 6 percent
            // of the remaining 40 without one, 62.4 percent in all. A lexeme without senses gets a
            // bare mark in 6 percent.
            if (withSense || random_.percent(6)) {
                boost::json::object mark;
                mark["at"] = at;
                mark["lexeme"] = info.id;
                if (withSense) {
                    mark["sense"] = random_.pick(info.senseIds);
                }
                if (random_.percent(15)) {
                    mark["draft"] = true;
                }
                senses_.push_back(std::move(mark));
            }
        }
        // Independent of the lexeme, so a word can have a sense mark and a gloss of its own.
        if (random_.percent(3)) {
            boost::json::object gloss;
            gloss["at"] = at;
            gloss["gloss"] = localized(maker_.hebrewPhrase(random_.between(1, 2)),
                                       maker_.englishPhrase(random_.between(1, 2)));
            if (random_.percent(30)) {
                gloss["draft"] = true;
            }
            wordGlosses_.push_back(std::move(gloss));
        }
    }
}

boost::json::object TextWriter::question(const std::string& passageId) {
    boost::json::object out;
    out["passage"] = passageId;
    out["question"] =
        localized(concat({"מה מבואר כאן בענין ה", maker_.hebrewWord(), "?"}),
                  concat({"What is explained here about ", maker_.englishWord(), "?"}));
    boost::json::array options;
    const int count = random_.between(3, 4);
    for (int i = 0; i < count; ++i) {
        options.push_back(localized(maker_.hebrewPhrase(random_.between(2, 4)),
                                    maker_.englishPhrase(random_.between(2, 5))));
    }
    out["options"] = std::move(options);
    // Drawn below the number of options, so it always points at one of them, counting from 0.
    out["answerIndex"] = random_.below(static_cast<std::uint64_t>(count));
    if (random_.percent(25)) {
        out["draft"] = true;
    }
    return out;
}

// Makes text number (counted from 1), returns its JSON and adds its id, drafts and word and
// passage counts to texts. The caller stores the returned object.
boost::json::object TextWriter::text(int number, const TextsSize& size, Texts& texts) {
    const std::string digits = std::to_string(10'000 + number).substr(1);
    const std::string id = concat({"tx_synth_", digits});
    const std::string slug = concat({"synth-", digits});
    texts.ids.push_back(id);
    // Has to come before the first paragraph: pickWord draws from draftForms_, which is empty
    // until drafts() has run.
    texts.drafts[id] = drafts();
    phrases_.clear();
    senses_.clear();
    wordGlosses_.clear();
    sentences_.clear();

    // With longEvery 5, texts 1, 6 and 11 open long. Zero turns this off and keeps the remainder
    // from dividing by zero.
    const bool opensLong = size.longEvery > 0 && (number - 1) % size.longEvery == 0;
    boost::json::array sections;
    std::vector<std::string> keys;
    std::vector<std::size_t> wordsPerKey;
    const int sectionCount = random_.between(2, 4);
    for (int s = 0; s < sectionCount; ++s) {
        const std::string sectionId(1, static_cast<char>('a' + s));
        boost::json::array paragraphs;
        const int paragraphCount = random_.between(2, 5);
        for (int n = 1; n <= paragraphCount; ++n) {
            static constexpr std::array<std::pair<int, int>, 3> kLengths{
                {{25, 60}, {60, 120}, {120, 180}}};
            const auto& [low, high] = kLengths[random_.weighted({40, 45, 15})];
            // Keys are empty only before the first paragraph, so no other paragraph of the text
            // gets the long length.
            const int words =
                opensLong && keys.empty() ? size.longWords : random_.between(low, high);
            const std::string key = concat({sectionId, ":", std::to_string(n)});
            // Here this-> is needed because the new variable already hides the method of the same
            // name.
            Paragraph paragraph = this->paragraph(words);
            annotate(key, paragraph);
            paragraphs.push_back(boost::json::string(paragraph.text));
            keys.push_back(key);
            wordsPerKey.push_back(paragraph.words.size());
            texts.words += paragraph.words.size();
        }
        boost::json::object section;
        section["id"] = sectionId;
        section["label"] = hebrewLetter(s + 1);
        section["paragraphs"] = std::move(paragraphs);
        sections.push_back(std::move(section));
    }

    boost::json::array passages;
    boost::json::array questions;
    // Covers every paragraph once, in order, with one or two to a passage. Keys run on across
    // sections, so a passage may go from a:3 to b:1. This number counts passages and hides the
    // text number inside the loop.
    for (std::size_t i = 0, number = 1; i < keys.size(); ++number) {
        // A long opening paragraph stays a passage by itself. The minimum stops a pair from
        // running past the last key, and at least one is always taken, so the loop ends.
        const std::size_t take = std::min<std::size_t>(keys.size() - i, opensLong && i == 0   ? 1
                                                                        : random_.percent(60) ? 1
                                                                                              : 2);
        std::size_t words = 0;
        for (std::size_t k = i; k < i + take; ++k) {
            words += wordsPerKey[k];
        }
        // The maximum over all texts so far, not just this one.
        texts.longestPassageWords = std::max(texts.longestPassageWords, words);
        boost::json::object passage;
        passage["id"] = concat({slug, "/", twoDigits(number)});
        passage["from"] = keys[i];
        passage["to"] = keys[i + take - 1];
        questions.push_back(question(concat({slug, "/", twoDigits(number)})));
        passages.push_back(std::move(passage));
        i += take;
    }
    texts.passages += passages.size();

    static constexpr std::array<std::string_view, 3> kKinds{"sicha", "maamar", "igeres"};
    static constexpr std::array<std::string_view, 3> kWorks{"ליקוטי שיחות חלק ", "ספר המאמרים ",
                                                            "אגרות קודש חלק "};
    // One index serves both tables, so kKinds and kWorks must keep the same order and length.
    const std::size_t kind = random_.weighted({60, 25, 15});
    boost::json::object out;
    out["id"] = id;
    out["kind"] = kKinds[kind];
    out["title"] =
        localized(maker_.hebrewPhrase(3), concat({"Synthetic text ", std::to_string(number)}));
    out["source"] = {{"work", std::string(kWorks[kind]) + hebrewLetter(random_.between(1, 22))}};
    out["sections"] = std::move(sections);
    out["passages"] = std::move(passages);
    out["phrases"] = std::move(phrases_);
    out["senses"] = std::move(senses_);
    out["wordGlosses"] = std::move(wordGlosses_);
    out["sentences"] = std::move(sentences_);
    out["questions"] = std::move(questions);
    return out;
}

}  // namespace

// Numbers the texts from 1 and uses one writer for all, so the draft spellings of earlier texts
// are known to later ones.
Texts makeTexts(SynthRandom& random, WordMaker& maker, Vocabulary& vocabulary,
                const TextsSize& size) {
    Texts texts;
    TextWriter writer(random, maker, vocabulary);
    for (int number = 1; number <= size.texts; ++number) {
        // The text is finished before push_back runs, and text() changes only other members of
        // texts, so passing texts along here does not disturb the list being extended.
        texts.texts.push_back(writer.text(number, size, texts));
    }
    return texts;
}

}  // namespace tirvanel::synth

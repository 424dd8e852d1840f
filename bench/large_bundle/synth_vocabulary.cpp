/*
 * Builds an invented lexicon and dictionary as Boost.JSON values, along with the index lists and
 * spelling sets that text generation can draw from. makeVocabulary fills one Vocabulary in two
 * passes: makeLexicon makes the lexeme records and deals them out to units and groups, then
 * makeDictionary makes lemmas and derives inflected or prefixed forms from them. Both passes share
 * the random source and the word maker, but each keeps its own record of taken spellings, so a
 * word may occur in both the lexicon and the dictionary. At its end each pass adds its spellings
 * to the common set in Vocabulary.
 */
#include "synth_vocabulary.h"

#include "synth_json.h"
#include "synth_strings.h"

#include <boost/json/value.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace tirvanel::synth {
namespace {

// Repeated entries shift the odds: noun fills three of the ten places and verb two.
const std::vector<std::string> kYiddishPos{"noun", "noun", "noun", "verb", "verb",
                                           "adj",  "adv",  "prep", "conj", "pron"};
const std::vector<std::string> kHolyPos{"noun", "noun", "noun", "adj", "adv"};
const std::vector<std::string> kGenders{"m", "f", "n"};
const std::vector<std::string> kPrefixes{"ו", "ה", "ב", "ל", "מ", "ש", "כ", "ד"};

// Indexed by the origin drawn in makeLemma, so the order must match the weights and branches
// there: 0 and 4 take words from yiddish(), 1 and 2 from holy(), and 3 is an abbreviation.
constexpr std::array<std::string_view, 5> kOrigins{"יידיש", "לשון הקודש", "ארמית", "ראשי תיבות",
                                                   "דײַטשמעריש"};

// Content has homographs, so after a few tries a repeated spelling is kept.
template <typename Make>
auto freshWord(std::unordered_set<std::string>& used, Make make,
               std::string (*spelling)(const decltype(make())&)) {
    // make runs once here and at most 20 times more, so 21 calls bound the work even when few new
    // spellings are left. Inserting a kept repeat leaves the set as it was.
    auto word = make();
    for (int attempt = 0; attempt < 20 && used.contains(spelling(word)); ++attempt) {
        word = make();
    }
    used.insert(spelling(word));
    return word;
}

// freshWord takes a plain function pointer, so this and the next two helpers give it the text to
// compare for each kind of word.
std::string plainOf(const SynthWord& word) {
    return word.plain();
}
std::string holyOf(const HolyWord& word) {
    return word.spelling;
}
std::string itself(const std::string& word) {
    return word;
}

// A final letter that stops being last takes its ordinary shape.
std::string unfinal(std::string word) {
    // Comparing bytes is enough, because in UTF-8 the bytes of one letter never match from the
    // middle of another. An empty word, or one that ends in an ordinary letter, comes back
    // unchanged.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kShapes{
        {{"ך", "כ"}, {"ם", "מ"}, {"ן", "נ"}, {"ף", "פ"}, {"ץ", "צ"}}};
    for (const auto& [final, ordinary] : kShapes) {
        if (word.ends_with(final)) {
            word.replace(word.size() - final.size(), final.size(), ordinary);
            break;
        }
    }
    return word;
}

boost::json::object someGloss(SynthRandom& random, WordMaker& maker) {
    // Weight 95 fills both languages, 3 leaves the second side empty, and 2 gives an object
    // without keys, which the callers still store as the gloss.
    switch (random.weighted({95, 3, 2})) {
        case 0:
            return localized(maker.hebrewPhrase(random.between(1, 2)),
                             maker.englishPhrase(random.between(1, 3)));
        case 1:
            return localized(maker.hebrewPhrase(random.between(1, 2)), "");
        default:
            return {};
    }
}

boost::json::array senses(SynthRandom& random, WordMaker& maker, LexemeInfo& info) {
    boost::json::array out;
    const int count = random.between(2, 3);
    for (int i = 1; i <= count; ++i) {
        // Numbering starts again at s1 for every lexeme, so a sense id is unique only together
        // with the id of its lexeme.
        info.senseIds.push_back(concat({"s", std::to_string(i)}));
        boost::json::object sense;
        sense["id"] = info.senseIds.back();
        sense["gloss"] = localized(maker.hebrewPhrase(random.between(1, 2)),
                                   maker.englishPhrase(random.between(1, 3)));
        out.push_back(std::move(sense));
    }
    return out;
}

boost::json::array formList(const std::vector<std::string>& forms) {
    boost::json::array out;
    for (const std::string& form : forms) {
        boost::json::object entry;
        entry["form"] = form;
        out.push_back(std::move(entry));
    }
    return out;
}

// Expects info.id to be set already. It fills the spelling, forms and sense ids in info from the
// same word as the JSON record, and leaves kind at its default, yiddish.
boost::json::object yiddishLexeme(SynthRandom& random, WordMaker& maker,
                                  std::unordered_set<std::string>& headwords, LexemeInfo& info) {
    const SynthWord word = freshWord(
        headwords, [&maker] { return maker.yiddish(); }, &plainOf);
    info.hasidic = word.plain();
    // The drawn index is itself the count: weight 25 for none, 35 for one, 25 for two and 15 for
    // three. A repeated form is dropped without another try, so the list may end up shorter.
    const int inflections = static_cast<int>(random.weighted({25, 35, 25, 15}));
    for (int i = 0; i < inflections; ++i) {
        std::string form = maker.inflect(word).plain();
        if (std::find(info.forms.begin(), info.forms.end(), form) == info.forms.end()) {
            info.forms.push_back(std::move(form));
        }
    }
    // The pointed spelling joins the forms only where it differs from the headword: באן can gain
    // באַן, but a word that looks the same in both spellings gains nothing.
    if (random.percent(15) && word.pointed() != info.hasidic) {
        info.forms.push_back(word.pointed());
    }
    boost::json::object out;
    out["id"] = info.id;
    out["hasidic"] = info.hasidic;
    out["gloss"] = someGloss(random, maker);
    const std::string& pos = random.pick(kYiddishPos);
    out["pos"] = pos;
    if (pos == "noun" && random.percent(70)) {
        out["gender"] = random.pick(kGenders);
    }
    if (!info.forms.empty()) {
        out["forms"] = formList(info.forms);
    }
    if (random.percent(18)) {
        out["senses"] = senses(random, maker, info);
    }
    // A few records spell out false and the rest lack the key, so the data holds both cases. The
    // same goes for glossOnly below.
    if (random.percent(5)) {
        out["loshnKoydesh"] = false;
    }
    if (random.percent(2)) {
        out["glossOnly"] = false;
    }
    if (random.percent(5)) {
        out["pronHint"] = word.translit();
    }
    if (random.percent(8)) {
        out["draft"] = true;
    }
    return out;
}

boost::json::object holyLexeme(SynthRandom& random, WordMaker& maker,
                               std::unordered_set<std::string>& headwords, LexemeInfo& info) {
    const HolyWord word = freshWord(
        headwords, [&maker] { return maker.holy(); }, &holyOf);
    info.kind = LexemeKind::loshnKoydesh;
    info.hasidic = word.spelling;
    if (random.percent(35)) {
        // The ending turns the old last letter into a middle one, so its final shape has to go
        // first: דרך becomes דרכ and then דרכים.
        info.forms.push_back(unfinal(word.spelling) + (random.percent(50) ? "ות" : "ים"));
    }
    boost::json::object out;
    out["id"] = info.id;
    out["hasidic"] = info.hasidic;
    out["gloss"] = someGloss(random, maker);
    out["pos"] = random.pick(kHolyPos);
    if (!info.forms.empty()) {
        out["forms"] = formList(info.forms);
    }
    if (random.percent(25)) {
        out["senses"] = senses(random, maker, info);
    }
    out["loshnKoydesh"] = true;
    if (random.percent(75)) {
        out["pronHint"] = word.pronHint;
    }
    if (random.percent(8)) {
        out["draft"] = true;
    }
    return out;
}

// Draws its words through vocabulary.loshnKoydesh, which must hold at least one index, and the
// same word may be drawn more than once.
boost::json::object abbreviationLexeme(SynthRandom& random, WordMaker& maker,
                                       std::unordered_set<std::string>& headwords,
                                       const Vocabulary& vocabulary, LexemeInfo& info) {
    std::vector<std::string> words;
    // Each try clears and refills words, which lives outside the lambda. After freshWord returns,
    // it therefore holds the words behind the spelling that was kept, and the expansion must be
    // joined only then.
    const auto make = [&] {
        const bool apostrophe = random.percent(12);
        words.clear();
        // Without an apostrophe the mark stands between initials, which takes at least two words;
        // a single word is possible only with the apostrophe.
        const int count = apostrophe ? random.between(1, 3) : random.between(2, 4);
        for (int i = 0; i < count; ++i) {
            words.push_back(vocabulary.lexemes[random.pick(vocabulary.loshnKoydesh)].hasidic);
        }
        return abbreviate(words, apostrophe);
    };
    info.kind = LexemeKind::abbreviation;
    info.hasidic = freshWord(headwords, make, &itself);
    const std::string expansion = joined(words, " ");
    boost::json::object out;
    out["id"] = info.id;
    out["hasidic"] = info.hasidic;
    out["gloss"] = someGloss(random, maker);
    out["pos"] = "abbr";
    out["expansion"] = expansion;
    if (random.percent(10)) {
        out["draft"] = true;
    }
    return out;
}

void makeLexicon(SynthRandom& random, WordMaker& maker, const VocabularySize& size,
                 Vocabulary& vocabulary) {
    std::unordered_set<std::string> headwords;
    // Both vectors get their full length at once. Index i then names the same lexeme in each,
    // references into lexemes stay valid, and an abbreviation can be filled in later at its own
    // place.
    std::vector<boost::json::object> records(static_cast<std::size_t>(size.lexemes));
    vocabulary.lexemes.resize(records.size());
    std::vector<std::size_t> abbreviations;
    for (std::size_t i = 0; i < records.size(); ++i) {
        LexemeInfo& info = vocabulary.lexemes[i];
        // Adding 100,000 and cutting off the leading 1 pads the index with zeros: 42 gives 100042
        // and then lx_00042. This works for indices below 100,000.
        info.id = concat({"lx_", std::to_string(100'000 + i).substr(1)});
        switch (random.weighted({78, 18, 4})) {
            case 0:
                records[i] = yiddishLexeme(random, maker, headwords, info);
                vocabulary.yiddish.push_back(i);
                break;
            case 1:
                records[i] = holyLexeme(random, maker, headwords, info);
                vocabulary.loshnKoydesh.push_back(i);
                break;
            default:
                abbreviations.push_back(i);
                break;
        }
    }
    // Abbreviations stand for Loshn-Koydesh words, so they come once those exist.
    for (std::size_t i : abbreviations) {
        records[i] =
            abbreviationLexeme(random, maker, headwords, vocabulary, vocabulary.lexemes[i]);
        vocabulary.abbreviations.push_back(i);
    }
    for (const LexemeInfo& info : vocabulary.lexemes) {
        vocabulary.spellings.insert(info.hasidic);
        vocabulary.spellings.insert(info.forms.begin(), info.forms.end());
    }

    // next runs on through both loops, so records are moved out in order and no record twice. With
    // the default sizes the units take 50 times 200, or 10,000 records, and leave 40,000 for the
    // groups.
    std::size_t next = 0;
    for (int u = 1; u <= size.units && next < records.size(); ++u) {
        boost::json::array lexemes;
        for (int k = 0; k < size.lexemesPerUnit && next < records.size(); ++k) {
            lexemes.push_back(std::move(records[next++]));
        }
        boost::json::object unit;
        unit["id"] = concat({"unit-", std::to_string(u)});
        unit["title"] = localized(maker.hebrewPhrase(2), concat({"Unit ", std::to_string(u)}));
        unit["lexemes"] = std::move(lexemes);
        vocabulary.units.push_back(std::move(unit));
    }
    const std::size_t rest = records.size() - next;
    const std::size_t groups = static_cast<std::size_t>(size.lexiconGroups);
    for (std::size_t g = 0; g < groups && next < records.size(); ++g) {
        // The last group also takes what the division leaves over: 10 records in 3 groups go 3, 3
        // and 4. With zero groups the loop is not entered, so nothing is divided by zero.
        const std::size_t end = g + 1 == groups ? records.size() : next + rest / groups;
        boost::json::array lexemes;
        while (next < end) {
            lexemes.push_back(std::move(records[next++]));
        }
        boost::json::object group;
        group["name"] = concat({"lexicon-", std::to_string(g + 1)});
        group["lexemes"] = std::move(lexemes);
        vocabulary.lexicon.push_back(std::move(group));
    }
}

// A dictionary lemma and how its inflected forms are made.
struct LemmaSeed {
    std::string spelling;
    // Set only for words made of sounds. When it is empty, makeForm has just the spelling to work
    // with.
    std::optional<SynthWord> word;
    // True when at least one side of the gloss has text.
    bool glossed = false;
};

LemmaSeed makeLemma(SynthRandom& random, WordMaker& maker, std::unordered_set<std::string>& used,
                    boost::json::object& lemmas) {
    LemmaSeed seed;
    const std::size_t origin = random.weighted({70, 17, 5, 5, 3});
    boost::json::object entry;
    entry["type"] = kOrigins[origin];
    if (origin == 0 || origin == 4) {
        seed.word = freshWord(
            used, [&maker] { return maker.yiddish(); }, &plainOf);
        seed.spelling = seed.word->plain();
        entry["pos"] = random.pick(kYiddishPos);
    } else if (origin == 3) {
        const auto make = [&] {
            std::vector<std::string> words;
            for (int i = random.between(2, 3); i > 0; --i) {
                words.push_back(maker.holy().spelling);
            }
            return abbreviate(words, false);
        };
        seed.spelling = freshWord(used, make, &itself);
        entry["pos"] = "abbr";
    } else {
        seed.spelling = freshWord(
                            used, [&maker] { return maker.holy(); }, &holyOf)
                            .spelling;
        entry["pos"] = random.pick(kHolyPos);
    }
    switch (random.weighted({94, 2, 2, 2})) {
        case 0:
            entry["gloss"] = localized(maker.hebrewPhrase(random.between(1, 2)),
                                       maker.englishPhrase(random.between(1, 3)));
            seed.glossed = true;
            break;
        case 1:
            entry["gloss"] = localized(maker.hebrewPhrase(1), "");
            seed.glossed = true;
            break;
        case 2:
            // An unreviewed lemma with both sides empty: looked up, it gives nothing.
            entry["gloss"] = boost::json::object{{"he", ""}, {"en", ""}};
            break;
        default:
            break;
    }
    // Pointing is derived from sounds, so lemmas from holy() and abbreviations get none.
    if (seed.word && random.percent(60)) {
        entry["nikud"] = seed.word->pointed();
    }
    // Three states come out of this: approved at weight 70, explicitly not approved at 10, and no
    // key at all at 20.
    const std::size_t approval = random.weighted({70, 10, 20});
    if (approval < 2) {
        entry["approved"] = approval == 0;
    }
    // Lemmas are keyed by spelling, so where freshWord kept a repeat, the new entry replaces the
    // older one.
    lemmas[seed.spelling] = std::move(entry);
    return seed;
}

// One inflected or prefixed spelling of a lemma, with its pointing when known.
std::pair<std::string, std::string> makeForm(SynthRandom& random, WordMaker& maker,
                                             const LemmaSeed& seed) {
    if (seed.word) {
        if (random.percent(85)) {
            const SynthWord form = maker.inflect(*seed.word);
            return {form.plain(), form.pointed()};
        }
        // A lemma can thus also appear among the forms as a form of itself.
        return {seed.spelling, seed.word->pointed()};
    }
    if (random.percent(70)) {
        // The empty second part tells addForms that no pointing is known.
        return {random.pick(kPrefixes) + seed.spelling, {}};
    }
    return {unfinal(seed.spelling) + (random.percent(50) ? "ות" : "ים"), {}};
}

void makeDictionary(SynthRandom& random, WordMaker& maker, const VocabularySize& size,
                    Vocabulary& vocabulary) {
    std::unordered_set<std::string> lemmaSpellings;
    boost::json::object lemmas;
    std::vector<LemmaSeed> seeds;
    for (int i = 0; i < size.lemmas; ++i) {
        seeds.push_back(makeLemma(random, maker, lemmaSpellings, lemmas));
        if (seeds.back().glossed) {
            vocabulary.glossedLemmas.push_back(seeds.back().spelling);
        }
    }
    // Counted from the object and not from seeds, so a repeated spelling counts once.
    vocabulary.lemmaCount = lemmas.size();

    std::unordered_set<std::string> formSpellings;
    boost::json::object forms;
    // Makes at most count tries for one lemma and stops once the quota is full. A spelling that is
    // already taken uses up a try and adds nothing, so a form stays with the first lemma that
    // produced it.
    const auto addForms = [&](const LemmaSeed& seed, int count) {
        for (int k = 0; k < count && static_cast<int>(forms.size()) < size.forms; ++k) {
            auto [form, nikud] = makeForm(random, maker, seed);
            if (!formSpellings.insert(form).second) {
                continue;
            }
            boost::json::object entry;
            // A few forms name a lemma the dictionary lacks, as unfinished content does.
            const bool orphan = random.below(200) == 0;
            entry["lemma"] = orphan ? seed.spelling + "ניש" : seed.spelling;
            if (!nikud.empty() && nikud != form && random.percent(55)) {
                entry["nikud"] = nikud;
            }
            forms[form] = std::move(entry);
            // An orphan is kept out of this list even if its seed has a gloss, since its entry
            // names another lemma.
            if (seed.glossed && !orphan) {
                vocabulary.dictionaryForms.push_back(form);
            }
        }
    };
    for (const LemmaSeed& seed : seeds) {
        addForms(seed, random.between(3, 7));
    }
    // Tops up what repeats cost the first round: with the default 20,000 lemmas, each would need
    // five new forms on average to reach 100,000. The loop ends only when the quota is full, so a
    // positive size.forms needs at least one lemma and enough different forms.
    while (static_cast<int>(forms.size()) < size.forms) {
        addForms(random.pick(seeds), 1);
    }

    vocabulary.spellings.insert(lemmaSpellings.begin(), lemmaSpellings.end());
    vocabulary.spellings.insert(formSpellings.begin(), formSpellings.end());
    // Moving gives up the local objects, so lemmaCount and the quota checks have to come before
    // this.
    vocabulary.dictionary["lemmas"] = std::move(lemmas);
    vocabulary.dictionary["forms"] = std::move(forms);
}

}  // namespace

// The words דבר, ארץ and בית give דא"ב without the apostrophe and דאב' with it. An empty list
// gives an empty string or a lone apostrophe.
std::string abbreviate(const std::vector<std::string>& words, bool apostrophe) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!apostrophe && i + 1 == words.size()) {
            // This is the ASCII double quote, which JSON text has to escape.
            out += '"';
        }
        // Every letter these words start with is two bytes long in UTF-8.
        out += unfinal(words[i].substr(0, 2));
    }
    if (apostrophe) {
        out += '\'';
    }
    return out;
}

Vocabulary makeVocabulary(SynthRandom& random, WordMaker& maker, const VocabularySize& size) {
    Vocabulary vocabulary;
    makeLexicon(random, maker, size, vocabulary);
    makeDictionary(random, maker, size, vocabulary);
    return vocabulary;
}

}  // namespace tirvanel::synth

/*
 * Invents Yiddish-like words as lists of sounds, and Hebrew-like words letter by letter.
 * WordMaker::yiddish picks pointers to the Sound constants from a Palette, inflect and misread
 * return changed copies of such a list, and the SynthWord methods turn it into plain spelling,
 * pointed spelling, Latin letters or the reading rules it uses. Final letters and the opening alef
 * are decided only when a word is written out, so sounds can be added or swapped freely before
 * that. The constants are shared by address, and misread compares those addresses. The holy words
 * skip the sounds and carry a finished spelling with a pronunciation hint.
 */
#include "synth_words.h"

#include "synth_strings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

namespace tirvanel::synth {
namespace {

// A field left out counts as absent: the methods below test the final shapes and the rules for
// being empty before they use them.
constexpr Sound kBet{.plain = "ב", .pointed = "ב", .translit = "b"};
constexpr Sound kGimel{.plain = "ג", .pointed = "ג", .translit = "g"};
constexpr Sound kDalet{.plain = "ד", .pointed = "ד", .translit = "d"};
constexpr Sound kHey{.plain = "ה", .pointed = "ה", .translit = "h"};
// The plain spelling is two separate letters and the pointed one a single ligature character, so
// the two differ as bytes even where they look alike.
constexpr Sound kTsveyVovn{.plain = "וו", .pointed = "װ", .translit = "v", .rule = "וו"};
constexpr Sound kZayin{.plain = "ז", .pointed = "ז", .translit = "z"};
constexpr Sound kKhes{.plain = "ח", .pointed = "ח", .translit = "kh"};
constexpr Sound kTes{.plain = "ט", .pointed = "ט", .translit = "t"};
constexpr Sound kYud{.plain = "י", .pointed = "י", .translit = "y"};
// Shares its plain letter with kKhof and differs only in the dot and the sound. It has no final
// shape and needs none in the palettes, where it only opens syllables.
constexpr Sound kKof{.plain = "כ", .pointed = "כּ", .translit = "k"};
// The only sound with a finalRule. It has no rule for other positions, so it adds to a word's
// rules only at the end.
constexpr Sound kKhof{.plain = "כ",
                      .pointed = "כ",
                      .translit = "kh",
                      .finalPlain = "ך",
                      .finalPointed = "ך",
                      .finalRule = "ך"};
constexpr Sound kLamed{.plain = "ל", .pointed = "ל", .translit = "l"};
constexpr Sound kMem{
    .plain = "מ", .pointed = "מ", .translit = "m", .finalPlain = "ם", .finalPointed = "ם"};
constexpr Sound kNun{
    .plain = "נ", .pointed = "נ", .translit = "n", .finalPlain = "ן", .finalPointed = "ן"};
constexpr Sound kSamekh{.plain = "ס", .pointed = "ס", .translit = "s"};
constexpr Sound kPey{.plain = "פ", .pointed = "פּ", .translit = "p", .rule = "פ"};
constexpr Sound kFey{.plain = "פ",
                     .pointed = "פֿ",
                     .translit = "f",
                     .rule = "פ",
                     .finalPlain = "ף",
                     .finalPointed = "ף"};
constexpr Sound kTsadek{
    .plain = "צ", .pointed = "צ", .translit = "ts", .finalPlain = "ץ", .finalPointed = "ץ"};
constexpr Sound kKuf{.plain = "ק", .pointed = "ק", .translit = "k"};
constexpr Sound kReysh{.plain = "ר", .pointed = "ר", .translit = "r"};
constexpr Sound kShin{.plain = "ש", .pointed = "ש", .translit = "sh"};
constexpr Sound kTesShin{.plain = "טש", .pointed = "טש", .translit = "tsh", .rule = "טש"};
constexpr Sound kZayinShin{.plain = "זש", .pointed = "זש", .translit = "zh"};

// A cluster is one Sound, so it takes one place in a word and is replaced as a whole when misread.
// Those that contain a pey or fey, kShp and kFr, carry the same rule as the single letter.
constexpr Sound kSht{.plain = "שט", .pointed = "שט", .translit = "sht"};
constexpr Sound kShp{.plain = "שפ", .pointed = "שפּ", .translit = "shp", .rule = "פ"};
constexpr Sound kShr{.plain = "שר", .pointed = "שר", .translit = "shr"};
constexpr Sound kBr{.plain = "בר", .pointed = "בר", .translit = "br"};
constexpr Sound kGr{.plain = "גר", .pointed = "גר", .translit = "gr"};
constexpr Sound kKl{.plain = "קל", .pointed = "קל", .translit = "kl"};
constexpr Sound kFr{.plain = "פר", .pointed = "פֿר", .translit = "fr", .rule = "פ"};
constexpr Sound kTr{.plain = "טר", .pointed = "טר", .translit = "tr"};
constexpr Sound kDr{.plain = "דר", .pointed = "דר", .translit = "dr"};
constexpr Sound kShl{.plain = "של", .pointed = "של", .translit = "shl"};
constexpr Sound kShm{.plain = "שמ", .pointed = "שמ", .translit = "shm"};
constexpr Sound kNt{.plain = "נט", .pointed = "נט", .translit = "nt"};
constexpr Sound kNd{.plain = "נד", .pointed = "נד", .translit = "nd"};
constexpr Sound kSt{.plain = "סט", .pointed = "סט", .translit = "st"};
constexpr Sound kRt{.plain = "רט", .pointed = "רט", .translit = "rt"};
constexpr Sound kLt{.plain = "לט", .pointed = "לט", .translit = "lt"};

// kA and kO have the same plain letter, so only the pointed spelling, the Latin letters and the
// rule tell them apart. The same is true of kEy and kAy, except that those two share their rule as
// well.
constexpr Sound kA{.plain = "א", .pointed = "אַ", .translit = "a", .rule = "אַ", .vowel = true};
constexpr Sound kO{.plain = "א", .pointed = "אָ", .translit = "o", .rule = "אָ", .vowel = true};
constexpr Sound kE{.plain = "ע", .pointed = "ע", .translit = "e", .rule = "ע", .vowel = true};
// alefAtStart puts a silent alef in front when the vowel opens the word: kI and kNun give אין, yet
// the Latin form is just "in".
constexpr Sound kI{
    .plain = "י", .pointed = "י", .translit = "i", .rule = "י", .vowel = true, .alefAtStart = true};
constexpr Sound kU{
    .plain = "ו", .pointed = "ו", .translit = "u", .rule = "ו", .vowel = true, .alefAtStart = true};
constexpr Sound kOy{.plain = "וי",
                    .pointed = "וי",
                    .translit = "oy",
                    .rule = "וי",
                    .vowel = true,
                    .alefAtStart = true};
constexpr Sound kEy{.plain = "יי",
                    .pointed = "ײ",
                    .translit = "ey",
                    .rule = "יי",
                    .vowel = true,
                    .alefAtStart = true};
constexpr Sound kAy{.plain = "יי",
                    .pointed = "ײַ",
                    .translit = "ay",
                    .rule = "יי",
                    .vowel = true,
                    .alefAtStart = true};

// Wrong readings that have no sound of their own in a real word.
constexpr Sound kVovnAsU{.plain = "וו", .pointed = "וּוּ", .translit = "uu"};
// Spelled exactly like kTesShin; only the Latin form shows that the two letters are read apart.
constexpr Sound kTesShinApart{.plain = "טש", .pointed = "טש", .translit = "t-sh"};
constexpr Sound kKhofAsKof{
    .plain = "כ", .pointed = "כּ", .translit = "k", .finalPlain = "ך", .finalPointed = "ךּ"};

// Pairs of a right sound and the sound it is mistaken for, matched by address. A sound that is not
// on the left side is never misread, and since none stands there twice, each place in a word
// offers at most one mistake. The left-hand sounds all have a rule or, for kKhof, a finalRule,
// which misread needs for its answer. Adding a pair means raising the array size too.
const std::array<std::pair<const Sound*, const Sound*>, 14> kConfusions{{
    {&kA, &kO},
    {&kO, &kA},
    {&kE, &kI},
    {&kI, &kE},
    {&kU, &kOy},
    {&kOy, &kU},
    {&kEy, &kAy},
    {&kAy, &kEy},
    {&kPey, &kFey},
    {&kFey, &kPey},
    {&kTsveyVovn, &kVovnAsU},
    {&kTesShin, &kTesShinApart},
    {&kKhof, &kKhofAsKof},
    {&kShp, &kSht},
}};

// None of these onsets, nor the codas below, has a rule, so in words built from the stage palettes
// the rules come from the vowels alone.
const std::vector<const Sound*> kSimpleOnsets{&kBet,    &kGimel, &kDalet, &kLamed, &kMem,
                                              &kNun,    &kReysh, &kTes,   &kKuf,   &kShin,
                                              &kSamekh, &kHey,   &kZayin};
const std::vector<const Sound*> kSimpleCodas{&kNun, &kLamed, &kReysh, &kSamekh,
                                             &kTes, &kMem,   &kShin};

// An empty finalLetter means the letter keeps its shape at the end of a word. An empty latin marks
// a letter that adds no consonant to the hint, so only the vowel is written.
struct HolyLetter {
    std::string_view letter;
    std::string_view finalLetter;
    std::string_view latin;
};

constexpr std::array<HolyLetter, 22> kHolyLetters{{
    {"א", "", ""},    {"ב", "", "v"},  {"ג", "", "g"},   {"ד", "", "d"},  {"ה", "", "h"},
    {"ו", "", "v"},   {"ז", "", "z"},  {"ח", "", "kh"},  {"ט", "", "t"},  {"י", "", "y"},
    {"כ", "ך", "kh"}, {"ל", "", "l"},  {"מ", "ם", "m"},  {"נ", "ן", "n"}, {"ס", "", "s"},
    {"ע", "", ""},    {"פ", "ף", "f"}, {"צ", "ץ", "ts"}, {"ק", "", "k"},  {"ר", "", "r"},
    {"ש", "", "sh"},  {"ת", "", "s"},
}};

constexpr std::array<std::string_view, 22> kLetterNames{"א", "ב", "ג", "ד", "ה", "ו", "ז", "ח",
                                                        "ט", "י", "כ", "ל", "מ", "נ", "ס", "ע",
                                                        "פ", "צ", "ק", "ר", "ש", "ת"};

const std::vector<std::string> kHebrewWords{
    "אור",   "בית",   "ספר",   "דבר",   "יום",   "לילה",  "עולם",  "אדם",    "לב",    "נפש",
    "תורה",  "מצוה",  "שמחה",  "אמת",   "חסד",   "דרך",   "מקום",  "זמן",    "שנה",   "חודש",
    "שבת",   "עבודה", "תפילה", "ברכה",  "כח",    "רצון",  "שכל",   "מדה",    "גוף",   "נשמה",
    "אמונה", "ידיעה", "מלך",   "עם",    "ארץ",   "שמים",  "מים",   "אש",     "רוח",   "קדושה",
    "טוב",   "גדול",  "קטן",   "חדש",   "ראשון", "אחרון", "הולך",  "בא",     "אומר",  "עושה",
    "רואה",  "שומע",  "יודע",  "לומד",  "מלמד",  "כותב",  "קורא",  "נותן",   "לוקח",  "יושב",
    "עומד",  "אוהב",  "שמח",   "חזק",   "קשה",   "קל",    "פנימי", "חיצוני", "למעלה", "למטה",
    "עכשיו", "תמיד",  "גם",    "רק",    "כי",    "אבל",   "ולכן",  "כמו",    "בלי",   "על",
    "לפני",  "אחרי",  "בין",   "כל",    "הרבה",  "מעט",   "אחד",   "שנים",   "ענין",  "הסבר",
    "שאלה",  "תשובה", "סיבה",  "תכלית", "כוונה", "גאולה", "צדיק",  "חסיד",   "רבי",   "מאמר",
    "שיחה",  "אגרת",  "פסוק",  "פירוש", "מדרש",  "גמרא",  "הלכה",  "מנהג"};

// Entries are picked whole, and one of them, "above all", contains a space, so a phrase can hold
// more words than were asked for.
const std::vector<std::string> kEnglishWords{
    "light",    "house",     "book",     "word",      "day",        "night",     "world",
    "man",      "heart",     "soul",     "teaching",  "command",    "joy",       "truth",
    "kindness", "way",       "place",    "time",      "year",       "month",     "rest",
    "service",  "prayer",    "blessing", "strength",  "will",       "mind",      "measure",
    "body",     "spirit",    "faith",    "knowledge", "king",       "people",    "land",
    "heaven",   "water",     "fire",     "wind",      "holiness",   "good",      "great",
    "small",    "new",       "first",    "last",      "goes",       "comes",     "says",
    "does",     "sees",      "hears",    "knows",     "learns",     "teaches",   "writes",
    "reads",    "gives",     "takes",    "sits",      "stands",     "loves",     "glad",
    "strong",   "hard",      "easy",     "inner",     "outer",      "above",     "below",
    "now",      "always",    "also",     "only",      "because",    "but",       "therefore",
    "like",     "without",   "upon",     "before",    "after",      "between",   "every",
    "much",     "little",    "one",      "two",       "matter",     "reason",    "question",
    "answer",   "cause",     "purpose",  "intent",    "redemption", "righteous", "pious",
    "master",   "discourse", "talk",     "letter",    "verse",      "comment",   "law",
    "custom",   "the",       "of",       "and",       "to",         "in",        "that",
    "is",       "was",       "he",       "it",        "with",       "as",        "his",
    "for",      "on",        "are",      "be",        "this",       "from",      "by",
    "not",      "all",       "there",    "which",     "when",       "what",      "so",
    "their",    "we",        "can",      "more",      "how",        "must",      "even",
    "deep",     "hidden",    "revealed", "simple",    "whole",      "true",      "above all"};

}  // namespace

// Takes the shape of each sound from its place in the list. The sounds בּ, אַ and נ come out as
// באן, and the nun gets its final shape only because nothing follows it.
std::string SynthWord::plain() const {
    std::string out;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const Sound& sound = *sounds[i];
        if (i == 0 && sound.alefAtStart) {
            out += "א";
        }
        // The final shape is tested first. The ligature flag then swaps two yuds for the single
        // character ײ, which reads the same but is a different string when spellings are compared.
        if (i + 1 == sounds.size() && !sound.finalPlain.empty()) {
            out += sound.finalPlain;
        } else if (ligature && sound.plain == "יי") {
            out += "ײ";
        } else {
            out += sound.plain;
        }
    }
    return out;
}

// Ignores the ligature flag, since the pointed shapes are fixed for each sound. A sound without a
// finalPointed keeps its ordinary pointed shape at the end.
std::string SynthWord::pointed() const {
    std::string out;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const Sound& sound = *sounds[i];
        if (i == 0 && sound.alefAtStart) {
            out += "א";
        }
        const bool last = i + 1 == sounds.size();
        out += last && !sound.finalPointed.empty() ? sound.finalPointed : sound.pointed;
    }
    return out;
}

// The opening alef is silent and is not a sound of its own, so it leaves no trace here.
std::string SynthWord::translit() const {
    std::string out;
    for (const Sound* sound : sounds) {
        out += sound->translit;
    }
    return out;
}

// Lists each rule once, in the order in which the word first needs it: אין gives the opening alef
// and then the yud.
std::vector<std::string> SynthWord::rules() const {
    std::vector<std::string> out;
    const auto add = [&out](std::string_view rule) {
        if (!rule.empty() && std::find(out.begin(), out.end(), rule) == out.end()) {
            out.emplace_back(rule);
        }
    };
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const Sound& sound = *sounds[i];
        if (i == 0 && sound.alefAtStart) {
            add("א");
        }
        const bool last = i + 1 == sounds.size();
        // A closing sound with a final shape is judged by its finalRule alone, so a khof yields ך
        // at the end and nothing in the middle, and a closing mem yields nothing.
        add(last && !sound.finalPlain.empty() ? sound.finalRule : sound.rule);
    }
    return out;
}

const Palette& WordMaker::fullPalette() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Among the nuclei kA, kE and kI stand twice, and among the codas kNun and kTes, which
    // gives them more chances to be picked.
    static const Palette palette{
        .onsets = {&kBet,    &kGimel, &kDalet, &kHey,  &kTsveyVovn, &kZayin,    &kKhes, &kTes,
                   &kYud,    &kKof,   &kLamed, &kMem,  &kNun,       &kSamekh,   &kPey,  &kFey,
                   &kTsadek, &kKuf,   &kReysh, &kShin, &kTesShin,   &kZayinShin},
        .clusters = {&kSht, &kShp, &kShr, &kBr, &kGr, &kKl, &kFr, &kTr, &kDr, &kShl, &kShm},
        .nuclei = {&kA, &kO, &kE, &kI, &kU, &kOy, &kEy, &kAy, &kA, &kE, &kI},
        .codas = {&kNun, &kLamed, &kReysh, &kSamekh, &kTes, &kKhof, &kMem, &kFey, &kTsadek, &kShin,
                  &kNt, &kNd, &kSt, &kRt, &kLt, &kTesShin, &kNun, &kTes}};
    return palette;
}

// Each stage from 1 to 3 keeps the consonants of the one before and adds vowels: first a and o,
// then e, i and u, then the diphthongs. Any other number, zero and negatives included, gives the
// full palette. The vectors it reads are set up at program start, so it must not be called from
// the static initializers of other files.
const Palette& WordMaker::stagePalette(int stage) {
    static const Palette first{
        .onsets = kSimpleOnsets, .clusters = {}, .nuclei = {&kA, &kO}, .codas = kSimpleCodas};
    static const Palette second{.onsets = kSimpleOnsets,
                                .clusters = {},
                                .nuclei = {&kA, &kO, &kE, &kI, &kU},
                                .codas = kSimpleCodas};
    static const Palette third{.onsets = kSimpleOnsets,
                               .clusters = {},
                               .nuclei = {&kA, &kO, &kE, &kI, &kU, &kOy, &kEy, &kAy},
                               .codas = kSimpleCodas};
    switch (stage) {
        case 1:
            return first;
        case 2:
            return second;
        case 3:
            return third;
        default:
            return fullPalette();
    }
}

// Builds a word syllable by syllable as an onset, a nucleus and perhaps a coda. minSyllables
// should be at least 1, since with none the word has no sounds.
SynthWord WordMaker::yiddish(int minSyllables, int maxSyllables, const Palette& palette) {
    SynthWord word;
    // Short words are the most common, as in any language.
    const int span = maxSyllables - minSyllables;
    // The remainder folds the three drawn values into the allowed span. For one to two syllables
    // the value 2 wraps to 0, so one syllable has weight 40 + 15 = 55 and two have 45. A wider
    // span than two still adds at most two syllables, and a span of zero or less gives
    // minSyllables.
    const int syllables =
        minSyllables +
        (span <= 0 ? 0 : static_cast<int>(random_.weighted({40, 45, 15})) % (span + 1));
    for (int s = 0; s < syllables; ++s) {
        // Only the first syllable may lack an onset, at 25 percent. Later ones always get one, so
        // two nuclei never stand side by side.
        if (s > 0 || !random_.percent(25)) {
            // The empty check comes first because the stage palettes have no clusters to pick
            // from.
            const bool cluster = !palette.clusters.empty() && random_.percent(12);
            word.sounds.push_back(random_.pick(cluster ? palette.clusters : palette.onsets));
        }
        word.sounds.push_back(random_.pick(palette.nuclei));
        const bool last = s + 1 == syllables;
        // A closing consonant is much likelier at the end of the word, at 65 percent, than inside
        // it, at 15.
        if (random_.percent(last ? 65 : 15)) {
            word.sounds.push_back(random_.pick(palette.codas));
        }
    }
    // Set whether or not the word has a double yud; without one it changes nothing.
    word.ligature = random_.percent(25);
    return word;
}

// Works on a copy of the sounds, so final letters and the opening alef come out right for the new
// word: באן with -en becomes באנען, its first nun back in ordinary shape. The ligature flag is
// carried over from the stem.
SynthWord WordMaker::inflect(const SynthWord& stem) {
    SynthWord word = stem;
    // Taken from the stem before anything is added; the -er, -e and -es endings use it to avoid a
    // second vowel after a closing one.
    const bool vowelEnd = stem.endsInVowel();
    switch (random_.weighted({20, 18, 14, 12, 10, 10, 16})) {
        case 0:
            word.sounds.insert(word.sounds.end(), {&kE, &kNun});
            break;
        case 1:
            word.sounds.push_back(&kTes);
            break;
        case 2:
            word.sounds.insert(word.sounds.end(), {&kSamekh, &kTes});
            break;
        case 3:
            if (vowelEnd) {
                word.sounds.push_back(&kReysh);
            } else {
                word.sounds.insert(word.sounds.end(), {&kE, &kReysh});
            }
            break;
        case 4:
            // An -e cannot follow a vowel here, so such a stem takes -n instead.
            word.sounds.push_back(vowelEnd ? &kNun : &kE);
            break;
        case 5:
            if (vowelEnd) {
                word.sounds.push_back(&kSamekh);
            } else {
                word.sounds.insert(word.sounds.end(), {&kE, &kSamekh});
            }
            break;
        // With the stem באן this gives געבאנט. A stem that opens with a silent alef loses it,
        // because its vowel is no longer the first sound.
        default:
            // The participle: ge- before the stem, -t after it.
            word.sounds.insert(word.sounds.begin(), {&kGimel, &kE});
            word.sounds.push_back(&kTes);
            break;
    }
    return word;
}

// Swaps exactly one sound for its likely mistake and reports the rule that was missed. For באַן
// the only candidate is the vowel, so "ban" becomes "bon" and the rule is אַ. The plain spelling
// often stays the same, so compare the pointed or Latin form to see the difference. On false,
// wrong and rule are left untouched.
bool WordMaker::misread(const SynthWord& word, SynthWord& wrong, std::string& rule) {
    // All candidates are gathered before one is drawn, so the choice is made among the places that
    // can really be misread.
    std::vector<std::pair<std::size_t, const Sound*>> choices;
    for (std::size_t i = 0; i < word.sounds.size(); ++i) {
        const bool last = i + 1 == word.sounds.size();
        for (const auto& [right, misheard] : kConfusions) {
            // A khof is only a rule of its own in its final shape.
            if (word.sounds[i] == right && (right != &kKhof || last)) {
                choices.emplace_back(i, misheard);
            }
        }
    }
    if (choices.empty()) {
        return false;
    }
    // These names refer into choices, so the vector has to stay unchanged while they are in use.
    const auto& [index, misheard] = random_.pick(choices);
    const Sound& right = *word.sounds[index];
    const bool last = index + 1 == word.sounds.size();
    rule = std::string(last && !right.finalRule.empty() ? right.finalRule : right.rule);
    // Copying the whole word first keeps its other sounds and its ligature flag.
    wrong = word;
    wrong.sounds[index] = misheard;
    return true;
}

// Draws two to four root letters and perhaps an ending, and builds the spelling and the hint side
// by side, with one syllable for each root letter.
HolyWord WordMaker::holy() {
    HolyWord word;
    // The drawn index 0, 1 or 2 is added to 2, so three letters are the most common at weight 55.
    const int rootLetters = 2 + static_cast<int>(random_.weighted({20, 55, 25}));
    // One index serves both suffix arrays below, so their entries must stay in step; 0 means no
    // ending.
    const std::size_t suffix = random_.weighted({45, 20, 15, 12, 8});
    static constexpr std::array<std::string_view, 5> kSuffixes{"", "ה", "ות", "ים", "ת"};
    static constexpr std::array<std::string_view, 5> kSuffixSounds{"", "e", "es", "im", "es"};
    static constexpr std::array<std::string_view, 6> kVowels{"a", "o", "e", "i", "u", "ey"};
    std::vector<std::string> syllables;
    for (int i = 0; i < rootLetters; ++i) {
        // The bound must equal the length of kHolyLetters: a larger one would read past the end,
        // and a smaller one would leave letters out.
        const HolyLetter& letter = kHolyLetters[static_cast<std::size_t>(random_.below(22))];
        // A root letter counts as last only if no ending follows. The root מלכ is therefore
        // written מלך alone but מלכים with an ending, and only a truly last letter goes without a
        // vowel.
        const bool last = i + 1 == rootLetters && suffix == 0;
        word.spelling += last && !letter.finalLetter.empty() ? letter.finalLetter : letter.letter;
        std::string syllable(letter.latin);
        if (!last) {
            syllable += kVowels[static_cast<std::size_t>(random_.below(kVowels.size()))];
        }
        syllables.push_back(std::move(syllable));
    }
    word.spelling += kSuffixes[suffix];
    // There are always at least two syllables here, so back() has an element to extend.
    syllables.back() += kSuffixSounds[suffix];
    word.pronHint = joined(syllables, "-");
    return word;
}

std::string WordMaker::hebrewWord() {
    return random_.pick(kHebrewWords);
}

std::string WordMaker::englishWord() {
    return random_.pick(kEnglishWords);
}

std::string WordMaker::hebrewPhrase(int words) {
    std::vector<std::string> out;
    for (int i = 0; i < words; ++i) {
        out.push_back(hebrewWord());
    }
    return joined(out, " ");
}

std::string WordMaker::englishPhrase(int words) {
    std::vector<std::string> out;
    for (int i = 0; i < words; ++i) {
        out.push_back(englishWord());
    }
    return joined(out, " ");
}

// Counts from 1: 1 gives א, 22 gives ת, and 23 starts again at א. The remainder keeps the index in
// range for other numbers too, but zero and negatives wrap around as unsigned values and give no
// meaningful letter.
std::string hebrewLetter(int number) {
    return std::string(kLetterNames[static_cast<std::size_t>(number - 1) % kLetterNames.size()]);
}

}  // namespace tirvanel::synth

/*
 * Builds one JSON object with a fixed table of letter rules and a list of practice words made from
 * random draws. makeReading goes through the words in order, raising the stage along the way, and
 * asks distractors for wrong readings of each word once it is made. Text ids serve only as sources
 * to cite and may be empty, while the vocabulary fills the example sentences and needs Yiddish
 * entries before the call. Adding, removing or moving a draw from random shifts the later ones, so
 * the same seed then gives other words.
 */
#include "synth_reading.h"

#include "synth_json.h"
#include "synth_strings.h"

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace tirvanel::synth {
namespace {

// One row of the rule table. An empty nikudHe, glyph or from leaves that member out of the JSON.
struct RuleSeed {
    std::string_view key;
    std::string_view he;
    std::string_view en;
    std::string_view nikudHe;
    std::string_view nikudEn;
    std::string_view sound;
    std::string_view example;
    std::string_view glyph;
    std::string_view from;
    bool consonant = false;
};

// Rows are filled by position, so a new field must go in at the same place here and in RuleSeed.
// The count must match as well, since missing rows would become empty rules. Keys stay distinct
// because they turn into member names, where a repeat would replace the earlier rule.
constexpr std::array<RuleSeed, 12> kRules{{
    {"אַ", "אַ — פתח אלף", "Pasekh alef", "פתח", "pasekh", "a", "מאַן", "", "◌ַ", false},
    {"אָ", "אָ — קמץ אלף", "Komets alef", "קמץ", "komets", "o", "דאָס", "", "◌ָ", false},
    {"ע", "ע — עין", "Ayin", "", "", "e", "בעט", "", "", false},
    {"י", "י — יוד", "Yud", "חיריק", "khirik", "i", "בין", "", "◌ִ", false},
    {"ו", "ו — וואָוו", "Vov", "מלופם", "melupm", "u", "גוט", "", "◌ּ", false},
    {"וי", "וי — וואָוו יוד", "Vov yud", "", "", "oy", "הויז", "", "", false},
    {"יי", "יי — צוויי יודן", "Tsvey yudn", "", "", "ey", "ביין", "ײ", "", false},
    {"א", "א — שטומער אלף", "Silent alef", "", "", "", "איך", "", "", false},
    {"וו", "וו — צוויי וואָוון", "Tsvey vovn", "", "", "v", "וואַסער", "װ", "", true},
    {"פ", "פּ / פֿ — פא", "Pey and fey", "דגש / רפה", "dagesh / rafe", "p / f", "פּאַפּיר", "", "",
     true},
    {"ך", "ך — לאַנגער כף", "Final khof", "", "", "kh", "בוך", "", "", true},
    {"טש", "טש — טעס שין", "Tes shin", "", "", "tsh", "טשאַי", "", "", true},
}};

boost::json::object vowelRules() {
    boost::json::object out;
    for (const RuleSeed& seed : kRules) {
        boost::json::object rule = localized(seed.he, seed.en);
        if (!seed.nikudHe.empty()) {
            rule["nikud"] = localized(seed.nikudHe, seed.nikudEn);
        }
        // Written without a check for empty, so the silent alef keeps an empty sound.
        rule["sound"] = seed.sound;
        rule["example"] = seed.example;
        if (!seed.glyph.empty()) {
            rule["glyph"] = seed.glyph;
        }
        rule["group"] = "yiddish";
        if (!seed.from.empty()) {
            rule["from"] = seed.from;
        }
        if (seed.consonant) {
            rule["kind"] = "consonant";
        }
        out[seed.key] = std::move(rule);
    }
    return out;
}

// Misreads the word again and again until three results differ in transliteration from the word
// and from each other. Skipped repeats use up attempts too, so after 12 tries, or once misread
// fails, the list may hold fewer than three or none.
boost::json::array distractors(SynthRandom& random, WordMaker& maker, const SynthWord& word) {
    boost::json::array out;
    std::vector<std::string> seen{word.translit()};
    for (int attempt = 0; attempt < 12 && out.size() < 3; ++attempt) {
        SynthWord wrong;
        std::string focus;
        if (!maker.misread(word, wrong, focus)) {
            break;
        }
        // A second misreading of another sound makes a harder distractor.
        if (random.percent(25)) {
            SynthWord twice;
            std::string ignored;
            if (maker.misread(wrong, twice, ignored)) {
                // The focus stays that of the first misreading; the second one's goes into
                // ignored.
                wrong = twice;
            }
        }
        const std::string translit = wrong.translit();
        if (std::find(seen.begin(), seen.end(), translit) != seen.end()) {
            continue;
        }
        seen.push_back(translit);
        boost::json::object distractor;
        distractor["pointed"] = wrong.pointed();
        distractor["translit"] = translit;
        distractor["focus"] = focus;
        out.push_back(std::move(distractor));
    }
    return out;
}

}  // namespace

boost::json::object makeReading(SynthRandom& random, WordMaker& maker, const Vocabulary& vocabulary,
                                const std::vector<std::string>& textIds, int words) {
    boost::json::array list;
    for (int i = 0; i < words; ++i) {
        // Integer division spreads the stages: with 10 words, i = 0 to 2 give stage 1, 3 and 4
        // stage 2, 5 to 7 stage 3, and 8 and 9 stage 4. With no words the loop body, and so the
        // division, is never reached.
        const int stage = 1 + i * 4 / words;
        const bool holy = stage == 4 && random.percent(15);
        const SynthWord word =
            holy ? maker.yiddish(1, 2, WordMaker::stagePalette(1))
                 : maker.yiddish(1, stage <= 2 ? 2 : 3, WordMaker::stagePalette(stage));
        boost::json::object entry;
        // Adding 10'000 and dropping the first digit pads to four places: i = 0 gives 10001, then
        // rw_0001. The number matches the position only while i + 1 is below 10'000.
        entry["id"] = concat({"rw_", std::to_string(10'000 + i + 1).substr(1)});
        entry["word"] = word.plain();
        entry["stage"] = stage;
        boost::json::array rules;
        for (const std::string& rule : word.rules()) {
            rules.push_back(boost::json::string(rule));
        }
        entry["vowels"] = std::move(rules);
        entry["pointed"] = word.pointed();
        entry["translit"] = word.translit();
        if (random.percent(90)) {
            entry["gloss"] = localized(maker.hebrewWord(), maker.englishWord());
        }
        entry["distractors"] = distractors(random, maker, word);
        // Only the first such sound counts, even if the word has both.
        for (const Sound* sound : word.sounds) {
            if (sound->translit == "ey" || sound->translit == "ay") {
                entry["eyAy"] = sound->translit;
                break;
            }
        }
        // A missing "draft" means a draft here, so all three ways appear.
        const std::size_t draft = random.weighted({65, 20, 15});
        // Draw 0 writes false, 1 leaves the member out and 2 writes true.
        if (draft != 1) {
            entry["draft"] = draft == 2;
        }
        if (holy) {
            entry["lk"] = true;
        } else if (random.percent(10)) {
            entry["lk"] = false;
        }
        if (random.percent(40)) {
            std::vector<std::string> sentence;
            for (int k = random.between(3, 6); k > 0; --k) {
                sentence.push_back(vocabulary.lexemes[random.pick(vocabulary.yiddish)].hasidic);
            }
            // The bound is size + 1 so that the word can also land at the end: four words give
            // positions 0 to 4.
            sentence.insert(
                sentence.begin() + static_cast<std::ptrdiff_t>(random.below(sentence.size() + 1)),
                word.plain());
            entry["sentence"] = joined(sentence, " ") + ".";
        }
        boost::json::array sources;
        // The empty check guards pick, which would otherwise index into an empty list. The same
        // text may be drawn twice.
        for (int k = random.between(0, 2); k > 0 && !textIds.empty(); --k) {
            sources.push_back(boost::json::string(random.pick(textIds)));
        }
        if (!sources.empty()) {
            entry["sources"] = std::move(sources);
        }
        list.push_back(std::move(entry));
    }
    boost::json::object out;
    out["vowels"] = vowelRules();
    out["words"] = std::move(list);
    return out;
}

}  // namespace tirvanel::synth

#pragma once

// The reading practice's small world for the app tests: the sample bundle's
// texts with a reading section of its own, an in-memory store, a fixed clock
// and a seeded random factory.

#include "app/reading/decode_game_controller.h"
#include "app/state/reading_progress_notifier.h"
#include "game_test_context.h"

#include <gtest/gtest.h>
#include <QFile>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace tirvanel::test {

// A reading section small enough to reason about: stage 1 has three words
// ("tog" with four distractors, one of whose focus names no rule; "er" whose
// only distractor names no rule), stage 2 one, stage 3 one word without
// distractors, and stage 0 (no practice stage) one word. Texts: "mame" and "torah" come from
// bereishis, "zayn" and "torah" from lech-lecha, none from vayeira.
constexpr auto kReading =
    uR"({"vowels": {
  "אַ": {"he": "אלף פתח נקראת a", "en": "Alef with a pasekh reads a",
         "nikud": {"he": "פתח", "en": "pasekh"}, "sound": "a"},
  "אָ": {"he": "אלף קמץ נקראת o", "en": "Alef with a komets reads o",
         "nikud": {"he": "קמץ", "en": "komets"}, "sound": "o"},
  "ע": {"he": "ע נקראת e", "en": "Ayin reads e", "sound": "e"},
  "ײַ": {"he": "יי עם פתח נקראות ai", "en": "Two yuds with a pasekh read ai", "sound": "ai"}},
 "words": [
  {"id": "mame", "word": "מאמע", "stage": 1, "vowels": ["אַ", "ע"], "pointed": "מאַמע",
   "translit": "mame", "gloss": {"he": "אמא", "en": "mother"}, "draft": false,
   "distractors": [{"pointed": "מאָמע", "translit": "mome", "focus": "אַ"}],
   "sentence": "די מאמע, זאגט גוט", "sources": ["tx_bereishis_5752"]},
  {"id": "tog", "word": "טאג", "stage": 1, "vowels": ["אָ"], "pointed": "טאָג",
   "translit": "tog", "gloss": {"he": "יום", "en": "day"}, "draft": false,
   "distractors": [{"pointed": "טאַג", "translit": "tag", "focus": "אָ"},
                   {"pointed": "טעג", "translit": "teg", "focus": "ע"},
                   {"pointed": "טוג", "translit": "tug", "focus": "nowhere"},
                   {"pointed": "טיג", "translit": "tig", "focus": "אַ"}]},
  {"id": "er", "word": "ער", "stage": 1, "vowels": ["ע"], "pointed": "ער", "translit": "er",
   "gloss": {"he": "ער"}, "distractors": [{"pointed": "אָר", "translit": "or", "focus": "nowhere"}]},
  {"id": "zayn", "word": "זיין", "stage": 2, "vowels": ["ײַ"], "pointed": "זײַן",
   "translit": "zayn", "gloss": {"he": "להיות", "en": "to be"}, "eyAy": "ai",
   "distractors": [{"pointed": "זיין", "translit": "zeyn", "focus": "ײַ"}],
   "sources": ["tx_lech_lecha_5752"]},
  {"id": "alef", "word": "א", "stage": 0, "vowels": [], "pointed": "אָ", "translit": "o",
   "distractors": []},
  {"id": "torah", "word": "תורה", "stage": 3, "vowels": [], "pointed": "תּוֹרָה",
   "translit": "toyre", "distractors": [], "lk": true,
   "sources": ["tx_bereishis_5752", "tx_lech_lecha_5752"]}]})";

// The sample bundle's texts with the reading section above.
inline ContentBundle readingBundle() {
    QFile file(QStringLiteral(TIRVANEL_SOURCE_DIR "/tests/data/sample_bundle.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sample = file.readAll();
    boost::json::value document =
        boost::json::parse({sample.constData(), std::size_t(sample.size())});
    const QByteArray reading = QString::fromUtf16(kReading).toUtf8();
    document.as_object()["reading"] =
        boost::json::parse({reading.constData(), static_cast<std::size_t>(reading.size())});
    return readBundle(QByteArray::fromStdString(boost::json::serialize(document)));
}

// An application over the reading bundle whose store already knows
// `knownTexts`, so that a review's marking a text known can be seen.
struct ReadingWorld {
    explicit ReadingWorld(const QStringList& knownTexts = {u"tx_bereishis_5752"_qs},
                          quint64 seed = 7) {
        initializeZmanim();
        auto player = std::make_unique<RecordingSoundPlayer>();
        sounds = player.get();
        auto prefs = std::make_unique<MemoryPreferenceStore>();
        prefs->setStringList(u"knownTexts"_qs, knownTexts);
        AppContext::Fixed fixed;
        fixed.bundle = std::make_shared<const ContentBundle>(readingBundle());
        fixed.prefs = std::move(prefs);
        fixed.soundPlayer = std::move(player);
        fixed.clock = clock.clock();
        fixed.newRandom = seededRandomFactory(seed);
        context = std::make_unique<AppContext>(std::move(fixed));
    }

    std::unique_ptr<DecodeGameController> open(int stage, const QString& slug = {}) const {
        auto game = std::make_unique<DecodeGameController>();
        game->setStage(stage);
        game->setTextSlug(slug);
        game->attach(context.get());
        return game;
    }

    const ReadingProgress& progress() const { return context->readingProgress()->value(); }
    QString location() const { return context->router()->location(); }

    SettableClock clock{
        Clock([] { return QDateTime(QDate(2025, 6, 11), QTime(12, 0), QTimeZone::utc()); })};
    RecordingSoundPlayer* sounds = nullptr;
    std::unique_ptr<AppContext> context;
};

}  // namespace tirvanel::test

#pragma once

#include "../core/strings/qstring_printer.h"
#include "app/app_context.h"
#include "app/game/game_controller.h"
#include "app/prefs/memory_preference_store.h"
#include "app/telemetry/telemetry.h"
#include "core/calendar/zmanim.h"
#include "core/content/bundle_reader.h"
#include "recording_sound_player.h"

#include <QDateTime>
#include <QTimeZone>
#include <boost/json/serialize.hpp>
#include <memory>
#include <string>
#include <vector>

namespace tirvanel::test {

// The three-text fixture: bereishis-5752 with passages 01 (2 askable words),
// 02 and 03 (5 each), lech-lecha-5752 with 2 and vayeira-5751 with 2; every
// passage has a comprehension question.
inline ContentBundle sampleBundle() {
    return readBundleFile(QStringLiteral(TIRVANEL_SOURCE_DIR "/tests/data/sample_bundle.json"));
}

// One text whose only passage has `words` askable Yiddish words (at most 22),
// each with its own one-word meaning, and no comprehension question.
inline ContentBundle drillBundle(int words) {
    static const QString letters = u"אבגדהוזחטיכלמנסעפצקרשת"_qs;
    QString paragraph;
    QString drafts;
    for (int i = 0; i < words; ++i) {
        const QString word = u"זא"_qs + letters.at(i);
        paragraph += (i > 0 ? u" "_qs : QString()) + word;
        drafts += (i > 0 ? u","_qs : QString()) +
                  u"\"%1\": {\"type\": \"יידיש\", \"gloss\": "
                  u"{\"he\": \"פירוש%2\", \"en\": \"meaning%2\"}}"_qs.arg(word)
                      .arg(i + 1);
    }
    const QString json =
        uR"({"texts": [{"id": "tx_drill", "source": {"work": "Drill"},
        "sections": [{"id": "a", "label": "א", "paragraphs": ["%1."]}],
        "passages": [{"id": "drill/01", "from": "a:1", "to": "a:1"}]}],
        "drafts": {"tx_drill": {%2}}})"_qs.arg(paragraph, drafts);
    return readBundle(json.toUtf8());
}

// An application over a bundle: in-memory store, a settable clock at a
// weekday noon, a seeded random factory, tester mode on and every clip kept.
struct GameWorld {
    explicit GameWorld(ContentBundle bundle, quint64 seed = 7)
        : clock(
              Clock([] { return QDateTime(QDate(2025, 6, 11), QTime(12, 0), QTimeZone::utc()); })) {
        // The feedback gate asks whether a day of rest is in force.
        initializeZmanim();
        auto player = std::make_unique<RecordingSoundPlayer>();
        sounds = player.get();
        AppContext::Fixed fixed;
        fixed.bundle = std::make_shared<const ContentBundle>(std::move(bundle));
        fixed.prefs = std::make_unique<MemoryPreferenceStore>();
        fixed.soundPlayer = std::move(player);
        fixed.clock = clock.clock();
        fixed.newRandom = seededRandomFactory(seed);
        fixed.tester = true;
        context = std::make_unique<AppContext>(std::move(fixed));
    }

    // A game screen's controller over the passage, its first round started.
    std::unique_ptr<GameController> open(const QString& passageId,
                                         const QStringList& tapped = {}) const {
        auto controller = std::make_unique<GameController>();
        controller->setPassageId(passageId);
        controller->setTapped(tapped);
        controller->attach(context.get());
        return controller;
    }

    // The logged events with the given name, each without its time and
    // session, serialized.
    std::vector<std::string> events(std::string_view name) const {
        std::vector<std::string> found;
        for (const boost::json::object& event :
             context->telemetry()->events().value_or(std::vector<boost::json::object>{})) {
            const auto* e = event.if_contains("e");
            if (e == nullptr || !e->is_string() || e->get_string() != name) {
                continue;
            }
            // Rebuilt rather than erased from: erasing moves the last member.
            boost::json::object fields;
            for (const auto& member : event) {
                if (member.key() != "t" && member.key() != "s" && member.key() != "e") {
                    fields[member.key()] = member.value();
                }
            }
            found.push_back(boost::json::serialize(fields));
        }
        return found;
    }

    SettableClock clock;
    RecordingSoundPlayer* sounds = nullptr;
    std::unique_ptr<AppContext> context;
};

// Answers the current word question rightly or wrongly (the first option
// that is not the answer), then continues.
inline void answerAndGoOn(GameController& game, bool right) {
    const int answer = game.answerIndex();
    game.answer(right ? answer : (answer == 0 ? 1 : 0));
    game.proceed();
}

}  // namespace tirvanel::test

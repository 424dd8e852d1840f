/*
 * Drives ReadingHome and VowelTable through an AppContext, checking the cards, routes, stored
 * progress and table rows that come out. A test writes a small reading section as JSON,
 * readingBundle() parses it, and application() puts it in a context with an in-memory preference
 * store, optionally holding saved progress. The view object is then attached to that context, and
 * later changes go through its notifiers and router. Attaching comes first because an unattached
 * view has no context to read. Expected texts are English until a test switches the language,
 * which also shows that the views follow the change.
 */
#include "app/reading/reading_home.h"
#include "app/reading/vowel_table.h"

#include "../core/strings/qstring_printer.h"
#include "app/app_context.h"
#include "app/prefs/memory_preference_store.h"
#include "app/router/router.h"
#include "app/state/reading_progress_notifier.h"
#include "app/state/settings_notifier.h"
#include "core/content/bundle_reader.h"

#include <gtest/gtest.h>
#include <QMap>
#include <QSignalSpy>
#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace tirvanel::test {
namespace {

// The preference key under which the progress JSON is kept. application() writes it before the
// context exists, and the skip test reads it back to see what was stored.
const QString kProgressKey = u"readingProgress"_qs;

// A bundle with only a reading section: the given rules (the JSON members of
// "vowels") and one word in each of `stages`.
ContentBundle readingBundle(const QString& vowels, const std::vector<int>& stages) {
    // Both places marked %1 take the stage number, so {1, 1} makes two words that share the id
    // "w1". The comma is added only when something precedes it, so an empty list leaves a valid
    // empty JSON array.
    QString words;
    for (const int stage : stages) {
        words += (words.isEmpty() ? u""_qs : u","_qs) +
                 uR"({"id": "w%1", "word": "מאמע", "stage": %1, "vowels": [],
                     "pointed": "מאַמע", "translit": "mame", "distractors": []})"_qs.arg(stage);
    }
    // The two-argument arg() fills both places in one pass, so a percent sign inside the rules is
    // not taken for a place to fill. Empty rules give "vowels": {}.
    return readBundle(
        uR"({"reading": {"vowels": {%1}, "words": [%2]}})"_qs.arg(vowels, words).toUtf8());
}

// An application over `bundle` in English, with `progress` stored as the
// reading progress when given.
std::unique_ptr<AppContext> application(ContentBundle bundle,
                                        std::optional<QString> progress = std::nullopt) {
    // The progress goes in first because the store is moved into the context below, and the local
    // pointer is null after that. Without a given progress the key stays absent, which is how a
    // fresh profile looks.
    auto prefs = std::make_unique<MemoryPreferenceStore>();
    if (progress) {
        prefs->setString(kProgressKey, *progress);
    }
    AppContext::Fixed fixed;
    fixed.bundle = std::make_shared<const ContentBundle>(std::move(bundle));
    fixed.prefs = std::move(prefs);
    auto context = std::make_unique<AppContext>(std::move(fixed));
    // The language is set here, before a test attaches its view or its signal spy, so this change
    // is never among the signals a test counts.
    context->settings()->setLang(AppLang::en);
    return context;
}

// ---- The stage cards ----

// What a learner reads off one card.
struct CardView {
    QString line;
    bool playable;
    bool current;
    int stars;

    // Comparing whole cards lets one EXPECT_EQ check a list of them, and PrintTo below makes a
    // mismatch readable.
    bool operator==(const CardView&) const = default;
    friend void PrintTo(const CardView& card, std::ostream* os) {
        *os << '{' << card.line.toStdString() << (card.playable ? ", playable" : "")
            << (card.current ? ", current" : "") << ", " << card.stars << " stars}";
    }
};

const QString kLocked = u"Opens after 5 right out of 6 in the stage before"_qs;
const QString kPractice = u"Practice"_qs;
const QString kSoon = u"Coming soon"_qs;

// The line of the current stage, with k as the number of right answers among the latest six:
// recentLine(3) begins "3 of the last 6 right".
QString recentLine(int k) {
    return u"%1 of the last 6 right — 5 open the next stage"_qs.arg(k);
}

// One row of the table of cases: the stages that get a word, the saved progress or none, and the
// four cards expected from them. A stage may be listed twice, or lie outside 1 to 4.
struct CardsCase {
    const char* name;
    std::vector<int> stagesWithWords;
    std::optional<QString> progress;
    std::vector<CardView> cards;
};

// GoogleTest prints the parameter when a case fails; without this it would dump the bytes of the
// struct.
void PrintTo(const CardsCase& c, std::ostream* os) {
    *os << c.name;
}

class StageCardsTest : public ::testing::TestWithParam<CardsCase> {};

TEST_P(StageCardsTest, ShowStateLineAndStars) {
    const CardsCase& c = GetParam();
    // The context is declared before the home, so it is destroyed after it and the pointer given
    // to attach() stays valid for the home's whole life.
    auto context = application(readingBundle({}, c.stagesWithWords), c.progress);
    ReadingHome home;
    home.attach(context.get());

    std::vector<CardView> seen;
    for (const QVariant& stage : home.stages()) {
        // Reading a key that the const map lacks gives an empty string, false or 0. A renamed key
        // therefore shows up only in cases that expect something else there.
        const QVariantMap card = stage.toMap();
        seen.push_back({card[u"line"_qs].toString(), card[u"playable"_qs].toBool(),
                        card[u"current"_qs].toBool(), card[u"stars"_qs].toInt()});
    }
    EXPECT_EQ(seen, c.cards);
}

// The card whose number equals "unlocked" is current, so 3 marks the third and 9 marks none. In
// ThirdStageUnlocked the last six answers are true, false, false, true, false, true, which gives 3
// right. Missing words outrank the lock: with words only for stages 5 and 0, cards 2 to 4 say
// "Coming soon" although they are not open yet. Stars are shown as stored even when the stage has
// no words, as the 2 stars of stage 3 in StagesWithoutWords.
INSTANTIATE_TEST_SUITE_P(
    ReadingHome, StageCardsTest,
    ::testing::Values(CardsCase{"NothingPractised",
                                {1, 2, 3, 4},
                                std::nullopt,
                                {{recentLine(0), true, true, 0},
                                 {kLocked, false, false, 0},
                                 {kLocked, false, false, 0},
                                 {kLocked, false, false, 0}}},
                      // Only the last six answers count: eight are stored, five of them right.
                      CardsCase{"ThirdStageUnlocked",
                                {1, 2, 3, 4},
                                uR"({"unlocked": 3, "stars": {"1": 3, "2": 1},
                       "recent": {"3": [true, true, true, false, false, true, false, true]}})"_qs,
                                {{kPractice, true, false, 3},
                                 {kPractice, true, false, 1},
                                 {recentLine(3), true, true, 0},
                                 {kLocked, false, false, 0}}},
                      // A stage without words cannot be played, open or not.
                      CardsCase{"StagesWithoutWords",
                                {1, 2, 4},
                                uR"({"unlocked": 3, "stars": {"3": 2}})"_qs,
                                {{kPractice, true, false, 0},
                                 {kPractice, true, false, 0},
                                 {kSoon, false, true, 2},
                                 {kLocked, false, false, 0}}},
                      // An empty section still gives the four cards; past them, none is current.
                      CardsCase{"EmptyReadingSection",
                                {},
                                uR"({"unlocked": 9})"_qs,
                                {{kSoon, false, false, 0},
                                 {kSoon, false, false, 0},
                                 {kSoon, false, false, 0},
                                 {kSoon, false, false, 0}}},
                      CardsCase{"WordsOfOtherStagesOnly",
                                {5, 5, 0},
                                std::nullopt,
                                {{kSoon, false, true, 0},
                                 {kSoon, false, false, 0},
                                 {kSoon, false, false, 0},
                                 {kSoon, false, false, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadingHome, CardsNameTheirStageAndCountItsWords) {
    auto context = application(readingBundle({}, {1, 1, 2, 4, 1}));
    ReadingHome home;
    home.attach(context.get());

    ASSERT_EQ(home.cards().size(), 4U);
    // Stage 1 occurs three times in the bundle, stages 2 and 4 once and stage 3 not at all, hence
    // 3, 1, 0, 1. Words with the same id are counted separately.
    std::vector<int> words;
    for (const StageCard& card : home.cards()) {
        words.push_back(card.words);
    }
    EXPECT_EQ(words, (std::vector<int>{3, 1, 0, 1}));
    const QVariantMap first = home.stages().front().toMap();
    // Stage numbers start at 1 while the list is indexed from 0.
    EXPECT_EQ(first[u"n"_qs].toInt(), 1);
    EXPECT_EQ(first[u"title"_qs].toString(), u"Stage 1 · Single vowels"_qs);
    EXPECT_EQ(home.stages().back().toMap()[u"title"_qs].toString(),
              u"Stage 4 · Sentences from the sicha"_qs);
}

TEST(ReadingHome, FollowsTheProgressAndTheLanguage) {
    auto context = application(readingBundle({}, {1, 2, 3, 4}));
    ReadingHome home;
    home.attach(context.get());
    // Created after attach(), so it counts only the signals caused by the answers and the language
    // switch below.
    QSignalSpy changed(&home, &ReadingHome::changed);

    // One answer is enough to replace the count of 0 with 1 and to withdraw the skip button. The
    // loop below repeats the same word, which shows that answers are counted and not distinct
    // words.
    context->readingProgress()->answered(1, u"w1"_qs, true, 4, false, 10);
    EXPECT_EQ(home.cards()[0].line, recentLine(1));
    EXPECT_FALSE(home.showSkip());
    for (int i = 0; i < 5; ++i) {
        context->readingProgress()->answered(1, u"w1"_qs, true, 4, false, 10);
    }
    // The sixth answer, all of them right, opens stage 2, the new current one.
    EXPECT_EQ(home.cards()[0].line, kPractice);
    EXPECT_TRUE(home.cards()[1].current);
    EXPECT_TRUE(home.cards()[1].playable);

    context->settings()->setLang(AppLang::he);
    EXPECT_EQ(home.cards()[0].title, u"שלב 1 · תנועה אחת"_qs);
    EXPECT_EQ(home.cards()[0].line, u"לתרגול"_qs);
    // Stage 2 starts from 0 right: the six answers given in stage 1 do not carry over.
    EXPECT_EQ(home.cards()[1].line, u"0 מתוך 6 האחרונות נכונות — 5 פותחות את השלב הבא"_qs);
    // A lower bound and not an exact number, since six answers and a language switch happened and
    // a single change may be announced more than once.
    EXPECT_GE(changed.count(), 6);
}

// ---- Skipping and the ways out ----

TEST(ReadingHome, SkipIsOfferedOnlyBeforeStartingOrSkipping) {
    // The name goes into the failure trace, and an absent progress means that nothing is stored.
    struct Case {
        const char* name;
        std::optional<QString> progress;
        bool shown;
    };
    const Case cases[] = {
        {"fresh profile", std::nullopt, true},
        {"skipped before", uR"({"skipped": true})"_qs, false},
        {"points earned", uR"({"points": 5})"_qs, false},
        {"a stage answered", uR"({"recent": {"1": [false]}})"_qs, false},
        // Stage 2 open without an answer is not a start.
        {"stage 2 open only", uR"({"unlocked": 2})"_qs, true},
    };
    // A new context for each case keeps the stored progress of one from reaching the next. A
    // single wrong answer already counts as having started, as "a stage answered" shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto context = application(readingBundle({}, {1}), c.progress);
        ReadingHome home;
        home.attach(context.get());
        EXPECT_EQ(home.showSkip(), c.shown);
    }
}

TEST(ReadingHome, SkipStoresTheChoiceHidesTheButtonAndGoesHome) {
    auto context = application(readingBundle({}, {1}));
    // Going to the reading route first makes the final "/" the result of skip() and not just the
    // place where the router began.
    context->router()->go(u"/reading"_qs);
    ReadingHome home;
    home.attach(context.get());
    ASSERT_TRUE(home.showSkip());

    home.skip();
    EXPECT_FALSE(home.showSkip());
    EXPECT_TRUE(context->readingProgress()->skipped());
    // This looks at the stored text and not only at the notifier, so it fails if the choice stays
    // in memory. It expects compact JSON without a space after the colon, and a missing key
    // becomes an empty string that fails the check.
    EXPECT_TRUE(context->prefs()
                    ->string(kProgressKey)
                    .value_or(QString())
                    .contains(u"\"skipped\":true"_qs));
    EXPECT_EQ(context->router()->location(), u"/"_qs);
}

TEST(ReadingHome, OnlyPlayableStagesOpen) {
    struct Case {
        int stage;
        QString location;
    };
    // Stage 1 is open; 2 is open without words; 3 has words but is locked.
    const Case cases[] = {
        {1, u"/reading/stage/1"_qs}, {2, u"/reading"_qs}, {3, u"/reading"_qs},
        {4, u"/reading"_qs},         {0, u"/reading"_qs}, {-1, u"/reading"_qs},
        {99, u"/reading"_qs},
    };
    auto context = application(readingBundle({}, {1, 3}), uR"({"unlocked": 2})"_qs);
    ReadingHome home;
    home.attach(context.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Each case starts again from the home. Otherwise stage 2, which must not open, would
        // still show "/reading/stage/1" from the case before it.
        context->router()->go(u"/reading"_qs);
        home.openStage(c.stage);
        EXPECT_EQ(context->router()->location(), c.location);
    }
}

TEST(ReadingHome, StagesAndVowelsArePushedOverTheHome) {
    auto context = application(readingBundle({}, {1}));
    Router* router = context->router();
    router->go(u"/reading"_qs);
    ReadingHome home;
    home.attach(context.get());

    home.openStage(1);
    EXPECT_EQ(router->location(), u"/reading/stage/1"_qs);
    // Going back lands on the home, which shows that the stage was pushed on top of it and did not
    // replace it.
    router->back();
    EXPECT_EQ(router->location(), u"/reading"_qs);

    // The vowel table goes over the home, which stays under it.
    const int pages = router->pages()->count();
    home.openVowels();
    EXPECT_EQ(router->location(), u"/reading/vowels"_qs);
    // The location alone could not tell a pushed page from a replaced one; one page more than
    // before can.
    EXPECT_EQ(router->pages()->count(), pages + 1);
    router->back();
    EXPECT_EQ(router->location(), u"/reading"_qs);

    home.close();
    EXPECT_EQ(router->location(), u"/"_qs);
}

// These calls must return without touching a context, because none has been given. The list is
// empty here, unlike that of an attached home over an empty section, which has four cards.
TEST(ReadingHome, DoesNothingBeforeItIsAttached) {
    ReadingHome home;
    home.skip();
    home.openStage(1);
    home.openVowels();
    home.close();
    EXPECT_TRUE(home.stages().isEmpty());
    EXPECT_FALSE(home.showSkip());
}

// ---- The vowel table ----

QStringList keysOf(const QVariantList& rows) {
    // The keys keep the order of the rows, so comparing the lists checks the order as well as
    // which rows are there.
    QStringList keys;
    for (const QVariant& row : rows) {
        keys.append(row.toMap()[u"key"_qs].toString());
    }
    return keys;
}

TEST(VowelTable, ListsTheVowelLettersInTheirOrderThenTheLkRules) {
    // Content order differs from the table's; "אָ" is also an lk rule, and
    // "ײַ" and "x" are not among the table's keys.
    const QString vowels =
        uR"(
        "טש": {"kind": "consonant"}, "lk-segol": {"group": "lk"}, "ע": {},
        "ײַ": {}, "וי": {}, "x": {}, "אַ": {}, "lk-tsere": {"group": "lk"},
        "אָ": {"group": "lk"}, "פ": {"kind": "consonant"})"_qs;
    auto context = application(readingBundle(vowels, {1}));
    VowelTable table;
    table.attach(context.get());

    // The expected order is neither that of the content, where "טש" comes first, nor that of the
    // code points, where "וי" would precede "ע". The two consonants close the list.
    EXPECT_EQ(keysOf(table.rows()),
              (QStringList{u"אַ"_qs, u"אָ"_qs, u"ע"_qs, u"וי"_qs, u"פ"_qs, u"טש"_qs}));
    EXPECT_TRUE(table.hasLk());
    // A letter in the lk group is listed in both places: "אָ" keeps its row in the main table and
    // appears here too.
    EXPECT_EQ(keysOf(table.lkRows()), (QStringList{u"lk-segol"_qs, u"lk-tsere"_qs, u"אָ"_qs}));
}

TEST(VowelTable, WithoutLkRulesHasNoLkSection) {
    struct Case {
        const char* name;
        QString vowels;
        QStringList rows;
    };
    // The group decides and not the key: a rule called "lk" in the group "other" makes no lk
    // section. It has no row in the main table either.
    const Case cases[] = {
        {"vowels only", uR"("אָ": {}, "ע": {}, "lk": {"group": "other"})"_qs, {u"אָ"_qs, u"ע"_qs}},
        {"no rules", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto context = application(readingBundle(c.vowels, {}));
        VowelTable table;
        table.attach(context.get());
        EXPECT_EQ(keysOf(table.rows()), c.rows);
        EXPECT_FALSE(table.hasLk());
        EXPECT_TRUE(table.lkRows().isEmpty());
    }
}

TEST(VowelTable, SplitsWhatEachLetterCorrespondsTo) {
    struct Case {
        QString key;
        QString rule;
        // The signs to draw, with circles and spaces taken out. When it is filled, fromText is
        // expected to be empty, and the other way round; both are empty when there is nothing to
        // show.
        QString signs;
        QString fromText;
        QString glyphSigns;
    };
    // In the second case the text is circle, qamats, space, circle, tsere, and what remains is
    // U+05B8 U+05B5. Position matters: with the sign before the circle, as for "ע", nothing is
    // taken out and the text goes to fromText.
    const Case cases[] = {
        // A sign on a dotted circle is drawn: the patah alone.
        {u"אַ"_qs, uR"({"from": "◌ַ"})"_qs, u"\u05B7"_qs, {}, {}},
        // Every circle and space goes: the qamats and tsere, in order.
        {u"אָ"_qs, uR"({"from": "◌ָ ◌ֵ"})"_qs, u"\u05B8\u05B5"_qs, {}, {}},
        // Anything else is shown as it is, a circle inside included.
        {u"ע"_qs, uR"({"from": "ֶ◌"})"_qs, {}, u"ֶ◌"_qs, {}},
        {u"פ"_qs, uR"({"from": "פֿ", "kind": "consonant"})"_qs, {}, u"פֿ"_qs, {}},
        {u"י"_qs, u"{}"_qs, {}, {}, {}},
        {u"ו"_qs, uR"({"from": ""})"_qs, {}, {}, {}},
        // A circle alone holds no sign to draw.
        {u"וו"_qs, uR"({"from": "◌"})"_qs, {}, {}, {}},
        // A glyph that is a sign on a circle is drawn too.
        {u"א"_qs, uR"({"glyph": "◌ָ"})"_qs, {}, {}, u"\u05B8"_qs},
        {u"ך"_qs, uR"({"glyph": "ך◌"})"_qs, {}, {}, {}},
    };
    QString vowels;
    // The cases share one bundle, so their keys must be distinct and must be letters the table
    // lists; a repeated key would leave two cases looking at one row.
    for (const Case& c : cases) {
        vowels += (vowels.isEmpty() ? u""_qs : u","_qs) + u"\"%1\": %2"_qs.arg(c.key, c.rule);
    }
    auto context = application(readingBundle(vowels, {1}));
    VowelTable table;
    table.attach(context.get());

    // Indexed by key because the table has its own order, which differs from that of the cases.
    QMap<QString, QVariantMap> rows;
    for (const QVariant& row : table.rows()) {
        rows.insert(row.toMap()[u"key"_qs].toString(), row.toMap());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        // This must stop the test, because rows[] would insert an empty map for a missing key, and
        // a case that expects three empty strings would then pass.
        ASSERT_TRUE(rows.contains(c.key));
        EXPECT_EQ(rows[c.key][u"signs"_qs].toString(), c.signs);
        EXPECT_EQ(rows[c.key][u"fromText"_qs].toString(), c.fromText);
        EXPECT_EQ(rows[c.key][u"glyphSigns"_qs].toString(), c.glyphSigns);
    }
}

TEST(VowelTable, RowsSpeakTheInterfaceLanguage) {
    const QString vowels =
        uR"(
        "אַ": {"he": "אלף פתח", "en": "Alef pasekh", "nikud": {"he": "פתח", "en": "pasekh"},
               "sound": "a", "example": "מאַמע"},
        "ע": {"he": "עין", "sound": "e"},
        "פ": {"en": "Pey", "kind": "consonant", "nikud": {"he": "פ רפה"}, "glyph": "פֿ"})"_qs;
    auto context = application(readingBundle(vowels, {1}));
    VowelTable table;
    table.attach(context.get());
    QSignalSpy changed(&table, &VowelTable::changed);

    // key, label, nikud, name, glyph (falling back to each other language)
    const auto rowsIn = [&table] {
        // Joining the five fields puts a whole row in one string. An empty field leaves two bars
        // side by side, as the missing nikud of "ע" does.
        QStringList lines;
        for (const QVariant& row : table.rows()) {
            const QVariantMap map = row.toMap();
            lines.append(QStringList{map[u"key"_qs].toString(), map[u"factLabel"_qs].toString(),
                                     map[u"nikud"_qs].toString(), map[u"name"_qs].toString(),
                                     map[u"glyph"_qs].toString()}
                             .join(u'|'));
        }
        return lines;
    };
    // "ע" has no English name, so the Hebrew one is shown, still led by the left-to-right mark
    // U+200E. A rule without a glyph shows its key, and a consonant is labelled "In Hebrew" where
    // the other letters say "Nikud".
    EXPECT_EQ(rowsIn(),
              (QStringList{u"אַ|Nikud|pasekh|\u200EAlef pasekh|אַ"_qs, u"ע|Nikud||\u200Eעין|ע"_qs,
                           u"פ|In Hebrew|פ רפה|\u200EPey|פֿ"_qs}))
        << "each name led by the interface's direction mark";
    const QVariantMap first = table.rows().front().toMap();
    EXPECT_EQ(first[u"sound"_qs].toString(), u"a"_qs);
    EXPECT_EQ(first[u"example"_qs].toString(), u"מאַמע"_qs);

    context->settings()->setLang(AppLang::he);
    // Exactly one signal for the switch, as the spy was created after attach().
    EXPECT_EQ(changed.count(), 1);
    // The fallback works in this direction too: "Pey" has no Hebrew name and stays English, now
    // behind the right-to-left mark U+200F.
    EXPECT_EQ(rowsIn(),
              (QStringList{u"אַ|בניקוד|פתח|\u200Fאלף פתח|אַ"_qs, u"ע|בניקוד||\u200Fעין|ע"_qs,
                           u"פ|בעברית|פ רפה|\u200FPey|פֿ"_qs}));
}

}  // namespace
}  // namespace tirvanel::test

/*
 * Checks the summary shown after a decoding round by building one from a hand-written list of
 * words and results, then comparing its lists, texts and figures with expected values and
 * following its buttons through the router. Each test creates its own fixture, which holds the
 * world, the reading content and the reader's progress, so nothing carries over between tests.
 * Tests adjust the round or the progress before making a summary, and make a new one after
 * changing either. Buttons are judged by the router's location or by a signal spy.
 */
#include "app/reading/decode_summary.h"
#include "app/router/router.h"
#include "decode_test_world.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace tirvanel::test {
namespace {

struct SummaryFixture {
    SummaryFixture() : content(world.context->bundle()->reading) {}

    // Looks the word up in the bundled content, so the tests depend on the ids found there. The
    // question gets a single option, the word's own reading. An unknown id records a failure
    // without stopping the test, and an empty question comes back.
    DecodeQuestion question(const QString& id) const {
        for (const DecodeWord& word : content.words) {
            if (word.id == id) {
                return {word, {DecodeOption{word.pointed, word.translit, std::nullopt}}};
            }
        }
        ADD_FAILURE() << "no word " << id.toStdString();
        return {};
    }

    // A stage-1 round of these words and results.
    DecodeSummary::Round round(std::initializer_list<std::pair<const char16_t*, bool>> asked,
                               int stars = 1) const {
        // Points, best run, new best and text keep their defaults; tests that need them set them
        // on the returned round. Stars are taken as given and not worked out from the results, so
        // a round with a miss can still carry three.
        DecodeSummary::Round r;
        r.stage = 1;
        for (const auto& [id, right] : asked) {
            r.questions.push_back(question(QString::fromUtf16(id)));
            r.results.push_back(right);
            // Each entry counts as one question, so a word asked twice can add two. With tog right
            // and er wrong this ends at 1, which the summary shows as 1/2.
            r.firstTryRight += right ? 1 : 0;
        }
        r.stars = stars;
        return r;
    }

    // Hands over the fixture's content and progress, so the summary should not outlive the
    // fixture. Tests declare it after the fixture, which destroys it first.
    std::unique_ptr<DecodeSummary> make(DecodeSummary::Round r, AppLang lang = AppLang::he) const {
        return std::make_unique<DecodeSummary>(std::move(r), content, progress, S(lang),
                                               world.context->router());
    }

    // Must stay above content: members are built in the order declared, and the constructor reads
    // world to bind that reference.
    ReadingWorld world;
    const DecodingContent& content;
    ReadingProgress progress;
};

// Builds a whole expected entry of the practise list. Maps are compared in full, so a key added to
// or dropped from the summary's entries fails the test. Line and name gain a leading right-to-left
// mark here, so callers write the text without it.
QVariantMap ruleEntry(const char16_t* key, const char16_t* line, QList<bool> results,
                      const char16_t* name) {
    QVariantList list;
    for (const bool result : results) {
        list.append(result);
    }
    return {{u"key"_qs, QString::fromUtf16(key)},
            {u"glyph"_qs, QString::fromUtf16(key)},
            {u"line"_qs, u"\u200F"_qs + QString::fromUtf16(line)},
            {u"results"_qs, list},
            {u"name"_qs, u"\u200F"_qs + QString::fromUtf16(name)},
            {u"missed"_qs, true}};
}

QVariantMap wordEntry(const char16_t* word, const char16_t* reading, const char16_t* gloss,
                      bool right) {
    return {{u"word"_qs, QString::fromUtf16(word)},
            {u"reading"_qs, QString::fromUtf16(reading)},
            {u"gloss"_qs, QString::fromUtf16(gloss)},
            {u"right"_qs, right}};
}

// Keeps order and repeats, so a word asked twice appears twice.
QStringList wordsOf(const QVariantList& entries) {
    QStringList words;
    for (const QVariant& entry : entries) {
        words.append(entry.toMap().value(u"word"_qs).toString());
    }
    return words;
}

// Rules to practise by misses, most first and ties in the order met; solid
// rules after them; the missed words listed until all are asked for.
TEST(DecodeSummary, RulesAndWordsOfARoundWithMisses) {
    SummaryFixture f;
    // Rules met: אָ (tog), ע (er, mame), אַ (mame), ײַ (zayn).
    const auto summary = f.make(f.round({{u"tog", true},
                                         {u"er", true},
                                         {u"mame", false},
                                         {u"tog", false},
                                         {u"er", false},
                                         {u"mame", true},
                                         {u"zayn", true}}));
    // A wrong answer counts against each rule in the word: mame's miss goes to both ע and אַ. So ע
    // collects true, false, false, true from er, mame, er, mame, and leads with two misses. The
    // other two have one each, and אָ comes first because tog was asked before mame.
    EXPECT_EQ(summary->practise(),
              (QVariantList{ruleEntry(u"ע", u"e", {true, false, false, true}, u"ע נקראת e"),
                            ruleEntry(u"אָ", u"קמץ · o", {true, false}, u"אלף קמץ נקראת o"),
                            ruleEntry(u"אַ", u"פתח · a", {false, true}, u"אלף פתח נקראת a")}));
    EXPECT_EQ(summary->solid(),
              (QVariantList{QVariantMap{{u"key"_qs, u"ײַ"_qs}, {u"glyph"_qs, u"ײַ"_qs}}}));
    EXPECT_EQ(summary->practiseHeading(), u"מה לחזק");
    EXPECT_EQ(summary->solidHeading(), u"יושב:");

    EXPECT_FALSE(summary->showAll());
    // Only the wrong askings are listed, in the order asked: tog was right at first and appears
    // for its second asking.
    EXPECT_EQ(summary->words(),
              (QVariantList{wordEntry(u"מאמע", u"מאַמע", u"אמא", false),
                            wordEntry(u"טאג", u"טאָג", u"יום", false),
                            wordEntry(u"ער", u"ער", u"", false)}));  // a gloss equal to the word
    EXPECT_EQ(summary->wordsHeading(), u"המילים שטעיתם בהן");
    EXPECT_EQ(summary->wordsToggle(), u"הצגת כל 7 המילים");
    QSignalSpy changed(summary.get(), &DecodeSummary::changed);
    summary->toggleWords();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(summary->showAll());
    EXPECT_EQ(wordsOf(summary->words()), (QStringList{u"טאג"_qs, u"ער"_qs, u"מאמע"_qs, u"טאג"_qs,
                                                      u"ער"_qs, u"מאמע"_qs, u"זיין"_qs}));
    EXPECT_EQ(summary->wordsHeading(), u"המילים בסבב");
    EXPECT_EQ(summary->wordsToggle(), u"הסתרה");
}

// Nothing missed: every rule solid, every word listed until hidden, after
// which only the button to show them remains.
TEST(DecodeSummary, RoundWithoutMisses) {
    SummaryFixture f;
    const auto summary =
        f.make(f.round({{u"tog", true}, {u"mame", true}, {u"torah", true}}, 3), AppLang::en);
    EXPECT_TRUE(summary->practise().isEmpty());
    EXPECT_EQ(summary->practiseHeading(), QString());
    // The three are אָ from tog and ע and אַ from mame; torah adds none.
    EXPECT_EQ(summary->solid().size(), 3);
    EXPECT_EQ(summary->solidHeading(), u"All letters solid:");
    EXPECT_TRUE(summary->showAll());
    // In English the reading is the transliteration, where the Hebrew summary gives the pointed
    // word.
    EXPECT_EQ(summary->words().at(1), QVariant(wordEntry(u"מאמע", u"mame", u"mother", true)));
    EXPECT_EQ(summary->words().at(2), QVariant(wordEntry(u"תורה", u"toyre", u"", true)));
    EXPECT_EQ(summary->wordsHeading(), u"Words you read");
    EXPECT_EQ(summary->wordsToggle(), u"Hide");
    summary->toggleWords();
    // The shortened list holds only missed words, so with no misses it is empty and its heading
    // goes too.
    EXPECT_TRUE(summary->words().isEmpty());
    EXPECT_EQ(summary->wordsHeading(), QString());
    EXPECT_EQ(summary->wordsToggle(), u"Show all 3 words");
}

// The figures and the title by stars; the confetti sized by them.
TEST(DecodeSummary, TitleFiguresAndConfettiByStars) {
    struct Case {
        int stars;
        const char16_t* title;
        int confetti;
    };
    const std::vector<Case> cases = {{0, u"עוד סיבוב?", DecodeSummary::Small},
                                     {1, u"עבר", DecodeSummary::Small},
                                     {2, u"יפה מאוד", DecodeSummary::Medium},
                                     {3, u"מושלם", DecodeSummary::Large}};
    SummaryFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        DecodeSummary::Round round = f.round({{u"tog", true}, {u"er", false}}, c.stars);
        round.points = 15;
        round.bestRun = 1;
        // Set for one case only, while the record text below is expected in all four: the text
        // does not depend on the flag, so newBest has to be asked separately.
        round.newBest = c.stars == 3;
        const auto summary = f.make(std::move(round));
        EXPECT_EQ(summary->title(), QString::fromUtf16(c.title));
        EXPECT_EQ(summary->confettiSize(), c.confetti);
        EXPECT_EQ(summary->firstTryFigure(), u"1/2");
        EXPECT_EQ(summary->firstTryLabel(), u"נכונות בניסיון הראשון: 1 מתוך 2");
        EXPECT_EQ(summary->recordText(), u"★ שיא חדש");
        EXPECT_EQ(summary->newBest(), c.stars == 3);
        EXPECT_EQ(summary->points(), 15);
        EXPECT_EQ(summary->openedStage(), 0);
        EXPECT_EQ(summary->unlockedText(), QString());
    }
}

// The stage panel: words met, the last six answers while they can still open
// the next stage, and the label of another round by words never met.
TEST(DecodeSummary, StagePanel) {
    SummaryFixture f;
    // Zayn is seen but not counted: the stage has three words, tog, mame and er, which gives 2 of
    // 3 met and one new.
    f.progress.seen = {u"tog"_qs, u"mame"_qs, u"zayn"_qs};
    f.progress.recent[1] = {true, false, true};
    auto summary = f.make(f.round({{u"tog", true}}));
    EXPECT_TRUE(summary->stagePractice());
    EXPECT_EQ(summary->metLine(), u"פגשתם 2 מתוך 3 המילים בשלב");
    EXPECT_DOUBLE_EQ(summary->metFraction(), 2.0 / 3.0);
    EXPECT_TRUE(summary->showRecent());
    // 1 is right, 0 wrong and -1 a place not yet filled; the three answers come first and padding
    // makes up six.
    EXPECT_EQ(summary->recentMarks(), (QList<int>{1, 0, 1, -1, -1, -1}));
    EXPECT_EQ(summary->recentLine(), u"2 מתוך 6 האחרונות נכונות — 5 פותחות את השלב הבא");
    EXPECT_EQ(summary->againLabel(), u"עוד סבב · 1 מילים חדשות");
    EXPECT_EQ(summary->nextStage(), 0);
    EXPECT_EQ(summary->primaryKey(), u"decode-again");
    EXPECT_EQ(summary->primaryLabel(), u"עוד סבב");
    EXPECT_EQ(summary->primarySecondLine(), QString());
    EXPECT_EQ(summary->primaryIcon(), u"replay");
    QSignalSpy again(summary.get(), &DecodeSummary::againRequested);
    // With no next stage open the main button asks for another round by signal and leaves the
    // location alone.
    summary->primary();
    EXPECT_EQ(again.count(), 1);
    EXPECT_EQ(f.world.location(), u"/");

    // Every stage word met, eight recent answers of which the last six show,
    // and an earlier stage now that stage 2 is open.
    f.progress.seen.insert(u"er"_qs);
    // The first two answers drop out, leaving true, true, false, true, true, true.
    f.progress.recent[1] = {false, false, true, true, false, true, true, true};
    f.progress.unlocked = 2;
    summary = f.make(f.round({{u"tog", true}}));
    EXPECT_EQ(summary->againLabel(), u"עוד סבב · חזרה על המילים");
    EXPECT_DOUBLE_EQ(summary->metFraction(), 1.0);
    EXPECT_FALSE(summary->showRecent());
    EXPECT_EQ(summary->recentMarks(), (QList<int>{1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(summary->nextStage(), 2);
    summary->primary();
    EXPECT_EQ(f.world.location(), u"/reading/stage/2");
}

// The ways on that do not depend on the mode.
TEST(DecodeSummary, WaysOn) {
    SummaryFixture f;
    const auto summary = f.make(f.round({{u"tog", true}}));
    summary->backToReading();
    EXPECT_EQ(f.world.location(), u"/reading");
    summary->openVowels();
    EXPECT_EQ(f.world.location(), u"/reading/vowels");
    // Going back lands on the reading page, so openVowels must add to the history and not replace
    // the entry below it.
    f.world.context->router()->back();
    EXPECT_EQ(f.world.location(), u"/reading");
    QSignalSpy again(summary.get(), &DecodeSummary::againRequested);
    summary->again();
    EXPECT_EQ(again.count(), 1);
    summary->toJourney();
    EXPECT_EQ(f.world.location(), u"/");
}

// A review's summary has no stage panel and leads to the text; a text
// without passages has nowhere to open, so the path instead.
TEST(DecodeSummary, ReviewLeadsToTheText) {
    SummaryFixture f;
    DecodeSummary::Round round = f.round({{u"torah", true}});
    // Stage 0 together with a text makes the round a review.
    round.stage = 0;
    round.text =
        DecodeSummary::ReviewedText{u"tx_bereishis_5752"_qs, QString(), u"bereishis-5752/01"_qs};
    // Passes a copy, since the round is changed and used again below.
    auto summary = f.make(round, AppLang::en);
    EXPECT_FALSE(summary->stagePractice());
    EXPECT_EQ(summary->metLine(), QString());
    EXPECT_EQ(summary->recentMarks(), QList<int>(6, -1));
    EXPECT_EQ(summary->nextStage(), 0);
    EXPECT_EQ(summary->primaryKey(), u"decode-to-sicha");
    EXPECT_EQ(summary->primaryLabel(), u"To the sicha");
    EXPECT_EQ(summary->primarySecondLine(), u"Bereishis");
    summary->primary();
    EXPECT_EQ(f.world.location(), u"/read/bereishis-5752/01");

    round.text->firstPassageId.clear();
    // Starts from somewhere other than "/", so that arriving there shows the button navigated.
    f.world.context->router()->go(u"/reading"_qs);
    summary = f.make(round);
    summary->primary();
    EXPECT_EQ(f.world.location(), u"/");
}

}  // namespace
}  // namespace tirvanel::test

// A learner's first passage, end to end on the shipped bundle: open it from
// home, tap words, play the round, go on to the next passage, and find the
// round in the stored preferences. The right answers come from the content
// itself (the core's passage view), not from the screens.
#include "drive_fixture.h"
#include "passage_facts.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/game/question_builder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tirvanel::test {
namespace {

const QString kPassage = u"bereishis-5752/01"_qs;
const QString kNextPassage = u"bereishis-5752/02"_qs;
const QString kText = u"tx_bereishis_5752"_qs;
// A Wednesday without a festival: a learning day in every city.
const QString kNow = u"2025-06-11T12:00:00"_qs;
// Has to be the date part of kNow: the test expects exactly this day in the stored learning days.
const QString kToday = u"2025-06-11"_qs;
constexpr int kWordsTapped = 3;

class StudyGameDriveTest : public DriveFixture {
protected:
    // The bundle is read here as well as by the application, so the test can work out answers
    // without asking the screens. The seed, clock, language and window size are fixed to keep runs
    // alike. A fatal failure inside start() returns from start() alone, hence the wrapper that
    // stops SetUp too.
    void SetUp() override {
        bundle_ = std::make_shared<const ContentBundle>(
            readBundleFile(QStringLiteral(TIRVANEL_SHIPPED_BUNDLE)));
        ASSERT_NO_FATAL_FAILURE(
            start({u"--reduce-motion"_qs, u"--size"_qs, u"420x860"_qs, u"--seed"_qs, u"7"_qs,
                   u"--lang"_qs, u"en"_qs, u"--now"_qs, kNow}));
    }

    std::shared_ptr<const ContentBundle> bundle_;
};

TEST_F(StudyGameDriveTest, StudyPlayAndGoOnToTheNextPassage) {
    // Both passages are looked up before anything is tapped, so a passage missing from the bundle
    // fails here and not as a puzzling timeout later.
    const PassageFacts facts(bundle_, kPassage);
    const PassageFacts next(bundle_, kNextPassage);
    ASSERT_TRUE(facts.valid() && next.valid());
    // The tapping loop indexes the first three askable words, and one more has to remain so that
    // the round also asks a word that was not tapped.
    ASSERT_GT(facts.askableWords().size(), std::size_t{kWordsTapped});
    ASSERT_FALSE(facts.rightComprehension().isEmpty());

    // Home lists the passage; its study step opens with the first visit's tour.
    ASSERT_TRUE(does(u"wait home"_qs));
    ASSERT_TRUE(does(u"tap node-"_qs + kPassage));
    ASSERT_TRUE(does(u"wait word-"_qs + facts.firstWordKey()));
    ASSERT_NO_FATAL_FAILURE(skipTour());
    ASSERT_TRUE(does(u"gone gloss-card 0"_qs));

    // Three askable words tapped: each opens its card, and the game asks them first.
    QSet<QString> tappedWords;
    for (int i = 0; i < kWordsTapped; ++i) {
        const PassageFacts::Asked& word = facts.askableWords()[static_cast<std::size_t>(i)];
        ASSERT_TRUE(does(u"tap word-"_qs + word.position)) << word.position.toStdString();
        ASSERT_TRUE(does(u"wait gloss-card"_qs));
        ASSERT_TRUE(does(u"settle"_qs));
        // Kept as the question will show the word, not by position, because the game screen gives
        // the test nothing but that text to compare.
        tappedWords.insert(word.word);
    }
    ASSERT_TRUE(does(u"tap ready"_qs));
    ASSERT_TRUE(does(u"wait game-word"_qs));
    ASSERT_NO_FATAL_FAILURE(skipTour());

    // Every word question: the first answered wrongly, the rest rightly.
    const std::size_t expectedQuestions = std::min(facts.askableWords().size(), kWordsPerRound);
    QSet<QString> firstAsked;
    QSet<QString> askedKeys;
    QString missedKey;
    std::size_t asked = 0;
    // Each pass reads the screen afresh and ends when no word question is on it. The count check
    // inside keeps a round that never ends from looping for ever.
    while (true) {
        ASSERT_TRUE(does(u"settle"_qs));
        const auto onScreen = items();
        if (!onScreen.contains(u"game-word"_qs)) {
            break;
        }
        ASSERT_LT(asked, expectedQuestions) << "more word questions than the round has";
        const QString word = textOf(onScreen, u"game-word"_qs);
        const QStringList shownOptions = options(onScreen);
        // The word alone may have several meanings, so the options on screen decide which askable
        // word is meant. The result points into facts, which outlives the loop.
        const auto answer = facts.answerTo(word, shownOptions);
        ASSERT_TRUE(answer) << "no single right option for " << word.toStdString() << " among "
                            << shownOptions.join(u" | "_qs).toStdString();
        askedKeys.insert(answer->asked->key);
        // The first three questions are gathered as a set: the test asks that they are the tapped
        // words, in whatever order they come.
        if (asked < kWordsTapped) {
            firstAsked.insert(word);
        }
        int choice = answer->option;
        if (asked == 0) {
            // The option after the right one, wrapping at the end: with four options and the right
            // one at 3, (3 + 1) % 4 picks 0. It is wrong as long as there are at least two
            // options.
            choice = (answer->option + 1) % static_cast<int>(shownOptions.size());
            missedKey = answer->asked->key;
        }
        ASSERT_TRUE(does(u"tap option-%1"_qs.arg(choice)));
        ASSERT_TRUE(does(u"wait feedback-continue"_qs));
        ASSERT_TRUE(does(u"tap feedback-continue"_qs));
        ++asked;
    }
    EXPECT_EQ(asked, expectedQuestions);
    EXPECT_EQ(listed(firstAsked), listed(tappedWords));

    // The comprehension question, answered rightly, then the results.
    ASSERT_TRUE(does(u"wait comp"_qs));
    const QStringList compOptions = options(items());
    // indexOf gives -1 when the right text is not among the options, which the next check catches
    // before a tap on a key that cannot exist.
    const qsizetype right = compOptions.indexOf(facts.rightComprehension());
    ASSERT_GE(right, 0) << compOptions.join(u" | "_qs).toStdString();
    ASSERT_TRUE(does(u"tap option-%1"_qs.arg(right)));
    ASSERT_TRUE(does(u"wait feedback-continue"_qs));
    ASSERT_TRUE(does(u"tap feedback-continue"_qs));
    ASSERT_TRUE(does(u"wait results-stars"_qs));
    ASSERT_TRUE(does(u"settle"_qs));

    // One wrong answer costs nothing from 0; the others give 10 each.
    const int score = 10 * static_cast<int>(expectedQuestions - 1);
    const auto results = items();
    EXPECT_EQ(textOf(results, u"results-points"_qs).toStdString(), std::to_string(score));
    ASSERT_TRUE(results.contains(u"next-passage"_qs));

    ASSERT_TRUE(does(u"tap next-passage"_qs));
    // The next passage's first word has to be on screen before the old screens are checked for
    // being gone.
    ASSERT_TRUE(does(u"wait word-"_qs + next.firstWordKey()));
    EXPECT_TRUE(does(u"gone results-stars 0"_qs));
    EXPECT_TRUE(does(u"gone game-word 0"_qs));

    const QJsonObject prefs = this->prefs();
    ASSERT_FALSE(prefs.isEmpty());

    // Stored progress is one document keyed by passage id. Going on to the next passage must leave
    // this entry with the round's score, a single play and three stars, which one wrong word does
    // not take away.
    const QJsonObject progress =
        storedDocument(prefs, u"passageProgress"_qs).value(kPassage).toObject();
    EXPECT_EQ(progress.value(u"bestScore"_qs), QJsonValue(score)) << text(prefs);
    EXPECT_EQ(progress.value(u"stars"_qs), QJsonValue(3)) << text(prefs);
    EXPECT_EQ(progress.value(u"plays"_qs), QJsonValue(1)) << text(prefs);

    const QJsonObject coverage =
        storedDocument(prefs, u"passageCoverage"_qs).value(kPassage).toObject();
    QSet<QString> storedAsked;
    for (const QJsonValue& key : coverage.value(u"asked"_qs).toArray()) {
        storedAsked.insert(key.toString());
    }
    // Compared as sets of gloss keys, since the order in which coverage stores them is not part of
    // what is checked. The missed list must hold exactly the first question's key.
    EXPECT_EQ(listed(storedAsked), listed(askedKeys));
    EXPECT_EQ(coverage.value(u"missed"_qs), QJsonValue(QJsonArray{missedKey})) << text(prefs);

    EXPECT_EQ(prefs.value(u"learningDays"_qs), QJsonValue(QJsonArray{kToday})) << text(prefs);
    EXPECT_EQ(prefs.value(u"homeText"_qs), QJsonValue(kText)) << text(prefs);
    EXPECT_TRUE(prefs.value(u"knownTexts"_qs).toArray().contains(kText)) << text(prefs);
    EXPECT_EQ(prefs.value(u"tour.study"_qs), QJsonValue(true)) << text(prefs);
    EXPECT_EQ(prefs.value(u"tour.game"_qs), QJsonValue(true)) << text(prefs);

    EXPECT_TRUE(does(u"quit"_qs));
    // The exit code means something once the process has ended, so the wait has to succeed before
    // it is read.
    ASSERT_TRUE(app_->waitForExit());
    EXPECT_EQ(app_->exitCode(), 0);
}

}  // namespace
}  // namespace tirvanel::test

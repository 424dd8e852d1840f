// Home, end to end on the shipped bundle: a fresh profile lands on the
// journey of the first text, finishing its first passage makes the second
// current and starts the streak, and a text new to a returning learner is
// announced once.
#include "drive_fixture.h"
#include "passage_facts.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"

#include <gtest/gtest.h>
#include <QFile>
#include <cmath>

namespace tirvanel::test {
namespace {

// A Wednesday without a festival: a learning day in every city.
const QString kNow = u"2025-06-11T12:00:00"_qs;

class HomeDriveTest : public DriveFixture {
protected:
    void SetUp() override {
        bundle_ = std::make_shared<const ContentBundle>(
            readBundleFile(QStringLiteral(TIRVANEL_SHIPPED_BUNDLE)));
    }

    // Tall enough that the journey's first passages are in view without scrolling.
    void startApp(const QStringList& more = {}) {
        ASSERT_NO_FATAL_FAILURE(
            start(QStringList{u"--reduce-motion"_qs, u"--size"_qs, u"420x1600"_qs, u"--seed"_qs,
                              u"7"_qs, u"--lang"_qs, u"en"_qs, u"--now"_qs, kNow} +
                  more));
    }

    // A learner of an earlier release: learning days stored, no list of known
    // texts, so the two later texts are new to them.
    void writeEarlierProfile() {
        QFile ini(profile_.filePath(u"tirvanel.ini"_qs));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nlearningDays=2025-06-10\n");
    }

    // The node the call-to-action pill stands beside: the current one.
    QString currentNode() {
        const auto onScreen = items();
        const auto pill = onScreen.find(u"journey-cta"_qs);
        if (pill == onScreen.end()) {
            return {};
        }
        const auto middle = [](const QJsonObject& item) {
            return item.value(u"y"_qs).toDouble() + item.value(u"h"_qs).toDouble() / 2;
        };
        for (const auto& [key, item] : onScreen) {
            const bool node = key.startsWith(u"node-reading"_qs) || key.contains(u'/');
            if (node && std::abs(middle(item) - middle(pill->second)) < 2) {
                return key;
            }
        }
        return {};
    }

    // Plays a passage from its node on home to the results, every answer
    // right, and goes back home.
    void playFromHome(const QString& passageId, bool firstVisit) {
        const PassageFacts facts(bundle_, passageId);
        ASSERT_TRUE(facts.valid());
        ASSERT_TRUE(does(u"tap node-"_qs + passageId));
        ASSERT_TRUE(does(u"wait word-"_qs + facts.firstWordKey()));
        if (firstVisit) {
            ASSERT_NO_FATAL_FAILURE(skipTour());
        }
        ASSERT_TRUE(does(u"tap ready"_qs));
        ASSERT_TRUE(does(u"wait game-word"_qs));
        if (firstVisit) {
            ASSERT_NO_FATAL_FAILURE(skipTour());
        }
        while (true) {
            ASSERT_TRUE(does(u"settle"_qs));
            const auto onScreen = items();
            if (!onScreen.contains(u"game-word"_qs)) {
                break;
            }
            const auto answer =
                facts.answerTo(textOf(onScreen, u"game-word"_qs), options(onScreen));
            ASSERT_TRUE(answer);
            ASSERT_TRUE(does(u"tap option-%1"_qs.arg(answer->option)));
            ASSERT_TRUE(does(u"wait feedback-continue"_qs));
            ASSERT_TRUE(does(u"tap feedback-continue"_qs));
        }
        ASSERT_TRUE(does(u"wait comp"_qs));
        const qsizetype right = options(items()).indexOf(facts.rightComprehension());
        ASSERT_GE(right, 0);
        ASSERT_TRUE(does(u"tap option-%1"_qs.arg(right)));
        ASSERT_TRUE(does(u"wait feedback-continue"_qs));
        ASSERT_TRUE(does(u"tap feedback-continue"_qs));
        ASSERT_TRUE(does(u"wait results-home"_qs));
        ASSERT_TRUE(does(u"settle"_qs));
        ASSERT_TRUE(does(u"tap results-home"_qs));
        ASSERT_TRUE(does(u"wait home"_qs));
        ASSERT_TRUE(does(u"settle"_qs));
    }

    std::shared_ptr<const ContentBundle> bundle_;
};

TEST_F(HomeDriveTest, AFreshProfileFinishesItsFirstPassage) {
    ASSERT_NO_FATAL_FAILURE(startApp());
    ASSERT_TRUE(does(u"wait path-tx_bereishis_5752"_qs));
    ASSERT_TRUE(does(u"settle"_qs));

    // Nothing done: the reading practice is suggested first, passage 1 is
    // open beside it and passage 2 waits for it.
    auto onScreen = items();
    EXPECT_EQ(textOf(onScreen, u"sicha-of"_qs), u"770 · Sicha 1 of 6"_qs);
    EXPECT_EQ(currentNode(), u"node-reading"_qs);
    EXPECT_EQ(textOf(onScreen, u"journey-cta"_qs), u"Start"_qs);
    EXPECT_TRUE(onScreen.contains(u"node-bereishis-5752/01"_qs));
    EXPECT_FALSE(onScreen.contains(u"new-sicha-sheet"_qs));
    EXPECT_FALSE(onScreen.contains(u"resume-fab"_qs)) << "the current node is in view";
    EXPECT_EQ(textOf(onScreen, u"streak"_qs), u"day streak: 0"_qs);

    ASSERT_NO_FATAL_FAILURE(playFromHome(u"bereishis-5752/01"_qs, true));

    // A star anywhere ends the suggestion: the next passage is current now.
    ASSERT_TRUE(does(u"wait badge-1"_qs));
    EXPECT_EQ(currentNode(), u"node-bereishis-5752/02"_qs);
    onScreen = items();
    EXPECT_EQ(textOf(onScreen, u"journey-cta"_qs), u"Continue"_qs);
    EXPECT_EQ(textOf(onScreen, u"streak"_qs), u"day streak: 1"_qs);

    const QJsonObject stored = prefs();
    EXPECT_EQ(storedDocument(stored, u"passageProgress"_qs)
                  .value(u"bereishis-5752/01"_qs)
                  .toObject()
                  .value(u"stars"_qs),
              QJsonValue(3))
        << text(stored);

    EXPECT_TRUE(does(u"quit"_qs));
    ASSERT_TRUE(app_->waitForExit());
    EXPECT_EQ(app_->exitCode(), 0);
}

// A learner of an earlier release (learning days stored, no list of known
// texts) meets the later texts as new: the first is announced once.
TEST_F(HomeDriveTest, ANewTextIsAnnouncedOnce) {
    ASSERT_NO_FATAL_FAILURE(writeEarlierProfile());
    ASSERT_NO_FATAL_FAILURE(startApp());
    ASSERT_TRUE(does(u"wait new-sicha-sheet"_qs));
    ASSERT_TRUE(does(u"settle"_qs));
    auto onScreen = items();
    EXPECT_TRUE(onScreen.contains(u"new-sicha-go"_qs));
    // The catalogue's first new text is Lech Lecha; all five are marked announced at once.
    const QJsonObject stored = prefs();
    EXPECT_TRUE(stored.value(u"announcedTexts"_qs).toArray().contains(u"tx_lech_lecha_5752"_qs))
        << text(stored);
    EXPECT_TRUE(stored.value(u"announcedTexts"_qs).toArray().contains(u"tx_vayeira_5751"_qs))
        << text(stored);

    ASSERT_TRUE(does(u"tap new-sicha-go"_qs));
    ASSERT_TRUE(does(u"gone new-sicha-sheet"_qs));
    ASSERT_TRUE(does(u"wait path-tx_lech_lecha_5752"_qs));
    EXPECT_TRUE(does(u"quit"_qs));
    ASSERT_TRUE(app_->waitForExit());

    // Started again: nothing more to announce.
    ASSERT_NO_FATAL_FAILURE(startApp());
    ASSERT_TRUE(does(u"wait path-tx_lech_lecha_5752"_qs));
    ASSERT_TRUE(does(u"settle"_qs));
    EXPECT_FALSE(items().contains(u"new-sicha-sheet"_qs));
    EXPECT_TRUE(does(u"quit"_qs));
    ASSERT_TRUE(app_->waitForExit());
}

// A learner of the previous content release knew its three texts; the three
// talks this release adds are the new ones, announced together, and the sheet
// presents the first of them in catalogue order.
TEST_F(HomeDriveTest, TheTextsOfANewReleaseAreAnnouncedToALearnerOfTheLast) {
    {
        QFile ini(profile_.filePath(u"tirvanel.ini"_qs));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(
            "[General]\nlearningDays=2025-06-10\n"
            "knownTexts=\"[\\\"tx_bereishis_5752\\\",\\\"tx_lech_lecha_5752\\\","
            "\\\"tx_vayeira_5751\\\"]\"\n");
    }
    ASSERT_NO_FATAL_FAILURE(startApp());
    ASSERT_TRUE(does(u"wait new-sicha-sheet"_qs));
    ASSERT_TRUE(does(u"settle"_qs));
    const TextDoc* noach = nullptr;
    for (const TextDoc& doc : bundle_->texts) {
        if (doc.id == u"tx_noach_5752"_qs) {
            noach = &doc;
        }
    }
    ASSERT_NE(noach, nullptr);
    EXPECT_EQ(textOf(items(), u"new-sicha-work"_qs), noach->work);

    const QJsonObject stored = prefs();
    QStringList announced;
    for (const auto& id : stored.value(u"announcedTexts"_qs).toArray()) {
        announced << id.toString();
    }
    EXPECT_EQ(announced, (QStringList{u"tx_bereishis_5752"_qs, u"tx_chayei_sarah_5752"_qs,
                                      u"tx_lech_lecha_5752"_qs, u"tx_noach_5752"_qs,
                                      u"tx_toldos_5752"_qs, u"tx_vayeira_5751"_qs}))
        << text(stored);
    EXPECT_EQ(stored.value(u"knownTexts"_qs).toArray().size(), 3) << text(stored);
    EXPECT_TRUE(does(u"quit"_qs));
    ASSERT_TRUE(app_->waitForExit());
}

// Home lies under every other page; its announcement waits until home is the
// page shown, rather than covering the page the learner opened.
TEST_F(HomeDriveTest, AnAnnouncementWaitsUntilHomeIsShown) {
    ASSERT_NO_FATAL_FAILURE(writeEarlierProfile());
    ASSERT_NO_FATAL_FAILURE(startApp({u"--route"_qs, u"/reading"_qs}));
    ASSERT_TRUE(does(u"wait reading-stage-1"_qs));
    ASSERT_TRUE(does(u"settle"_qs));
    EXPECT_FALSE(items().contains(u"new-sicha-sheet"_qs));
    EXPECT_FALSE(prefs().contains(u"announcedTexts"_qs)) << "nothing was shown yet";

    ASSERT_TRUE(does(u"tap reading-close"_qs));
    ASSERT_TRUE(does(u"wait new-sicha-sheet"_qs));
    EXPECT_TRUE(does(u"quit"_qs));
    ASSERT_TRUE(app_->waitForExit());
}

}  // namespace
}  // namespace tirvanel::test

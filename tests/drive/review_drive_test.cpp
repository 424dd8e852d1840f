// The daily review end to end on the shipped bundle: a passage played with
// two wrong answers on a Wednesday, then a week of daily reviews, each day's
// due count on the today card and each card's next day in the stored deck
// as the FSRS-6 intervals give them (worked out in the comments; the core's
// tests check the formulas themselves).
#include "drive_fixture.h"
#include "passage_facts.h"

#include "core/content/bundle_reader.h"
#include "core/game/question_builder.h"

#include <gtest/gtest.h>
#include <QJsonObject>
#include <QSet>
#include <algorithm>

namespace tirvanel::test {
namespace {

const QString kPassage = u"bereishis-5752/01"_qs;
constexpr int kMissed = 2;

class ReviewDriveTest : public DriveFixture {
protected:
    void SetUp() override {
        bundle_ = std::make_shared<const ContentBundle>(
            readBundleFile(QStringLiteral(TIRVANEL_SHIPPED_BUNDLE)));
        ASSERT_NO_FATAL_FAILURE(
            start({u"--reduce-motion"_qs, u"--size"_qs, u"420x860"_qs, u"--seed"_qs, u"7"_qs,
                   u"--lang"_qs, u"en"_qs, u"--now"_qs, u"2025-06-11T12:00:00"_qs}));
    }

    // Answers the word questions on screen until none is left: the first
    // `wrong` wrongly, the rest rightly. Returns the keys asked, in order.
    QStringList answerWords(const PassageFacts& facts, int wrong, QSet<QString>* missed) {
        QStringList keys;
        while (true) {
            EXPECT_TRUE(does(u"settle"_qs));
            const auto onScreen = items();
            if (!onScreen.contains(u"game-word"_qs)) {
                return keys;
            }
            const QStringList shown = options(onScreen);
            const auto answer = facts.answerTo(textOf(onScreen, u"game-word"_qs), shown);
            if (!answer) {
                ADD_FAILURE() << "no single right option among "
                              << shown.join(u" | "_qs).toStdString();
                return keys;
            }
            int choice = answer->option;
            if (keys.size() < wrong) {
                choice = (choice + 1) % static_cast<int>(shown.size());
                missed->insert(answer->asked->key);
            }
            keys.append(answer->asked->key);
            EXPECT_TRUE(does(u"tap option-%1"_qs.arg(choice)));
            EXPECT_TRUE(does(u"wait feedback-continue"_qs));
            EXPECT_TRUE(does(u"tap feedback-continue"_qs));
        }
    }

    // The stored card of `key`.
    QJsonObject card(const QString& key) {
        return storedDocument(prefs(), u"reviewCards"_qs)
            .value(u"cards"_qs)
            .toObject()
            .value(key)
            .toObject();
    }

    std::shared_ptr<const ContentBundle> bundle_;
};

TEST_F(ReviewDriveTest, AWeekOfDailyReviews) {
    const PassageFacts facts(bundle_, kPassage);
    ASSERT_TRUE(facts.valid());
    const int asked = static_cast<int>(std::min(facts.askableWords().size(), kWordsPerRound));
    ASSERT_GT(asked, kMissed + 1);

    ASSERT_TRUE(does(u"route /read/"_qs + kPassage + u"/game"_qs));
    ASSERT_TRUE(does(u"wait game-word"_qs));
    ASSERT_NO_FATAL_FAILURE(skipTour());
    QSet<QString> missed;
    const QStringList played = answerWords(facts, kMissed, &missed);
    ASSERT_EQ(played.size(), asked);
    ASSERT_TRUE(does(u"wait comp"_qs));
    ASSERT_TRUE(does(u"tap option-0"_qs));
    ASSERT_TRUE(does(u"tap feedback-continue"_qs));
    ASSERT_TRUE(does(u"wait results-stars"_qs));
    ASSERT_TRUE(does(u"route /"_qs));
    ASSERT_TRUE(does(u"wait today-card"_qs));
    // Nothing is due on the day the words were met.
    ASSERT_TRUE(does(u"gone review-due 0"_qs));

    // First answers: Again is due the next day, Good in three (the four
    // intervals 1, 2, 3, 8 in order). Reviewed rightly every day after:
    // - a missed card (S 0.212, D 6.4133) one day on: R 0.766196, Good
    //   S 1.886788, 3 days (the raw 2 kept a day beyond hard's 2), so the
    //   15th; there, three days on, R 0.859, S 7.638231, 8 days: the 23rd;
    // - a right card (S 2.3065, D 2.118104) three days on: R 0.880948,
    //   S 13.826904, 14 days: the 28th.
    struct Day {
        const char* now;
        int due;             // what the today card shows
        const char* missed;  // the missed cards' due day after the day
        const char* right;   // the right cards' due day after the day
    };
    const int rightCount = asked - kMissed;
    const Day week[] = {
        {"2025-06-12T12:00:00", kMissed, "2025-06-15", "2025-06-14"},
        {"2025-06-13T12:00:00", 0, "2025-06-15", "2025-06-14"},
        {"2025-06-14T12:00:00", rightCount, "2025-06-15", "2025-06-28"},
        {"2025-06-15T12:00:00", kMissed, "2025-06-23", "2025-06-28"},
        {"2025-06-16T12:00:00", 0, "2025-06-23", "2025-06-28"},
        {"2025-06-17T12:00:00", 0, "2025-06-23", "2025-06-28"},
    };
    for (const Day& day : week) {
        SCOPED_TRACE(day.now);
        ASSERT_TRUE(does(u"now "_qs + QString::fromLatin1(day.now)));
        ASSERT_TRUE(does(u"route /"_qs));
        ASSERT_TRUE(does(u"wait today-card"_qs));
        ASSERT_TRUE(does(u"settle"_qs));
        if (day.due == 0) {
            EXPECT_TRUE(does(u"gone review-due 0"_qs));
            EXPECT_FALSE(items().contains(u"review-start"_qs));
        } else {
            const auto home = items();
            EXPECT_EQ(textOf(home, u"review-due"_qs), u"%1 words to review today"_qs.arg(day.due));
            ASSERT_TRUE(does(u"tap review-start"_qs));
            ASSERT_TRUE(does(u"wait game-word"_qs));
            QSet<QString> none;
            const QStringList reviewed = answerWords(facts, 0, &none);
            EXPECT_EQ(reviewed.size(), day.due);
            ASSERT_TRUE(does(u"wait review-results"_qs));
            EXPECT_EQ(textOf(items(), u"review-remembered-count"_qs), QString::number(day.due));
        }
        for (const QString& key : played) {
            const QJsonObject stored = card(key);
            EXPECT_EQ(stored.value(u"due"_qs).toString(),
                      QString::fromLatin1(missed.contains(key) ? day.missed : day.right))
                << key.toStdString();
        }
    }
    // Every answer that counted is in the deck: the game's, then two reviews
    // of a missed card and one of a right one.
    for (const QString& key : played) {
        const QJsonObject stored = card(key);
        EXPECT_EQ(stored.value(u"reviews"_qs).toInt(), missed.contains(key) ? 3 : 2)
            << key.toStdString();
        EXPECT_EQ(stored.value(u"lapses"_qs).toInt(), 0) << key.toStdString();
        EXPECT_EQ(stored.value(u"passage"_qs).toString(), kPassage);
    }
    EXPECT_TRUE(does(u"quit"_qs));
    ASSERT_TRUE(app_->waitForExit());
    EXPECT_EQ(app_->exitCode(), 0);
}

}  // namespace
}  // namespace tirvanel::test

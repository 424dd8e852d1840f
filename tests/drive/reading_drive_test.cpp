// The reading practice, end to end on the shipped bundle: from home's reading
// node into stage 1, a round read right from its first question until stage 2
// opens, and the progress that the profile keeps of it.
#include "drive_fixture.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <optional>

namespace tirvanel::test {
namespace {

// A Wednesday without a festival: a learning day in every city.
const QString kNow = u"2025-06-11T12:00:00"_qs;

class ReadingDriveTest : public DriveFixture {
protected:
    void SetUp() override {
        bundle_ = std::make_shared<const ContentBundle>(
            readBundleFile(QStringLiteral(TIRVANEL_SHIPPED_BUNDLE)));
    }

    // The option that reads `word` of `stage` right: in English an option
    // shows the transliteration, then the pointed spelling.
    std::optional<int> rightOption(int stage, const QString& word, const QStringList& options) {
        for (const DecodeWord& candidate : bundle_->reading.words) {
            if (candidate.stage != stage || candidate.word != word) {
                continue;
            }
            for (qsizetype i = 0; i < options.size(); ++i) {
                if (options[i] == candidate.translit + u"  ·  "_qs + candidate.pointed) {
                    return static_cast<int>(i);
                }
            }
        }
        return std::nullopt;
    }

    static QStringList decodeOptions(const std::map<QString, QJsonObject>& onScreen) {
        QStringList texts;
        while (onScreen.contains(u"decode-option-%1"_qs.arg(texts.size()))) {
            texts.append(textOf(onScreen, u"decode-option-%1"_qs.arg(texts.size())));
        }
        return texts;
    }

    std::shared_ptr<const ContentBundle> bundle_;
};

TEST_F(ReadingDriveTest, StageOneReadRightOpensStageTwo) {
    ASSERT_NO_FATAL_FAILURE(
        start({u"--reduce-motion"_qs, u"--size"_qs, u"420x1600"_qs, u"--seed"_qs, u"7"_qs,
               u"--lang"_qs, u"en"_qs, u"--now"_qs, kNow}));
    ASSERT_TRUE(does(u"wait node-reading"_qs));
    ASSERT_TRUE(does(u"settle"_qs));
    ASSERT_TRUE(does(u"tap node-reading"_qs));
    ASSERT_TRUE(does(u"wait reading-stage-1"_qs));
    EXPECT_TRUE(items().contains(u"reading-skip"_qs)) << "nothing practised yet";
    ASSERT_TRUE(does(u"tap reading-stage-1"_qs));

    int asked = 0;
    while (true) {
        ASSERT_TRUE(does(u"settle"_qs));
        const auto onScreen = items();
        if (!onScreen.contains(u"decode-option-0"_qs)) {
            break;
        }
        ASSERT_LT(asked, 10) << "a round asks ten questions";
        const QString word = textOf(onScreen, u"decode-word"_qs);
        const auto right = rightOption(1, word, decodeOptions(onScreen));
        ASSERT_TRUE(right) << word.toStdString() << " among "
                           << decodeOptions(onScreen).join(u" | "_qs).toStdString();
        ASSERT_TRUE(does(u"tap decode-option-%1"_qs.arg(*right)));
        ASSERT_TRUE(does(u"wait decode-next"_qs));
        ASSERT_TRUE(does(u"tap decode-next"_qs));
        ++asked;
    }
    EXPECT_EQ(asked, 10);

    // The summary: three stars, the stage opened and the way on to it.
    ASSERT_TRUE(does(u"wait stage-unlocked"_qs));
    const auto summary = items();
    EXPECT_EQ(textOf(summary, u"decode-title"_qs), u"Perfect"_qs);
    EXPECT_EQ(textOf(summary, u"stage-unlocked"_qs), u"Stage 2 unlocked!"_qs);
    EXPECT_TRUE(summary.contains(u"decode-next-stage"_qs));

    const QJsonObject stored = prefs();
    const QJsonObject reading = storedDocument(stored, u"readingProgress"_qs);
    EXPECT_EQ(reading.value(u"unlocked"_qs), QJsonValue(2)) << text(reading);
    EXPECT_EQ(reading.value(u"points"_qs), QJsonValue(100));
    EXPECT_EQ(reading.value(u"stars"_qs).toObject().value(u"1"_qs), QJsonValue(3));
    const QJsonArray recent = reading.value(u"recent"_qs).toObject().value(u"1"_qs).toArray();
    EXPECT_EQ(recent.size(), 10);
    EXPECT_FALSE(recent.contains(QJsonValue(false)));
    EXPECT_TRUE(reading.value(u"missed"_qs).toArray().isEmpty());
    EXPECT_EQ(stored.value(u"learningDays"_qs).toArray(), QJsonArray{u"2025-06-11"_qs})
        << text(stored);

    // On to stage 2: its first question.
    ASSERT_TRUE(does(u"tap decode-next-stage"_qs));
    ASSERT_TRUE(does(u"wait decode-option-0"_qs));
    EXPECT_TRUE(does(u"quit"_qs));
    ASSERT_TRUE(app_->waitForExit());
    EXPECT_EQ(app_->exitCode(), 0);
}

}  // namespace
}  // namespace tirvanel::test

// Settings, end to end on a fresh profile: the learner turns the interface to
// English, the display to dark and chooses Jerusalem; the next start keeps
// all three, in what is stored and in what the screens show.
#include "drive_fixture.h"

#include <gtest/gtest.h>
#include <QImage>

namespace tirvanel::test {
namespace {

class SettingsDriveTest : public DriveFixture {
protected:
    // No --lang or --theme: those would override what the learner stored.
    void startApp() {
        ASSERT_NO_FATAL_FAILURE(
            start(QStringList{u"--reduce-motion"_qs, u"--size"_qs, u"420x860"_qs, u"--now"_qs,
                              u"2025-06-11T12:00:00"_qs}));
    }

    void openSettings() {
        ASSERT_TRUE(does(u"wait settings-button"_qs));
        ASSERT_TRUE(does(u"settle"_qs));
        ASSERT_TRUE(does(u"tap settings-button"_qs));
        ASSERT_TRUE(does(u"wait city"_qs));
        ASSERT_TRUE(does(u"settle"_qs));
    }

    // The colour of the page's background, away from every row.
    QRgb pageColour() {
        const QString picture = profile_.filePath(u"settings.png"_qs);
        EXPECT_TRUE(does(u"shot "_qs + picture));
        const QImage image(picture);
        EXPECT_FALSE(image.isNull());
        return image.pixel(2, image.height() - 2);
    }

    void quit() {
        EXPECT_TRUE(does(u"quit"_qs));
        ASSERT_TRUE(app_->waitForExit());
        EXPECT_EQ(app_->exitCode(), 0);
    }
};

TEST_F(SettingsDriveTest, LanguageThemeCityAndReadingSizeAreKeptForTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(startApp());
    ASSERT_NO_FATAL_FAILURE(openSettings());
    auto onScreen = items();
    EXPECT_EQ(textOf(onScreen, u"city"_qs), u"עיר — לזמני שבת ויום טוב"_qs);
    EXPECT_EQ(textOf(onScreen, u"city-subtitle"_qs), u"ברוקלין"_qs);
    EXPECT_EQ(qRed(pageColour()), 0xF5) << "a fresh profile follows the device: light here";

    ASSERT_TRUE(does(u"tap setting-language-en"_qs));
    ASSERT_TRUE(does(u"settle"_qs));
    EXPECT_EQ(textOf(items(), u"city"_qs), u"City — for Shabbos and Yom Tov times"_qs);
    ASSERT_TRUE(does(u"tap theme-mode-dark"_qs));
    ASSERT_TRUE(does(u"tap city"_qs));
    ASSERT_TRUE(does(u"wait city-jerusalem"_qs));
    ASSERT_TRUE(does(u"settle"_qs));
    ASSERT_TRUE(does(u"tap city-jerusalem"_qs));
    ASSERT_TRUE(does(u"gone city-picker"_qs));
    ASSERT_TRUE(does(u"settle"_qs));
    EXPECT_EQ(textOf(items(), u"city-subtitle"_qs), u"Jerusalem"_qs);
    ASSERT_TRUE(does(u"tap setting-reading-size-larger"_qs));

    const QJsonObject stored = prefs();
    EXPECT_EQ(stored.value(u"lang"_qs), QJsonValue(u"en"_qs)) << text(stored);
    EXPECT_EQ(stored.value(u"theme"_qs), QJsonValue(u"dark"_qs)) << text(stored);
    EXPECT_EQ(stored.value(u"cityId"_qs), QJsonValue(u"jerusalem"_qs)) << text(stored);
    EXPECT_EQ(stored.value(u"readingSize"_qs), QJsonValue(u"larger"_qs)) << text(stored);
    ASSERT_NO_FATAL_FAILURE(quit());

    ASSERT_NO_FATAL_FAILURE(startApp());
    ASSERT_NO_FATAL_FAILURE(openSettings());
    onScreen = items();
    EXPECT_EQ(textOf(onScreen, u"city"_qs), u"City — for Shabbos and Yom Tov times"_qs);
    EXPECT_EQ(textOf(onScreen, u"city-subtitle"_qs), u"Jerusalem"_qs);
    EXPECT_EQ(pageColour(), qRgb(0x0A, 0x10, 0x24)) << "dark";
    EXPECT_EQ(onScreen.at(u"setting-reading-size-larger"_qs).value(u"checked"_qs),
              QJsonValue(true));
    EXPECT_EQ(onScreen.at(u"setting-reading-size-default"_qs).value(u"checked"_qs),
              QJsonValue(false));
    ASSERT_TRUE(does(u"tap city"_qs));
    ASSERT_TRUE(does(u"wait city-jerusalem"_qs));
    EXPECT_EQ(items().at(u"city-jerusalem"_qs).value(u"checked"_qs), QJsonValue(true));
    ASSERT_NO_FATAL_FAILURE(quit());
}

}  // namespace
}  // namespace tirvanel::test

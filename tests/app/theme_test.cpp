/*
 * Checks the colours, fonts and timing a Theme gives the interface, and that stored preferences
 * and settings reach it. The timing tests drive a Theme of their own and wait through QTest, which
 * keeps the event loop running so the animation can advance. Tests of stored values build a whole
 * AppContext, with the preferences filled before it is constructed. Signal spies are attached once
 * the starting state is in place, so their counts cover later changes only.
 */
#include "app/theme/theme.h"
#include "app/app_context.h"
#include "app/lang/qt_translations.h"
#include "app/prefs/memory_preference_store.h"
#include "app/state/settings_notifier.h"
#include "app/theme/brand_palette.h"
#include "catalogue_test_bundle.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace tirvanel {
namespace {

TEST(BrandPalette, HoldsTheRolesOfBothThemes) {
    const BrandPalette light = BrandPalette::light();
    const BrandPalette dark = BrandPalette::dark();
    EXPECT_EQ(light[BrandRole::background].rgba(), 0xFFF5EEDDu);
    EXPECT_EQ(dark[BrandRole::background].rgba(), 0xFF0A1024u);
    EXPECT_EQ(light[BrandRole::navy].rgba(), 0xFF14264Cu);
    EXPECT_EQ(dark[BrandRole::gold].rgba(), 0xFFE0B660u);
    EXPECT_EQ(light[BrandRole::draftInk].rgba(), 0xFF9A6A0Au);
    EXPECT_EQ(dark[BrandRole::line].rgba(), 0xFF2A365Cu);
    // Cream is the one role both themes share.
    EXPECT_EQ(light[BrandRole::cream], dark[BrandRole::cream]);
    EXPECT_EQ(light[BrandRole::cream].rgba(), 0xFFF7EFDCu);
}

TEST(BrandPalette, InterpolatesEveryRoleLinearly) {
    const BrandPalette light = BrandPalette::light();
    const BrandPalette dark = BrandPalette::dark();
    // Both ends must be exact, not merely near: the animation test below knows a finished change
    // by comparing with the target palette.
    EXPECT_EQ(BrandPalette::lerp(light, dark, 0.0), light);
    EXPECT_EQ(BrandPalette::lerp(light, dark, 1.0), dark);
    const QColor half = BrandPalette::lerp(light, dark, 0.5)[BrandRole::background];
    // 0xF5 and 0x0A meet half-way at 0x7F or 0x80 depending on rounding.
    EXPECT_NEAR(half.red(), (0xF5 + 0x0A) / 2, 1);
    // Green runs from 238 to 16, whose middle is exactly 127. Blue runs from 221 to 36: the true
    // middle 128.5 is cut to 128 here, and the tolerance of 1 admits 129 too.
    EXPECT_NEAR(half.green(), (0xEE + 0x10) / 2, 1);
    EXPECT_NEAR(half.blue(), (0xDD + 0x24) / 2, 1);
}

TEST(Theme, AnimatesAChangeOverTwoHundredMilliseconds) {
    Theme theme(nullptr);
    theme.setMode(ThemeMode::light);
    // Lets any change started by the first setMode run out, with 100 ms to spare; its frames would
    // otherwise mix with the change measured below.
    QTest::qWait(Theme::kChangeMilliseconds + 100);
    ASSERT_EQ(theme.palette(), BrandPalette::light());

    QSignalSpy changes(&theme, &Theme::paletteChanged);
    QElapsedTimer clock;
    clock.start();
    theme.setMode(ThemeMode::dark);
    // dark() answers for the chosen mode at once, while the palette is still on its way.
    EXPECT_TRUE(theme.dark());
    QTest::qWait(60);
    EXPECT_NE(theme.palette(), BrandPalette::light());
    EXPECT_NE(theme.palette(), BrandPalette::dark());  // part-way
    ASSERT_TRUE(QTest::qWaitFor([&] { return theme.palette() == BrandPalette::dark(); }, 2000));
    // The clock started before setMode, so it covers the whole change; 20 ms are allowed for
    // coarse timers.
    EXPECT_GE(clock.elapsed(), Theme::kChangeMilliseconds - 20);
    // A plain jump would need only one signal; more than two show that palettes in between were
    // announced.
    EXPECT_GT(changes.count(), 2);
}

TEST(Theme, ChangesAtOnceWhenMotionIsReduced) {
    Theme theme(nullptr);
    theme.setMode(ThemeMode::light);
    QTest::qWait(Theme::kChangeMilliseconds + 100);
    theme.setReduceMotion(true);
    theme.setMode(ThemeMode::dark);
    // No wait comes between setMode and this check, so the palette must change inside the call
    // itself.
    EXPECT_EQ(theme.palette(), BrandPalette::dark());
}

// A learner who chose dark sees dark from the first frame, not a fade from
// the platform's light palette.
TEST(Theme, StartsOnTheStoredModeWithoutAnimating) {
    for (const auto& [stored, expected] : {std::pair{u"dark"_qs, BrandPalette::dark()},
                                           std::pair{u"light"_qs, BrandPalette::light()}}) {
        AppContext::Fixed fixed;
        fixed.bundle = test::catalogueBundle();
        auto prefs = std::make_unique<MemoryPreferenceStore>();
        prefs->setString(u"theme"_qs, stored);
        fixed.prefs = std::move(prefs);
        AppContext context(std::move(fixed));
        EXPECT_EQ(context.theme()->palette(), expected) << stored.toStdString();
        QSignalSpy changes(context.theme(), &Theme::paletteChanged);
        QTest::qWait(Theme::kChangeMilliseconds / 2);
        EXPECT_EQ(changes.count(), 0) << stored.toStdString();
    }
}

TEST(Theme, FontsComeInTheShippedFamiliesAtTheAskedWeight) {
    Theme theme(nullptr);
    theme.setFamilies(u"Heebo"_qs, u"Frank Ruhl Libre"_qs);
    const QFont label = theme.sans(17, 800);
    EXPECT_EQ(label.family(), u"Heebo");
    EXPECT_EQ(label.pixelSize(), 17);
    EXPECT_EQ(label.weight(), QFont::ExtraBold);
    // QFont holds whole pixels, so 15.5 must round up to 16 rather than be cut to 15.
    EXPECT_EQ(theme.sans(15.5, 800).pixelSize(), 16);
    const QFont reading = theme.reading();
    EXPECT_EQ(reading.family(), u"Frank Ruhl Libre");
    EXPECT_EQ(reading.pixelSize(), 24);
    EXPECT_EQ(reading.weight(), QFont::Medium);
    EXPECT_EQ(theme.bodySmall().pixelSize(), 12);
    EXPECT_EQ(theme.appBarTitle().weight(), QFont::Bold);
}

// The stored size is there from the first frame, follows the setting and
// multiplies the desktop's base; the interface styles never move.
TEST(Theme, ReadingTextFollowsTheStoredSizeOnTheDesktopBase) {
    AppContext::Fixed fixed;
    fixed.bundle = test::catalogueBundle();
    auto prefs = std::make_unique<MemoryPreferenceStore>();
    prefs->setString(u"readingSize"_qs, u"larger"_qs);
    fixed.prefs = std::move(prefs);
    AppContext context(std::move(fixed));
    Theme* theme = context.theme();
    EXPECT_DOUBLE_EQ(theme->readingScale(), 1.3);
    EXPECT_EQ(theme->reading().pixelSize(), 31);  // 24 x 1.3 = 31.2

    QSignalSpy fonts(theme, &Theme::fontsChanged);
    context.settings()->setReadingSize(ReadingSize::largest);
    EXPECT_EQ(fonts.count(), 1);
    EXPECT_EQ(theme->reading().pixelSize(), 36);
    theme->setDesktopTextScale(1.25);
    // The learner's size and the desktop's scale multiply: 1.5 x 1.25 = 1.875, and 24 x 1.875 =
    // 45.
    EXPECT_DOUBLE_EQ(theme->readingScale(), 1.875);
    EXPECT_EQ(theme->reading().pixelSize(), 45);
    context.settings()->setReadingSize(ReadingSize::standard);
    EXPECT_EQ(theme->reading().pixelSize(), 30);
    EXPECT_EQ(theme->bodyMedium().pixelSize(), 14);
    // One signal for each of the three changes: largest, the desktop scale, standard.
    EXPECT_EQ(fonts.count(), 3);
}

// Qt's own texts (a dialog's buttons) follow the interface language.
TEST(QtTranslations, FollowTheInterfaceLanguage) {
    AppContext::Fixed fixed;
    fixed.bundle = test::catalogueBundle();
    fixed.prefs = std::make_unique<MemoryPreferenceStore>();
    AppContext context(std::move(fixed));
    // Looks the text up anew on each call, so it sees whichever translators are installed at that
    // moment.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    context.settings()->setLang(AppLang::he);
    EXPECT_TRUE(context.qtTranslations()->loaded());
    EXPECT_NE(cancel(), u"Cancel");
    context.settings()->setLang(AppLang::en);
    // English is the language of the source texts, so nothing is loaded and translate() hands back
    // the text it was given.
    EXPECT_FALSE(context.qtTranslations()->loaded());
    EXPECT_EQ(cancel(), u"Cancel");
}

}  // namespace
}  // namespace tirvanel

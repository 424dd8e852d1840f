/*
 * Checks how desktop settings become the theme's reduce-motion flag. A table feeds
 * reduceMotionFrom() one setting at a time and compares its three-way answer: reduce, do not
 * reduce, or nothing to say. The Motion tests hand a Theme to a MotionPreference, send it changes
 * as the desktop would, and read the combined outcome back from the Theme. The last test goes
 * through follow() instead and watches what Qt logs while the event loop runs.
 */
#include "app/platform/motion_preference.h"
#include "app/theme/theme.h"

#include <gtest/gtest.h>
#include <QTest>

namespace tirvanel {
namespace {

const QString kCommon = u"org.freedesktop.appearance"_qs;
const QString kGnome = u"org.gnome.desktop.interface"_qs;
const QString kKde = u"org.kde.kdeglobals.KDE"_qs;

// One row: a setting and the answer expected for it. In `reduce`, nullopt means the setting says
// nothing usable about motion, which differs from false, a clear answer that motion is welcome.
struct SettingCase {
    QString nameSpace;
    QString key;
    QVariant value;
    std::optional<bool> reduce;
};

class ReduceMotionFrom : public ::testing::TestWithParam<SettingCase> {};

TEST_P(ReduceMotionFrom, ReadsEachDesktopsSetting) {
    const SettingCase& c = GetParam();
    // Optionals are compared, so nullopt in place of false fails the row. The type inside the
    // QVariant matters as well: for the common key 1u gives true but the text "1" gives nullopt,
    // while the KDE factor is accepted as text, double or int.
    EXPECT_EQ(reduceMotionFrom(c.nameSpace, c.key, c.value), c.reduce)
        << qPrintable(c.nameSpace) << " " << qPrintable(c.key) << " "
        << qPrintable(c.value.toString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReduceMotionFrom,
    ::testing::Values(
        // The common key: 1 reduces, 0 and unknown levels are no preference.
        SettingCase{kCommon, u"reduced-motion"_qs, QVariant(1u), true},
        SettingCase{kCommon, u"reduced-motion"_qs, QVariant(0u), false},
        SettingCase{kCommon, u"reduced-motion"_qs, QVariant(2u), false},
        SettingCase{kCommon, u"reduced-motion"_qs, QVariant(u"1"_qs), std::nullopt},
        SettingCase{kCommon, u"color-scheme"_qs, QVariant(1u), std::nullopt},
        // GNOME switches animations off.
        SettingCase{kGnome, u"enable-animations"_qs, QVariant(false), true},
        SettingCase{kGnome, u"enable-animations"_qs, QVariant(true), false},
        SettingCase{kGnome, u"enable-animations"_qs, QVariant(0u), std::nullopt},
        SettingCase{kGnome, u"gtk-theme"_qs, QVariant(u"Adwaita"_qs), std::nullopt},
        // KDE scales animation time; 0 means none. It answers in text.
        SettingCase{kKde, u"AnimationDurationFactor"_qs, QVariant(u"0"_qs), true},
        SettingCase{kKde, u"AnimationDurationFactor"_qs, QVariant(u" 0.0 "_qs), true},
        SettingCase{kKde, u"AnimationDurationFactor"_qs, QVariant(0.0), true},
        SettingCase{kKde, u"AnimationDurationFactor"_qs, QVariant(u"0.5"_qs), false},
        SettingCase{kKde, u"AnimationDurationFactor"_qs, QVariant(1), false},
        SettingCase{kKde, u"AnimationDurationFactor"_qs, QVariant(u"fast"_qs), std::nullopt},
        SettingCase{kKde, u"AnimationDurationFactor"_qs, QVariant(u"-1"_qs), std::nullopt},
        SettingCase{kKde, u"AnimationDurationFactor"_qs, QVariant(), std::nullopt},
        // A key under someone else's namespace is not theirs.
        SettingCase{kGnome, u"reduced-motion"_qs, QVariant(1u), std::nullopt},
        SettingCase{kKde, u"enable-animations"_qs, QVariant(false), std::nullopt}));

class Motion : public ::testing::Test {
protected:
    // Lives in the fixture, so it outlives the MotionPreference that each test body creates with
    // its address.
    Theme theme{nullptr};
};

TEST_F(Motion, ADesktopThatSaysNothingLeavesMotionOn) {
    MotionPreference preference(&theme, false);
    EXPECT_FALSE(theme.reduceMotion());
    // The namespace is known but the key is not about motion, so the flag must stay as it was.
    preference.desktopSettingChanged(kCommon, u"color-scheme"_qs, QVariant(1u));
    EXPECT_FALSE(theme.reduceMotion());
}

TEST_F(Motion, FollowsTheDesktopBothWays) {
    MotionPreference preference(&theme, false);
    preference.desktopSettingChanged(kGnome, u"enable-animations"_qs, QVariant(false));
    EXPECT_TRUE(theme.reduceMotion());
    // A newer value for the same key replaces the older one, otherwise the earlier false would
    // keep motion reduced.
    preference.desktopSettingChanged(kGnome, u"enable-animations"_qs, QVariant(true));
    EXPECT_FALSE(theme.reduceMotion());
}

TEST_F(Motion, AnySettingAskingForLessMotionIsHeard) {
    MotionPreference preference(&theme, false);
    preference.desktopSettingChanged(kGnome, u"enable-animations"_qs, QVariant(true));
    // GNOME's "animations on" still stands here; a single source asking for less motion is enough
    // to outvote it.
    preference.desktopSettingChanged(kCommon, u"reduced-motion"_qs, QVariant(1u));
    EXPECT_TRUE(theme.reduceMotion());
    preference.desktopSettingChanged(kCommon, u"reduced-motion"_qs, QVariant(0u));
    EXPECT_FALSE(theme.reduceMotion());
    // The polarity is opposite to reduced-motion: false means animations are off, so motion is
    // reduced.
    preference.windowsAnimationsChanged(false);
    EXPECT_TRUE(theme.reduceMotion());
}

TEST_F(Motion, TheOptionForcesItWhateverTheDesktopSays) {
    MotionPreference preference(&theme, true);
    EXPECT_TRUE(theme.reduceMotion());
    // Three sources in turn say that motion is welcome, and the true passed to the constructor
    // still wins.
    preference.desktopSettingChanged(kGnome, u"enable-animations"_qs, QVariant(true));
    preference.desktopSettingChanged(kCommon, u"reduced-motion"_qs, QVariant(0u));
    preference.windowsAnimationsChanged(true);
    EXPECT_TRUE(theme.reduceMotion());
}

// Asking the desktop logs nothing, whether or not there is one to ask (CI
// has no session bus).
TEST_F(Motion, FollowingWithoutADesktopIsQuiet) {
    // A Qt message handler is a plain function pointer, so the lambda cannot capture; a static
    // local is reachable without capturing. It outlives the test body, hence the clear() before
    // use.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg) {
                warnings.append(text);
            }
        });
    std::unique_ptr<MotionPreference> preference(MotionPreference::follow(&theme, false, nullptr));
    // Runs the event loop rather than just sleeping, so that late replies or errors are delivered,
    // and logged, while the handler is still installed.
    QTest::qWait(200);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join('\n'));
}

}  // namespace
}  // namespace tirvanel

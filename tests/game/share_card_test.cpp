#include "share_card.h"

#include "app/app_context.h"
#include "app/game/round_results.h"
#include "app/prefs/memory_preference_store.h"
#include "app/share/sharer.h"
#include "app/state/progress_notifier.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace tirvanel::test {
namespace {

// The card's stars lie on a row across its middle: the first at the start
// edge, the middle one raised. Points at their centres, in logical pixels.
constexpr QPoint kStartStar{110, 132};
constexpr QPoint kMiddleStar{180, 116};
constexpr QPoint kEndStar{250, 132};

QColor pixelAt(const QImage& image, QPoint logical) {
    return image.pixelColor(logical * kShareCardPixelRatio);
}

// Gold is warm and bright; the faint empty star and the navy are not.
bool isGold(const QColor& color) {
    return color.red() > 180 && color.green() > 120 && color.blue() < 140;
}

ShareCardContent twoStars() {
    return {.passageNumber = 2,
            .textName = u"Bereishis 5752"_qs,
            .stars = 2,
            .score = 84,
            .rankId = u"bronze"_qs};
}

TEST(ShareCard, IsA1080SquarePng) {
    const QByteArray png = shareCardPng(twoStars(), ShareCardLook{});
    ASSERT_FALSE(png.isEmpty());
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    EXPECT_EQ(decoded.size(), QSize(1080, 1080));
}

// Stars fill from the start edge, which is on the right in Hebrew.
TEST(ShareCard, StarsFillFromTheStartEdge) {
    ShareCardLook english;
    english.strings = S(AppLang::en);
    const QImage ltr = renderShareCard(twoStars(), english);
    EXPECT_TRUE(isGold(pixelAt(ltr, kStartStar)));
    EXPECT_TRUE(isGold(pixelAt(ltr, kMiddleStar)));
    EXPECT_FALSE(isGold(pixelAt(ltr, kEndStar)));

    const QImage rtl = renderShareCard(twoStars(), ShareCardLook{});
    EXPECT_FALSE(isGold(pixelAt(rtl, kStartStar)));
    EXPECT_TRUE(isGold(pixelAt(rtl, kMiddleStar)));
    EXPECT_TRUE(isGold(pixelAt(rtl, kEndStar)));

    ShareCardContent none = twoStars();
    none.stars = 0;
    const QImage empty = renderShareCard(none, english);
    for (const QPoint star : {kStartStar, kMiddleStar, kEndStar}) {
        EXPECT_FALSE(isGold(pixelAt(empty, star)));
    }
}

// The card is painted in the current theme: its corner is the navy of the
// palette it is given.
TEST(ShareCard, TakesThePaletteItIsGiven) {
    for (const BrandPalette& palette : {BrandPalette::light(), BrandPalette::dark()}) {
        ShareCardLook look;
        look.palette = palette;
        const QImage card = renderShareCard(twoStars(), look);
        const QColor corner = card.pixelColor(1, 1);
        const QColor navy = palette[BrandRole::navy];
        EXPECT_NEAR(corner.red(), navy.red(), 3);
        EXPECT_NEAR(corner.green(), navy.green(), 3);
        EXPECT_NEAR(corner.blue(), navy.blue(), 3);
    }
}

// From a finished round to the sharer: the round's share text on the
// clipboard and its card, with the rank the learner holds now (the total
// moved on since the round), saved as a PNG.
TEST(ShareCards, HandTheRoundsCardAndTextToTheSharer) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    AppContext::Fixed fixed;
    fixed.bundle = std::make_shared<const ContentBundle>();
    fixed.prefs = std::make_unique<MemoryPreferenceStore>();
    AppContext context(std::move(fixed));
    context.progress()->record(u"bereishis-5752/01"_qs, 1900, 3);

    RoundResults::Round round;
    round.passageId = u"bereishis-5752/02"_qs;
    round.textId = u"tx_bereishis_5752"_qs;
    round.passageNumber = 2;
    round.stars = 2;
    round.score = 84;
    round.rankId = u"copper"_qs;
    round.sichaName = u"Bereishis 5752"_qs;
    round.siteUrl = u"https://tirvanel.app"_qs;
    RoundResults results(round, S(AppLang::en));

    const ShareCards cards(&context);
    EXPECT_EQ(cards.contentOf(results).rankId, u"silver");
    EXPECT_EQ(cards.contentOf(results).score, 84);

    Sharer sharer(&context);
    sharer.setSavePath(folder.filePath(u"card.png"_qs));
    cards.share(&results, &sharer);

    QImage saved;
    ASSERT_TRUE(saved.load(folder.filePath(u"card.png"_qs), "PNG"));
    EXPECT_EQ(saved.size(), QSize(1080, 1080));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), results.shareText());
    EXPECT_TRUE(results.shareText().startsWith(u"I finished passage 2 in Tirvanel ⭐⭐"));
}

}  // namespace
}  // namespace tirvanel::test

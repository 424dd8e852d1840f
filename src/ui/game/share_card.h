#pragma once

#include "app/game/round_results.h"
#include "app/share/sharer.h"
#include "app/theme/brand_palette.h"
#include "core/strings/strings.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QQmlEngine>

class QPainter;

namespace tirvanel {

class AppContext;

// What the share card of a finished round shows.
struct ShareCardContent {
    int passageNumber = 0;
    QString textName;
    int stars = 0;
    int score = 0;
    QString rankId;
};

// How it looks: the palette and faces of the current theme, and the
// interface language, which also gives the direction.
struct ShareCardLook {
    BrandPalette palette = BrandPalette::light();
    QString sansFamily = QStringLiteral("Heebo");
    QString serifFamily = QStringLiteral("Frank Ruhl Libre");
    S strings;
};

// The card is laid out on a square of this many logical pixels and drawn at
// three device pixels to each.
inline constexpr int kShareCardSide = 360;
inline constexpr int kShareCardPixelRatio = 3;

// Paints the card on the square (0, 0, 360, 360) of `painter`.
void paintShareCard(QPainter& painter, const ShareCardContent& content, const ShareCardLook& look);
// The card as a 1080 × 1080 image (device pixel ratio 3); null when it could
// not be made.
QImage renderShareCard(const ShareCardContent& content, const ShareCardLook& look);
// The card encoded as PNG; empty when rendering or encoding failed.
QByteArray shareCardPng(const ShareCardContent& content, const ShareCardLook& look);

// The results' share action for QML: the card of a round in the current
// theme and language, with the learner's current rank, handed with the
// round's share text to a sharer.
class ShareCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ShareCards(const AppContext* context, QObject* parent = nullptr);

    static ShareCards* create(QQmlEngine* engine, QJSEngine*);

    ShareCardContent contentOf(const RoundResults& results) const;
    ShareCardLook look() const;

    Q_INVOKABLE QByteArray png(tirvanel::RoundResults* results) const;
    // A card that cannot be made leaves the text to go alone.
    Q_INVOKABLE void share(tirvanel::RoundResults* results, tirvanel::Sharer* sharer) const;

private:
    const AppContext* context_;
};

}  // namespace tirvanel

/*
 * Draws a round's result as a square picture and hands it on for sharing. ShareCards gathers the
 * content from the round and the look from the app context; shareCardPng() encodes what
 * renderShareCard() paints through paintShareCard(). CardPainter does the drawing in card units,
 * from the background up, and the image's pixel ratio turns those units into pixels. Failures
 * travel back as a null image or empty bytes, with no exception thrown here.
 */
#include "share_card.h"

#include "app/app_context.h"
#include "app/game/round_results.h"
#include "app/share/sharer.h"
#include "app/state/strings_provider.h"
#include "app/state/total_points.h"
#include "app/theme/theme.h"
#include "core/game/ranks.h"
#include "ornament.h"
#include "rank_emblem.h"
#include "star_path.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace tirvanel {

namespace {

constexpr qreal kSide = kShareCardSide;
constexpr qreal kMarginSide = 24;
constexpr qreal kMarginTop = 22;
constexpr qreal kMarginBottom = 18;

// Works on its own copy, so the palette's colour keeps its alpha; `alpha` runs from 0 to 1.
QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QFont face(const QString& family, qreal size, int weight) {
    QFont font(family);
    // Pixels rather than points, so the text keeps its proportion to the card whatever the
    // screen's resolution. setPixelSize() takes whole numbers, hence the rounding.
    font.setPixelSize(qRound(size));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// The kit's bolt and book icons, from their 24 × 24 grid to a square of
// `size` at `topLeft`.
QPainterPath boltPath(QPointF topLeft, qreal size) {
    // At size 16 the scale is 2/3, so the grid point (14, 2) lands about 9.3 right of and 1.3
    // below `topLeft`.
    const qreal k = size / 24;
    const std::array<QPointF, 6> points = {
        {{14, 2}, {5, 13.5}, {11.5, 13.5}, {10, 22}, {19, 10.5}, {12.5, 10.5}}};
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF point = topLeft + points[i] * k;
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath bookPath(QPointF topLeft, qreal size) {
    const qreal k = size / 24;
    const auto at = [&](qreal x, qreal y) { return topLeft + QPointF(x, y) * k; };
    QPainterPath path;
    // The outline starts at the top of the spine, goes round the left page and then the right, and
    // returns. The spine is a second subpath, added after the first is closed; the icon is meant
    // to be stroked, not filled.
    path.moveTo(at(12, 6.5));
    path.cubicTo(at(10, 5), at(7, 4.5), at(3.5, 5));
    path.lineTo(at(3.5, 18.5));
    path.cubicTo(at(7, 18), at(10, 18.5), at(12, 20));
    path.cubicTo(at(14, 18.5), at(17, 18), at(20.5, 18.5));
    path.lineTo(at(20.5, 5));
    path.cubicTo(at(17, 4.5), at(14, 5), at(12, 6.5));
    path.closeSubpath();
    path.moveTo(at(12, 6.5));
    path.lineTo(at(12, 20));
    return path;
}

// Lays the card out left to right, mirroring every box in a right-to-left
// language, so that the start is on the right there.
class CardPainter {
public:
    // Keeps references to the painter and the look, so both must outlive this object.
    CardPainter(QPainter& painter, const ShareCardLook& look)
        : painter_(painter), look_(look), rtl_(look.strings.rightToLeft()) {}

    QColor role(BrandRole role) const { return look_.palette[role]; }
    // `x` is the distance from the start edge. With x = 24 and w = 32 the box begins at 24 left to
    // right, and at kSide - 56 right to left, which leaves the same 24 on the other side.
    QRectF box(qreal x, qreal y, qreal w, qreal h) const {
        return {rtl_ ? kSide - x - w : x, y, w, h};
    }
    // Absolute: the painter's right-to-left direction would swap them back.
    Qt::Alignment start() const {
        return Qt::AlignAbsolute | (rtl_ ? Qt::AlignRight : Qt::AlignLeft);
    }

    void text(const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
              Qt::Alignment align) {
        // The font and pen stay set afterwards, so the methods that draw shapes choose their own
        // pen.
        painter_.setFont(font);
        painter_.setPen(color);
        // Text wider than the box is cut with an ellipsis rather than running into its neighbour.
        const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width());
        painter_.drawText(rect, static_cast<int>(align | Qt::AlignVCenter), shown);
    }

    void background() {
        QLinearGradient navy(0, 0, kSide, kSide);
        navy.setColorAt(0, role(BrandRole::navy));
        navy.setColorAt(1, role(BrandRole::navyDeep));
        painter_.fillRect(QRectF(0, 0, kSide, kSide), navy);
    }

    void topRow() {
        const qreal icon = 24;
        const qreal row = 32;
        // The name gives up the icon's 24 and a gap of 8: it ends at kSide - 56, and the icon
        // starts at kSide - 48.
        text(box(kMarginSide, kMarginTop, kSide - 2 * kMarginSide - icon - 8, row),
             look_.strings.appName(), face(look_.serifFamily, 22, 700), role(BrandRole::goldLight),
             start());
        const QRectF bookBox =
            box(kSide - kMarginSide - icon, kMarginTop + (row - icon) / 2, icon, icon);
        painter_.save();
        painter_.setBrush(Qt::NoBrush);
        // The stroke is 2.2 on the 24-unit grid and scales with the icon.
        painter_.setPen(QPen(withAlpha(role(BrandRole::goldLight), 0.8), icon * 2.2 / 24,
                             Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.drawPath(bookPath(bookBox.topLeft(), icon));
        painter_.restore();
    }

    void stars(int filled) {
        const std::array<qreal, 3> sizes = {56, 72, 56};
        const qreal gap = 6;
        const qreal baseline = 132;  // the side stars' centres
        // The row is 56 + 72 + 56 plus two gaps of 6, 196 in all, and is centred on the card.
        qreal x = (kSide - (sizes[0] + sizes[1] + sizes[2] + 2 * gap)) / 2;
        painter_.save();
        painter_.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            const qreal size = sizes[static_cast<std::size_t>(i)];
            // The middle star's centre rises to 116, so it spans 80 to 152 while the side stars
            // span 104 to 160.
            const qreal raise = i == 1 ? 16 : 0;
            // Through box() the first star is on the right in a right-to-left language, so the
            // filled ones start from there.
            const QRectF square = box(x, baseline - raise - size / 2, size, size);
            const QPainterPath star = starPath(square.center(), size);
            // A count of 2 fills indexes 0 and 1; a count below 1 fills none and one above 3 fills
            // all three.
            if (filled > i) {
                // The gradient is in card coordinates, so each star needs its own to run from its
                // top to its bottom.
                QLinearGradient gold(square.topLeft(), square.bottomLeft());
                gold.setColorAt(0, role(BrandRole::goldLight));
                gold.setColorAt(1, role(BrandRole::gold));
                painter_.setBrush(gold);
            } else {
                painter_.setBrush(QColor(255, 255, 255, 41));  // white at 16 %
            }
            painter_.drawPath(star);
            x += size + gap;
        }
        painter_.restore();
    }

    void titles(int passageNumber, const QString& textName) {
        const qreal width = kSide - 2 * kMarginSide;
        // The title's box ends at 174 + 42 = 216, where the text name's box begins; moving one
        // means moving the other.
        text(box(kMarginSide, 174, width, 42), look_.strings.shareCardTitle(passageNumber),
             face(look_.serifFamily, 30, 700), role(BrandRole::cream), Qt::AlignHCenter);
        text(box(kMarginSide, 216, width, 20), textName, face(look_.sansFamily, 13, 400),
             withAlpha(role(BrandRole::cream), 0.7), Qt::AlignHCenter);
    }

    // Two pills side by side, centred: the points with a bolt, the rank with
    // its emblem.
    void pills(int score, const QString& rankId) {
        const QFont font = face(look_.sansFamily, 13, 700);
        const QFontMetricsF metrics(font);
        const qreal height = 32;
        const qreal icon = 16;
        const qreal pad = 12;
        const qreal inner = 6;
        const qreal gap = 10;
        const qreal y = 256;
        const QString points = look_.strings.sharePoints(score);
        const QString rank = look_.strings.rankName(rankId);
        // Each pill is its label plus 46 for padding, icon and inner gap. Labels 60 and 80 wide
        // give pills of 106 and 126, and with the gap of 10 the pair takes 242, centred by `left`.
        const qreal pointsWidth = pad * 2 + icon + inner + metrics.horizontalAdvance(points);
        const qreal rankWidth = pad * 2 + icon + inner + metrics.horizontalAdvance(rank);
        const qreal left = (kSide - pointsWidth - gap - rankWidth) / 2;

        const QRectF pointsBox = box(left, y, pointsWidth, height);
        const QRectF rankBox = box(left + pointsWidth + gap, y, rankWidth, height);
        for (const QRectF& pill : {pointsBox, rankBox}) {
            painter_.save();
            painter_.setBrush(QColor(255, 255, 255, 20));  // white at 8 %
            painter_.setPen(QPen(withAlpha(role(BrandRole::gold), 0.35), 1));
            // A pen is centred on its path, so insetting by half a unit keeps the 1-unit outline
            // inside the pill.
            painter_.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), height / 2, height / 2);
            painter_.restore();
        }
        // The pill was already mirrored by box(), so icon and label are placed from its actual
        // edges; using box() again would mirror them twice.
        const auto iconBox = [&](const QRectF& pill) {
            const qreal x = rtl_ ? pill.right() - pad - icon : pill.left() + pad;
            return QRectF(x, pill.top() + (height - icon) / 2, icon, icon);
        };
        // Takes the same 46 off the pill, leaving the label the width that was measured for it.
        const auto labelBox = [&](const QRectF& pill) {
            return rtl_ ? pill.adjusted(pad, 0, -(pad + icon + inner), 0)
                        : pill.adjusted(pad + icon + inner, 0, -pad, 0);
        };
        painter_.save();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(role(BrandRole::goldLight));
        painter_.drawPath(boltPath(iconBox(pointsBox).topLeft(), icon));
        painter_.restore();
        paintRankEmblem(painter_, iconBox(rankBox), rankId);
        text(labelBox(pointsBox), points, font, role(BrandRole::cream), start());
        text(labelBox(rankBox), rank, font, role(BrandRole::cream), start());
    }

    void ornament() {
        // Centred, so it needs no mirroring through box().
        const qreal width = 90;
        const qreal height = 14;
        paintOrnament(painter_,
                      QRectF((kSide - width) / 2, kSide - kMarginBottom - height, width, height),
                      withAlpha(role(BrandRole::gold), 0.7));
    }

private:
    QPainter& painter_;
    const ShareCardLook& look_;
    bool rtl_;
};

}  // namespace

void paintShareCard(QPainter& painter, const ShareCardContent& content, const ShareCardLook& look) {
    // The hints, direction and clip set below are undone at the end, so the caller's painter comes
    // back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setLayoutDirection(look.strings.rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.setClipRect(QRectF(0, 0, kSide, kSide));
    CardPainter card(painter, look);
    // The background covers the whole card and so has to be painted first.
    card.background();
    card.topRow();
    card.stars(content.stars);
    card.titles(content.passageNumber, content.textName);
    card.pills(content.score, content.rankId);
    card.ornament();
    painter.restore();
}

QImage renderShareCard(const ShareCardContent& content, const ShareCardLook& look) {
    QImage image(kShareCardSide * kShareCardPixelRatio, kShareCardSide * kShareCardPixelRatio,
                 QImage::Format_ARGB32_Premultiplied);
    // An image that could not be allocated is null, and painting on it would fail.
    if (image.isNull()) {
        return {};
    }
    // Set before the painter begins, so that painting in card units fills the enlarged image.
    image.setDevicePixelRatio(kShareCardPixelRatio);
    // A new image's pixels are uninitialised until filled.
    image.fill(Qt::transparent);
    QPainter painter;
    if (!painter.begin(&image)) {
        return {};
    }
    paintShareCard(painter, content, look);
    // Ends painting before the image is handed back.
    painter.end();
    return image;
}

QByteArray shareCardPng(const ShareCardContent& content, const ShareCardLook& look) {
    const QImage image = renderShareCard(content, look);
    if (image.isNull()) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Failing to open the buffer or to encode gives the same empty result as failing to render, so
    // callers test only for emptiness.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        return {};
    }
    return bytes;
}

ShareCards::ShareCards(const AppContext* context, QObject* parent)
    : QObject(parent), context_(context) {}

ShareCards* ShareCards::create(QQmlEngine* engine, QJSEngine*) {
    // Relies on the context having been attached to the engine, which main() does before loading
    // the QML.
    return new ShareCards(AppContext::of(engine));
}

ShareCardContent ShareCards::contentOf(const RoundResults& results) const {
    // The rank the learner holds now, which may be past the round's.
    const QString rankId = context_ != nullptr
                               ? RankStatus(context_->totalPoints()->total()).rank().id.toString()
                               : results.rankId();
    // Designated initialisers must stay in the order in which the struct declares its fields.
    return {.passageNumber = results.passageNumber(),
            .textName = results.sichaName(),
            .stars = results.stars(),
            .score = results.score(),
            .rankId = rankId};
}

ShareCardLook ShareCards::look() const {
    // Built afresh on each call, so a card follows the theme and language in use when it is made.
    // Without a context the default look is returned.
    ShareCardLook look;
    if (context_ != nullptr) {
        const Theme* theme = context_->theme();
        look.palette = theme->palette();
        look.sansFamily = theme->sansFamily();
        look.serifFamily = theme->serifFamily();
        look.strings = context_->strings()->s();
    }
    return look;
}

QByteArray ShareCards::png(RoundResults* results) const {
    return results != nullptr ? shareCardPng(contentOf(*results), look()) : QByteArray();
}

void ShareCards::share(RoundResults* results, Sharer* sharer) const {
    if (results == nullptr || sharer == nullptr) {
        return;
    }
    // If the picture cannot be made, png() is empty and the call still passes on the text.
    sharer->share(results->shareText(), png(results));
}

}  // namespace tirvanel

/*
 * Paints a rank's badge from a fixed colour table, in one of two styles chosen by the rank's
 * position in the ladder. An id is turned into an index once for the style and once for the
 * colours, so both follow the same fallback. The item only holds the id and size, reserves room
 * for the shadow and centres the drawing; its colours don't depend on the theme.
 */
#include "rank_emblem.h"

#include "core/game/ranks.h"
#include "soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace tirvanel {

namespace {

// Light, middle and dark of each rank, in the ladder's order.
constexpr QRgb kEmblemColors[][3] = {
    {0xF0B48E, 0xB8673C, 0x7A3E1E},  // copper
    {0xE8C487, 0xA97E3F, 0x6E4E22},  // bronze
    {0xFBFCFD, 0xBAC2CB, 0x7D8792},  // silver
    {0xF7DE98, 0xC9993A, 0x8A661C},  // gold
    {0xF7F7F2, 0xCDD0C8, 0x8E938C},  // platinum
    {0xA9C4FF, 0x2F5BD3, 0x14296E},  // sapphire
    {0xFFB0BB, 0xD0263E, 0x6E0C1B},  // ruby
    {0xFFFFFF, 0xBFE6FA, 0x6FA8C8},  // diamond
};
// Rows are matched to ranks by position, so adding a rank without a row stops the build.
// Reordering the ranks is not caught and needs the same change here.
static_assert(std::size(kEmblemColors) == kRanks.size());

// Indexes 0 to 4 are drawn as medals, 5 and up as gems; a rank inserted before sapphire moves this
// boundary.
constexpr std::size_t kFirstGem = 5;

// The loop leaves out the last rank because the fallback already returns its index. An empty or
// unknown id therefore gives 7, the same as the last rank's own id.
std::size_t emblemIndex(QStringView rankId) {
    for (std::size_t i = 0; i + 1 < kRanks.size(); ++i) {
        if (kRanks[i].id == rankId) {
            return i;
        }
    }
    return kRanks.size() - 1;
}

QColor withAlpha(QColor color, float alpha) {
    color.setAlphaF(alpha);
    return color;
}

void paintMedal(QPainter& painter, const QRectF& box, const EmblemColors& colors) {
    const qreal s = box.width();
    QPainterPath disc;
    disc.addEllipse(box);
    // The shadow is drawn first so that the opaque disc covers its inner part and only the rim
    // shows.
    paintSoftShadow(painter, disc, withAlpha(colors.dark, 0.5f), 0.2 * s, QPointF(0, 0.06 * s));

    // The light falls from the upper left.
    const QPointF focus = box.center() + QPointF(-0.35 * s / 2, -0.45 * s / 2);
    // The gradient is centred off the disc's middle but keeps radius s / 2. Points farther away,
    // towards the lower right, take the last stop and stay fully dark.
    QRadialGradient face(focus, s / 2);
    face.setColorAt(0, colors.light);
    face.setColorAt(0.6, colors.middle);
    face.setColorAt(1, colors.dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawEllipse(box);

    painter.setBrush(Qt::NoBrush);
    const qreal border = 0.07 * s;
    painter.setPen(QPen(colors.light, border));
    // A stroke straddles its path, so insetting by half its width keeps the border's outer edge on
    // the disc's edge.
    painter.drawEllipse(box.adjusted(border / 2, border / 2, -border / 2, -border / 2));

    const qreal ring = std::max(1.0, 0.04 * s);
    // The ring's outer edge lies 0.16 s inside the box: at 36 the stroke is 1.44 and the inset
    // 5.76 + 0.72 = 6.48.
    const qreal ringInset = 0.16 * s + ring / 2;
    painter.setPen(QPen(withAlpha(colors.dark, 0.45f), ring));
    painter.drawEllipse(box.adjusted(ringInset, ringInset, -ringInset, -ringInset));
}

void paintGem(QPainter& painter, const QRectF& box, const EmblemColors& colors) {
    const qreal w = box.width();
    const qreal h = box.height();
    // Maps shares of the box to painter coordinates, so the cut scales with both width and height.
    const auto at = [&](qreal x, qreal y) { return box.topLeft() + QPointF(x * w, y * h); };
    const QPointF tableLeft = at(0.27, 0.12);
    const QPointF tableRight = at(0.73, 0.12);
    const QPointF girdleRight = at(0.96, 0.40);
    const QPointF point = at(0.5, 0.94);
    const QPointF girdleLeft = at(0.04, 0.40);
    const QPointF facetLeft = at(0.38, 0.40);
    const QPointF facetRight = at(0.62, 0.40);

    QPainterPath outline;
    outline.addPolygon(QPolygonF({tableLeft, tableRight, girdleRight, point, girdleLeft}));
    outline.closeSubpath();
    // A shadow cast from above, as by a shape raised 0.08 h.
    const qreal elevation = 0.08 * h;
    paintSoftShadow(painter, outline, withAlpha(colors.dark, 0.4f), elevation,
                    QPointF(0, elevation / 2));

    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, colors.light);
    body.setColorAt(0.5, colors.middle);
    body.setColorAt(1, colors.dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(outline);

    // A translucent light layer over the body gradient brightens the part above the girdle,
    // setting it apart from the point below.
    painter.setBrush(withAlpha(colors.light, 0.45f));
    painter.drawPolygon(QPolygonF({tableLeft, tableRight, girdleRight, girdleLeft}));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(withAlpha(colors.dark, 0.45f), std::max(0.8, 0.03 * w), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(girdleLeft, girdleRight);
    painter.drawLine(tableLeft, facetLeft);
    painter.drawLine(tableRight, facetRight);
    painter.drawLine(facetLeft, point);
    painter.drawLine(facetRight, point);

    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(Qt::white, 0.85f));
    // The highlight comes last because it overlaps the left facet line.
    painter.drawEllipse(at(0.36, 0.24), 0.06 * w, 0.06 * w);
}

}  // namespace

EmblemColors emblemColors(QStringView rankId) {
    const auto& row = kEmblemColors[emblemIndex(rankId)];
    // The table's values carry no alpha byte; fromRgb ignores alpha and makes them opaque, where
    // fromRgba would make them invisible.
    return {QColor::fromRgb(row[0]), QColor::fromRgb(row[1]), QColor::fromRgb(row[2])};
}

bool emblemIsGem(QStringView rankId) {
    return emblemIndex(rankId) >= kFirstGem;
}

void paintRankEmblem(QPainter& painter, const QRectF& box, QStringView rankId) {
    // The two painters change pen and brush without restoring them, so the state is saved here for
    // both.
    painter.save();
    if (emblemIsGem(rankId)) {
        paintGem(painter, box, emblemColors(rankId));
    } else {
        paintMedal(painter, box, emblemColors(rankId));
    }
    painter.restore();
}

RankEmblemPainter::RankEmblemPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    updateImplicitSize();
}

void RankEmblemPainter::setRankId(const QString& rankId) {
    if (rankId_ == rankId) {
        return;
    }
    rankId_ = rankId;
    emit rankIdChanged();
    update();
}

void RankEmblemPainter::setEmblemSize(qreal size) {
    if (qFuzzyCompare(emblemSize_, size)) {
        return;
    }
    emblemSize_ = size;
    updateImplicitSize();
    emit emblemSizeChanged();
    update();
}

void RankEmblemPainter::updateImplicitSize() {
    // At the default 36 the side is 36 × 1.6 = 57.6, leaving 10.8 on each side.
    const qreal side = emblemSize_ * (1 + 2 * kShadowRoom);
    setImplicitSize(side, side);
}

void RankEmblemPainter::paint(QPainter* painter) {
    const QPointF centre = boundingRect().center();
    const qreal half = emblemSize_ / 2;
    // The emblem keeps its set size and stays centred when the item is given other dimensions.
    paintRankEmblem(*painter, QRectF(centre - QPointF(half, half), centre + QPointF(half, half)),
                    rankId_);
}

}  // namespace tirvanel

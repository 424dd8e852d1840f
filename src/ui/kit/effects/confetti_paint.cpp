/*
 * Draws one frame of a burst on a given painter and picks the colours for it. Each piece's pose is
 * computed afresh from the time, so nothing is kept between frames; pieces without a pose are
 * skipped, and the others share one opacity.
 */
#include "confetti_paint.h"

#include "app/theme/brand_palette.h"

#include <QPainter>

namespace tirvanel {

ConfettiColors confettiColors(const BrandPalette& palette) {
    // Cream and a deep blue are part of the burst's look in every theme.
    return {palette[BrandRole::gold], palette[BrandRole::goldLight], palette[BrandRole::goldDeep],
            QColor(0xFF, 0xFB, 0xF2), palette[BrandRole::success],   QColor(0x3D, 0x5A, 0x9E)};
}

int paintConfetti(QPainter& painter, std::span<const ConfettiPiece> pieces, QPointF origin,
                  double seconds, double bottom, const ConfettiColors& colors) {
    const double opacity = confettiOpacity(seconds);
    if (opacity <= 0) {
        return 0;
    }
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.setPen(Qt::NoPen);
    // Each piece starts from the caller's transform, not from the one the previous piece left
    // behind.
    const QTransform base = painter.transform();
    int drawn = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ConfettiPiece& piece = pieces[i];
        const std::optional<ConfettiPose> pose = confettiPose(piece, origin, seconds, bottom);
        if (!pose) {
            continue;
        }
        QTransform local = base;
        // The last call applies to the shape first: the flip narrows the piece along its own
        // width, then it is turned, then moved into place.
        local.translate(pose->position.x(), pose->position.y());
        local.rotateRadians(pose->rotation);
        local.scale(pose->widthScale, 1);
        painter.setTransform(local);
        // Chosen by index rather than by the number drawn, so a piece keeps its colour while
        // others appear or vanish: piece 7 takes colour 7 % 6 = 1.
        painter.setBrush(colors[i % colors.size()]);
        const double w = piece.width;
        const double h = piece.height;
        switch (piece.shape) {
            case ConfettiShape::rectangle:
                painter.drawRect(QRectF(-w / 2, -h / 2, w, h));
                break;
            case ConfettiShape::disc:
                // A disc takes its diameter from the width and ignores the height.
                painter.drawEllipse(QPointF(0, 0), w / 2, w / 2);
                break;
            case ConfettiShape::diamond: {
                const QPointF points[] = {{0, -h / 2}, {w / 2, 0}, {0, h / 2}, {-w / 2, 0}};
                painter.drawConvexPolygon(points, 4);
                break;
            }
        }
        ++drawn;
    }
    painter.restore();
    return drawn;
}

}  // namespace tirvanel

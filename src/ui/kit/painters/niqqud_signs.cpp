/*
 * Draws vowel signs as vector shapes at fixed offsets in equal boxes, so no font is involved.
 * Setting the text splits it into code points and sizes the item; paint then walks the code points
 * and hands each box to the free function. The two colours are optional: an invalid one means "use
 * the brand colour", which the getters resolve at each read.
 */
#include "niqqud_signs.h"

#include "app/theme/theme.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace tirvanel {

namespace {

constexpr char32_t kTsere = 0x05B5;
constexpr char32_t kPatah = 0x05B7;
constexpr char32_t kQamats = 0x05B8;
constexpr char32_t kHolam = 0x05B9;

}  // namespace

void paintNiqqud(QPainter& painter, QPointF topLeft, char32_t codePoint, const QColor& circle,
                 const QColor& sign) {
    const qreal cx = topLeft.x() + kNiqqudBoxWidth / 2;
    const auto at = [&](qreal dx, qreal y) { return QPointF(cx + dx, topLeft.y() + y); };
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(circle);
    // The dotted circle stands for the letter that carries the sign.
    for (int i = 0; i < 12; ++i) {
        // Twelve dots stand 30° apart, 7 from a centre 10 below the box top. They reach down to 10
        // + 7 + 1.1 = 18.1, clear of the signs drawn at 22.
        const double angle = i * 2 * std::numbers::pi / 12;
        painter.drawEllipse(at(7 * std::cos(angle), 10 + 7 * std::sin(angle)), 1.1, 1.1);
    }
    painter.setBrush(sign);
    painter.setPen(QPen(sign, 2.2, Qt::SolidLine, Qt::RoundCap));
    switch (codePoint) {
        case kTsere:
            // The dots drop the pen, whose 2.2 width would otherwise add 1.1 to their radius.
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(at(-4, 22), 1.8, 1.8);
            painter.drawEllipse(at(4, 22), 1.8, 1.8);
            break;
        case kPatah:
            painter.drawLine(at(-6, 22), at(6, 22));
            break;
        case kQamats:
            painter.drawLine(at(-6, 22), at(6, 22));
            painter.drawLine(at(0, 22), at(0, 27));
            break;
        case kHolam:
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(at(-8, 2), 1.9, 1.9);
            break;
        default:
            break;
    }
    painter.restore();
}

NiqqudPainter::NiqqudPainter(QQuickItem* parent) : ThemedPaintedItem(parent) {
    setImplicitSize(0, kNiqqudBoxHeight);
}

void NiqqudPainter::setSigns(const QString& signs) {
    if (signs_ == signs) {
        return;
    }
    signs_ = signs;
    // Splitting into UCS-4 gives a character stored as a surrogate pair one box, not two.
    codePoints_ = signs.toUcs4();
    // Two signs ask for 56 × 34; an empty string brings the width back to 0.
    setImplicitSize(kNiqqudBoxWidth * codePoints_.size(), kNiqqudBoxHeight);
    emit signsChanged();
    update();
}

QColor NiqqudPainter::circleColor() const {
    return circleColor_.isValid() ? circleColor_ : brand()[BrandRole::muted];
}

void NiqqudPainter::setCircleColor(const QColor& color) {
    // This compares the stored colour, not the one shown, so setting the very colour the theme
    // gives now still pins it against later palette changes.
    if (circleColor_ == color) {
        return;
    }
    circleColor_ = color;
    emit circleColorChanged();
    update();
}

QColor NiqqudPainter::signColor() const {
    return signColor_.isValid() ? signColor_ : brand()[BrandRole::ink];
}

void NiqqudPainter::setSignColor(const QColor& color) {
    if (signColor_ == color) {
        return;
    }
    signColor_ = color;
    emit signColorChanged();
    update();
}

void NiqqudPainter::themeAttached(Theme* theme) {
    // Colours not given follow the theme.
    connect(theme, &Theme::paletteChanged, this, [this] {
        if (!circleColor_.isValid()) {
            emit circleColorChanged();
        }
        if (!signColor_.isValid()) {
            emit signColorChanged();
        }
    });
}

void NiqqudPainter::paint(QPainter* painter) {
    const QColor circle = circleColor();
    const QColor sign = signColor();
    const auto count = codePoints_.size();
    // Boxes are placed from the item's actual right edge: at a width of 84, three signs start at x
    // = 56, 28 and 0. Extra width stays empty at the left.
    for (qsizetype i = 0; i < count; ++i) {
        // The first sign is read first: it sits at the right.
        const QPointF topLeft(width() - kNiqqudBoxWidth * static_cast<qreal>(i + 1), 0);
        paintNiqqud(*painter, topLeft, codePoints_[i], circle, sign);
    }
}

}  // namespace tirvanel

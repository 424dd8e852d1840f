#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace tirvanel {

// A soft shadow of `path` in `color`, moved by `offset`, its edge fading out
// over about `blur` either side: a few faint copies, shrunk and grown, close to a
// Gaussian blur at the sizes of the kit's stars and emblems, and cheap.
void paintSoftShadow(QPainter& painter, const QPainterPath& path, const QColor& color, qreal blur,
                     QPointF offset);

}  // namespace tirvanel

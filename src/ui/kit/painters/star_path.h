#pragma once

#include <QPainterPath>
#include <QPointF>

namespace tirvanel {

// A five-pointed star, one point up, filling a square icon of side `size`
// centred on `centre` the way an icon glyph does (with a small margin).
QPainterPath starPath(QPointF centre, qreal size);

}  // namespace tirvanel

#pragma once

#include "core/random.h"
#include "uniform_unit.h"

#include <QPointF>
#include <optional>
#include <vector>

namespace tirvanel {

// How big a burst is: its number of pieces, the angle they fan out over
// around straight up, and how fast they leave the origin.
enum class ConfettiSize { small, medium, large };

struct ConfettiBurstShape {
    int pieces = 0;
    double spread = 0;  // radians
    double speed = 0;   // logical pixels per second
};

ConfettiBurstShape confettiBurstShape(ConfettiSize size);

enum class ConfettiShape { rectangle, disc, diamond };

// One piece as drawn at the burst; everything after that follows from the time.
struct ConfettiPiece {
    double direction = 0;  // radians, screen coordinates (y down): -pi/2 is straight up
    double speed = 0;
    double spin = 0;   // radians per second
    double phase = 0;  // radians
    double width = 0;
    double height = 0;
    ConfettiShape shape = ConfettiShape::rectangle;
    double delay = 0;  // seconds

    bool operator==(const ConfettiPiece&) const = default;
};

// Where a piece is and how it is turned at one moment.
struct ConfettiPose {
    QPointF position;
    double rotation = 0;    // radians, clockwise
    double widthScale = 1;  // the flip: the width is multiplied by this
};

inline constexpr double kConfettiSeconds = 2.8;
inline constexpr double kConfettiFadeFrom = 2.2;
inline constexpr double kConfettiDrag = 2.4;       // per second
inline constexpr double kConfettiGravity = 1300;   // pixels per second squared
inline constexpr double kConfettiBelowLimit = 40;  // pixels below the box still drawn
inline constexpr int kConfettiColorCount = 6;

// The pieces of one burst, drawing eight numbers per piece in a fixed order.
std::vector<ConfettiPiece> drawConfetti(ConfettiSize size, Random& random);

// The piece `seconds` after the burst, thrown from `origin` against linear
// drag under gravity; nothing before its delay has passed or once it has
// fallen more than the limit below `bottom`.
std::optional<ConfettiPose> confettiPose(const ConfettiPiece& piece, QPointF origin, double seconds,
                                         double bottom);

// Every piece's opacity `seconds` after the burst: whole, then fading out.
double confettiOpacity(double seconds);

}  // namespace tirvanel

/*
 * Models a burst as plain numbers. drawConfetti() rolls each piece's constants once, and
 * confettiPose() and confettiOpacity() turn them and a time into a place and a fade. No moment
 * depends on an earlier one, so skipped frames do not alter the motion.
 */
#include "confetti_physics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tirvanel {

ConfettiBurstShape confettiBurstShape(ConfettiSize size) {
    switch (size) {
        case ConfettiSize::small:
            return {40, 1.8, 700};
        case ConfettiSize::medium:
            return {80, 2.4, 900};
        case ConfettiSize::large:
            break;
    }
    return {150, 2.8, 1100};
}

std::vector<ConfettiPiece> drawConfetti(ConfettiSize size, Random& random) {
    constexpr double pi = std::numbers::pi;
    const ConfettiBurstShape shape = confettiBurstShape(size);
    std::vector<ConfettiPiece> pieces;
    pieces.reserve(static_cast<std::size_t>(shape.pieces));
    for (int i = 0; i < shape.pieces; ++i) {
        // Each field takes its own draw, in this order, so that a seed always
        // gives the same burst.
        ConfettiPiece piece;
        // Spread evenly to both sides of straight up: with a spread of 2.4, a draw of 0 leans 1.2
        // radians to the left.
        piece.direction = (uniformUnit(random) - 0.5) * shape.spread - pi / 2;
        // The factor runs from 0.55 to 1.15, so a medium burst throws at 495 to 1035 pixels per
        // second.
        piece.speed = shape.speed * (0.55 + 0.6 * uniformUnit(random));
        piece.spin = (uniformUnit(random) - 0.5) * 14;
        piece.phase = uniformUnit(random) * 2 * pi;
        piece.width = 6 + 6 * uniformUnit(random);
        piece.height = 9 + 9 * uniformUnit(random);
        // The truncated product picks 0, 1 or 2; the cap keeps the cast inside the enum should it
        // reach 3.
        piece.shape =
            static_cast<ConfettiShape>(std::min(2, static_cast<int>(uniformUnit(random) * 3)));
        piece.delay = uniformUnit(random) * 0.12;
        pieces.push_back(piece);
    }
    return pieces;
}

std::optional<ConfettiPose> confettiPose(const ConfettiPiece& piece, QPointF origin, double seconds,
                                         double bottom) {
    const double tau = seconds - piece.delay;
    if (tau <= 0) {
        return std::nullopt;
    }
    constexpr double k = kConfettiDrag;
    constexpr double terminal = kConfettiGravity / k;  // the fall speed the drag settles at
    // The integral of exp(-k * t) from 0 to tau. It levels off at 1 / k, so a throw at 900 pixels
    // per second carries at most 900 / 2.4 = 375 pixels, and later movement is the fall and the
    // sideways sway.
    const double reach = (1 - std::exp(-k * tau)) / k;
    const double x = origin.x() + std::cos(piece.direction) * piece.speed * reach +
                     14 * std::sin(5 * tau + piece.phase);
    const double y =
        origin.y() + terminal * tau + (std::sin(piece.direction) * piece.speed - terminal) * reach;
    if (y > bottom + kConfettiBelowLimit) {
        return std::nullopt;
    }
    return ConfettiPose{QPointF(x, y), piece.spin * tau,
                        std::max(0.2, std::abs(std::cos(9 * tau + piece.phase)))};
}

double confettiOpacity(double seconds) {
    if (seconds <= kConfettiFadeFrom) {
        return 1;
    }
    if (seconds >= kConfettiSeconds) {
        return 0;
    }
    // Linear over the last 0.6 seconds: at 2.5 it gives 0.3 / 0.6 = 0.5.
    return (kConfettiSeconds - seconds) / (kConfettiSeconds - kConfettiFadeFrom);
}

}  // namespace tirvanel

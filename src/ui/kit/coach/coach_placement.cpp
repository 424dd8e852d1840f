#include "ui/kit/coach/coach_placement.h"

namespace tirvanel {

namespace {

constexpr qreal kHoleMargin = 6;
// Between the card and the hole, and the least room a side must leave
// beyond the card.
constexpr qreal kGap = 12;
constexpr qreal kSideReserve = 24;
// A side with this much room takes the card whatever the other offers.
constexpr qreal kRoomy = 220;
// Below this a card is too cramped to read; it goes to the bottom instead.
constexpr qreal kSmallest = 140;
constexpr qreal kBottomMargin = 16;

CoachPlacement atBottom(const CoachSpace& space) {
    return {CoachPlacement::Anchor::bottom, space.height - space.bottomInset - kBottomMargin,
            space.height / 2};
}

CoachPlacement beside(const CoachSpace& space, const QRectF& hole) {
    const qreal above = hole.top() - space.topInset - kSideReserve;
    const qreal below = space.height - space.bottomInset - hole.bottom() - kSideReserve;
    if (below >= kRoomy || (above <= below && below > 0)) {
        return {CoachPlacement::Anchor::top, hole.bottom() + kGap, below};
    }
    if (above >= kRoomy || above > below) {
        return {CoachPlacement::Anchor::bottom, hole.top() - kGap, above};
    }
    return atBottom(space);
}

}  // namespace

CoachPlacement placeCoachCard(const CoachSpace& space) {
    const CoachPlacement placement =
        space.hole ? beside(space, *space.hole)
                   : CoachPlacement{CoachPlacement::Anchor::top, space.height / 3,
                                    space.height * 2 / 3 - space.bottomInset - kSideReserve};
    return placement.maxHeight < kSmallest ? atBottom(space) : placement;
}

std::optional<QRectF> coachHole(const QRectF& bounds, const QSizeF& overlay) {
    if (bounds.isEmpty() || !bounds.intersects(QRectF(QPointF(), overlay))) {
        return std::nullopt;
    }
    return bounds.adjusted(-kHoleMargin, -kHoleMargin, kHoleMargin, kHoleMargin);
}

}  // namespace tirvanel

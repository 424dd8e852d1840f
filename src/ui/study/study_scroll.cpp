/*
 * Finds the scroll position that reveals a part. The top is checked after the bottom, so it wins
 * when both cannot fit.
 */
#include "study_scroll.h"

#include <algorithm>

namespace tirvanel {

qreal StudyScroll::contentYShowing(qreal contentY, qreal viewHeight, qreal contentHeight, qreal top,
                                   qreal bottom) {
    qreal next = contentY;
    if (bottom > contentY + viewHeight) {
        next = bottom - viewHeight;
    }
    if (top < next) {
        next = top;
    }
    return std::clamp(next, 0.0, std::max(0.0, contentHeight - viewHeight));
}

}  // namespace tirvanel

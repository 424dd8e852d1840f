#include "ui/kit/coach/coach_progress.h"

#include <algorithm>

namespace tirvanel {

CoachProgress::CoachProgress(QObject* parent) : QObject(parent) {}

void CoachProgress::setCount(int count) {
    if (count == count_) {
        return;
    }
    count_ = count;
    // A shorter list of steps leaves the tour on its last one.
    index_ = std::min(index_, std::max(count_ - 1, 0));
    emit changed();
}

void CoachProgress::next() {
    if (ended_) {
        return;
    }
    if (last()) {
        end();
        return;
    }
    ++index_;
    emit changed();
    emit advanced();
}

void CoachProgress::skip() {
    if (!ended_) {
        end();
    }
}

void CoachProgress::end() {
    ended_ = true;
    emit changed();
    emit done();
}

}  // namespace tirvanel

/*
 * Turns a round's outcome into a timed list of sounds and plays it once. QML sets the inputs,
 * componentComplete() then calls start(), and start() gives each cue from cues() its own
 * single-shot timer. Inputs changed after that still emit inputsChanged() but no longer alter the
 * schedule.
 */
#include "results_timeline.h"

#include "app/app_context.h"
#include "app/feedback/feedback.h"

#include <QQmlEngine>
#include <QTimer>
#include <algorithm>

namespace tirvanel {

namespace {

constexpr int kStarStep = 280;

}  // namespace

std::vector<ResultsTimeline::Cue> ResultsTimeline::cues(int stars, bool unlocked, bool rankGained) {
    // Three stars chime at 310, 590 and 870 ms, then the fanfare comes at 1240, the unlock at 2140
    // and the new rank at 2740.
    const int s = std::clamp(stars, 0, 3);
    std::vector<Cue> cues;
    for (int i = 1; i <= s; ++i) {
        cues.push_back({i * kStarStep + 30, QStringLiteral("star%1").arg(i), false});
    }
    if (s >= 1) {
        cues.push_back({s * kStarStep + 400,
                        s == 3 ? QStringLiteral("fanfare") : QStringLiteral("complete"), true});
    }
    if (unlocked) {
        cues.push_back({s * kStarStep + 1300, QStringLiteral("unlock"), false});
    }
    if (rankGained) {
        cues.push_back({s * kStarStep + 1900, QStringLiteral("fanfare"), false});
    }
    return cues;
}

ResultsTimeline::ResultsTimeline(QObject* parent) : QObject(parent) {}

void ResultsTimeline::componentComplete() {
    // The inputs are read here because QML has assigned its initial values by now.
    if (QQmlEngine* engine = qmlEngine(this)) {
        start(AppContext::of(engine)->feedback());
    }
}

void ResultsTimeline::start(Feedback* feedback) {
    if (started_) {
        return;
    }
    started_ = true;
    feedback_ = feedback;
    for (const Cue& cue : cues(stars_, unlocked_, rankGained_)) {
        // Timers owned by this object die with it, and with the view.
        QTimer::singleShot(cue.at, this, [this, cue] {
            // The QPointer turns null if the Feedback object is destroyed while timers are
            // pending.
            if (feedback_ == nullptr) {
                return;
            }
            feedback_->play(cue.clip);
            if (cue.confetti && feedback_->celebrate()) {
                emit celebrate();
            }
        });
    }
}

void ResultsTimeline::setStars(int stars) {
    if (stars_ != stars) {
        stars_ = stars;
        emit inputsChanged();
    }
}

void ResultsTimeline::setUnlocked(bool unlocked) {
    if (unlocked_ != unlocked) {
        unlocked_ = unlocked;
        emit inputsChanged();
    }
}

void ResultsTimeline::setRankGained(bool gained) {
    if (rankGained_ != gained) {
        rankGained_ = gained;
        emit inputsChanged();
    }
}

}  // namespace tirvanel

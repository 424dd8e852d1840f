#include "app/state/total_points.h"

#include "app/app_context.h"
#include "app/state/progress_notifier.h"
#include "app/state/reading_progress_notifier.h"

#include <limits>

namespace tirvanel {

TotalPoints::TotalPoints(const ProgressNotifier* progress, const ReadingProgressNotifier* reading,
                         QObject* parent)
    : QObject(parent), progress_(progress), reading_(reading) {
    connect(progress_, &ProgressNotifier::changed, this, &TotalPoints::recompute);
    connect(reading_, &ReadingProgressNotifier::changed, this, &TotalPoints::recompute);
    recompute();
}

TotalPoints* TotalPoints::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->totalPoints();
}

void TotalPoints::recompute() {
    // Both parts are capped well below the int range, but a hand-edited
    // store must not wrap the total into a negative rank.
    const qint64 sum = qint64(progress_->passagePoints()) + reading_->value().points;
    const int total = static_cast<int>(std::min<qint64>(sum, std::numeric_limits<int>::max()));
    if (total != total_) {
        total_ = total;
        emit totalChanged();
    }
}

}  // namespace tirvanel

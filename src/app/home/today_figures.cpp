/*
 * Gathers the today card's and compact bar's figures from the application's state nodes into one
 * value. Attaching connects the nodes' change signals to a single recompute and runs it once. Each
 * recompute builds a complete new set of figures, compares it with the one held, and swaps it in
 * and signals only if they differ. Setting the home text id leads to the same recompute. Until an
 * application is attached, the figures keep their defaults.
 */
#include "app/home/today_figures.h"

#include "app/app_context.h"
#include "app/state/calendar_node.h"
#include "app/state/clock.h"
#include "app/state/new_texts_provider.h"
#include "app/state/progress_notifier.h"
#include "app/state/review_notifier.h"
#include "app/state/streak_node.h"
#include "app/state/strings_provider.h"
#include "app/state/texts_provider.h"
#include "app/state/total_points.h"
#include "core/calendar/gematria.h"
#include "core/calendar/rest_status.h"
#include "core/calendar/zmanim.h"
#include "core/game/today_figures_rules.h"

#include <QQmlEngine>

namespace tirvanel {

TodayFigures::TodayFigures(QObject* parent) : QObject(parent) {}

void TodayFigures::componentComplete() {
    // An object that was not created by a QML engine has none here, so it stays unattached until
    // attach() is called directly.
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(AppContext::of(engine));
    }
}

// Only the first non-null application is taken. Later calls return early, so no signal is
// connected twice.
void TodayFigures::attach(AppContext* app) {
    if (app_ != nullptr || app == nullptr) {
        return;
    }
    app_ = app;
    connect(app->strings(), &StringsProvider::changed, this, &TodayFigures::recompute);
    connect(app->calendar(), &CalendarNode::calendarChanged, this, &TodayFigures::recompute);
    connect(app->streak(), &StreakNode::streakChanged, this, &TodayFigures::recompute);
    connect(app->progress(), &ProgressNotifier::changed, this, &TodayFigures::recompute);
    connect(app->totalPoints(), &TotalPoints::totalChanged, this, &TodayFigures::recompute);
    connect(app->now(), &NowNotifier::nowChanged, this, &TodayFigures::recompute);
    connect(app->newTexts(), &NewTextsProvider::changed, this, &TodayFigures::recompute);
    connect(app->review(), &ReviewNotifier::changed, this, &TodayFigures::recompute);
    // The signals tell only of later changes, so the first figures have to be computed here.
    recompute();
}

void TodayFigures::setHomeTextId(const QString& id) {
    if (id == homeTextId_) {
        return;
    }
    // Before attach() the id is only stored, since recompute() returns early. The recompute in
    // attach() then uses it.
    homeTextId_ = id;
    emit homeTextIdChanged();
    recompute();
}

// Needs app_ to be set, which recompute() checks first.
TodayFigures::Figures TodayFigures::compute() const {
    const S& s = app_->strings()->s();
    const LearningCalendar& calendar = app_->calendar()->calendar();
    const QDateTime now = app_->now()->now();
    // The day comes from the learning calendar, not from the date part of `now`. The Hebrew date,
    // candle line and review all use this same day.
    const QDate today = calendar.streakDate(now);
    const Streak streak = app_->streak()->streak();
    const ProgressMap& results = app_->progress()->progress();
    const Catalogue& catalogue = app_->texts()->texts();
    const PassageTally tally = tallyPassages(catalogue, results);
    const RankStatus rank(app_->totalPoints()->total());

    Figures f;
    f.hebrewDate = formatJewishDateInHebrew(toJewishDate(today));
    // The tirvanel:: prefix is needed here and below, because the getters of the same name hide
    // the free functions inside the class.
    f.cityName = tirvanel::cityName(calendar.city(), s.lang());
    const RestStatus rest = restStatusAt(calendar.effectiveCity(), now);
    f.restNow = rest.shabbat || rest.yomTov;
    // Candle lighting is worked out only on the day it can be shown.
    std::optional<double> lighting;
    if (!f.restNow && today.dayOfWeek() == Qt::Friday) {
        lighting = Zmanim(calendar.effectiveCity(), today).candleLighting();
    }
    f.candleLine = tirvanel::candleLine(s, today, lighting, f.restNow);
    const Goal goal = goalOf(f.restNow, streak.doneToday);
    f.goalFill = goal.fill;
    f.goalIcon = goalIconName(goal.icon);
    f.goalLine = tirvanel::goalLine(s, f.restNow, streak.doneToday);
    f.goalTooltip = tirvanel::goalTooltip(s, f.restNow, streak.doneToday);
    f.streakDays = streak.days;
    // Each passage counts for three stars, so 12 passages give a total of 36.
    f.starsShown = outOf(tally.stars, tally.totalPassages * 3);
    f.points = rank.points();
    f.passagesCard = outOf(tally.withStar, tally.totalPassages);
    f.passagesBar = outOf(tally.catalogueWithStar, tally.totalPassages);
    f.rankId = rank.rank().id.toString();
    f.rankName = s.rankName(f.rankId);
    f.rankLine = tirvanel::rankLine(s, rank);
    f.rankProgress = rank.progress();
    const Catalogue& fresh = app_->newTexts()->texts();
    // front() needs a non-empty list. With no new text, both chip fields keep their empty
    // defaults.
    if (!fresh.empty()) {
        f.newChipTextId = fresh.front()->id;
        f.newChipText = s.newSichaChip(s.textShortName(fresh.front()->id, fresh.front()->work));
    }
    f.compactText = tirvanel::compactText(s, homeTextId_, catalogue, results);
    const DailyReview review = app_->review()->dailyReview(today);
    f.reviewDue = review.offered;
    f.reviewLine = review.offered > 0 ? s.reviewDue(review.offered) : QString();
    // A backlog alone is not enough: with 0 words offered, both the line and the welcome stay
    // empty.
    f.reviewWelcome = review.offered > 0 && review.backlog ? s.reviewWelcome() : QString();
    return f;
}

void TodayFigures::recompute() {
    if (app_ == nullptr) {
        return;
    }
    Figures next = compute();
    if (next == figures_) {
        return;
    }
    // Stored before the signal, so that handlers reading the getters see the new figures.
    figures_ = std::move(next);
    emit changed();
}

}  // namespace tirvanel

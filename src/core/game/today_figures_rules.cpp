/*
 * Turns passage results, rank, rest state and date into the figures and short texts of the home
 * screen. The functions keep no state: they work from their arguments and take their wording from
 * the S passed in. Where restNow is a parameter it is tested first, so rest overrides both the
 * day's goal and the candle-lighting time.
 */
#include "core/game/today_figures_rules.h"

#include "core/calendar/zmanim.h"

#include <algorithm>

namespace tirvanel {

namespace {

// Shared by the tally and the compact bar, so both count a text's finished passages by the same
// rule.
int passagesWithStar(const TextDoc& text, const ProgressMap& results) {
    return static_cast<int>(std::count_if(
        text.passages.begin(), text.passages.end(),
        [&](const Passage& passage) { return isPassageFinished(results, passage.id); }));
}

}  // namespace

PassageTally tallyPassages(const std::vector<const TextDoc*>& catalogue,
                           const ProgressMap& results) {
    PassageTally tally;
    // The pointers are dereferenced unchecked, so the catalogue must hold no null entry.
    for (const TextDoc* text : catalogue) {
        tally.totalPassages += static_cast<int>(text->passages.size());
        tally.catalogueWithStar += passagesWithStar(*text, results);
    }
    for (const auto& [id, progress] : results) {
        tally.stars += progress.stars;
        tally.withStar += progress.stars > 0 ? 1 : 0;
    }
    return tally;
}

QString outOf(int count, int total) {
    return QString::number(count) + u'/' + QString::number(total);
}

Goal goalOf(bool restNow, bool doneToday) {
    if (restNow) {
        return {0, GoalIcon::moon};
    }
    // A sliver of gold, so the empty ring still reads as a goal to fill.
    return doneToday ? Goal{1, GoalIcon::check} : Goal{0.06, GoalIcon::book};
}

QString goalIconName(GoalIcon icon) {
    switch (icon) {
        case GoalIcon::moon:
            return u"moon"_qs;
        case GoalIcon::check:
            return u"check"_qs;
        case GoalIcon::book:
            // Leaves the switch for the shared return below, so a value outside the enum also gets
            // a name.
            break;
    }
    return u"book"_qs;
}

QString goalLine(const S& s, bool restNow, bool doneToday) {
    if (restNow) {
        return {};
    }
    return doneToday ? s.goalDone() : s.goalToday();
}

QString goalTooltip(const S& s, bool restNow, bool doneToday) {
    // Rest is already handled here, hence the fixed false: goalLine would return an empty text for
    // it.
    return restNow ? s.goalRest() : goalLine(s, false, doneToday);
}

QString rankLine(const S& s, const RankStatus& rank) {
    if (rank.top()) {
        return s.rankTop();
    }
    // In range because the top rank has returned above: index() is at most 6 here, and kRanks ends
    // at 7.
    const Rank& next = kRanks[static_cast<std::size_t>(rank.index() + 1)];
    return s.rankToNext(rank.toNext(), next.id.toString());
}

QString candleLine(const S& s, QDate today, std::optional<double> candleLightingHours,
                   bool restNow) {
    if (restNow || today.dayOfWeek() != Qt::Friday) {
        return {};
    }
    const std::optional<QString> time = Zmanim::hms(candleLightingHours);
    if (!time) {
        return {};
    }
    // Cuts the last three characters, the seconds with their colon: "18:42:07" becomes "18:42".
    return s.candleLighting(time->chopped(3));
}

QString compactText(const S& s, const QString& homeTextId,
                    const std::vector<const TextDoc*>& catalogue, const ProgressMap& results) {
    const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const TextDoc* text) { return text->id == homeTextId; });
    // Without a catalogue entry there is no work to name and no passage list to count, so the
    // short name stands alone.
    if (found == catalogue.end()) {
        return s.textShortName(homeTextId, {});
    }
    const TextDoc& text = **found;
    return s.textShortName(text.id, text.work) + u"  ·  "_qs +
           outOf(passagesWithStar(text, results), static_cast<int>(text.passages.size()));
}

}  // namespace tirvanel

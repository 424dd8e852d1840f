#pragma once

#include "core/content/text_doc.h"
#include "core/game/passage_progress.h"
#include "core/game/ranks.h"
#include "core/strings/strings.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tirvanel {

// The passage results as the home screen's cards count them. The today card
// counts every stored result, passages since dropped from the catalogue
// included; the compact bar counts only the catalogue's passages.
struct PassageTally {
    int totalPassages = 0;      // passages of the catalogue texts
    int stars = 0;              // of every stored result
    int withStar = 0;           // stored results with at least one star
    int catalogueWithStar = 0;  // catalogue passages with at least one star

    bool operator==(const PassageTally&) const = default;
};

PassageTally tallyPassages(const std::vector<const TextDoc*>& catalogue,
                           const ProgressMap& results);

// "count/total", as the tiles show a figure out of its whole.
QString outOf(int count, int total);

// Today's goal of one passage: nothing is asked while Shabbos or Yom Tov is
// in force; otherwise it is either met or barely begun.
enum class GoalIcon { moon, check, book };

struct Goal {
    double fill = 0;
    GoalIcon icon = GoalIcon::book;

    bool operator==(const Goal&) const = default;
};

Goal goalOf(bool restNow, bool doneToday);
// The kit icon's name: "moon", "check" or "book".
QString goalIconName(GoalIcon icon);
// The today card's line under the rank; empty during rest, when it is hidden.
QString goalLine(const S& s, bool restNow, bool doneToday);
// The compact bar's ring tooltip; during rest it says why there is no goal.
QString goalTooltip(const S& s, bool restNow, bool doneToday);

// The end of the rank row: the top of the ladder, or what the next rank costs.
QString rankLine(const S& s, const RankStatus& rank);

// The candle-lighting chip of a Friday with a candle-lighting time, while no
// day of rest has begun yet; the time shows hours and minutes only. Empty
// when there is no chip.
QString candleLine(const S& s, QDate today, std::optional<double> candleLightingHours,
                   bool restNow);

// The compact bar's chip: the home text's short name and, when it is in the
// catalogue, its passages with a star out of all of them.
QString compactText(const S& s, const QString& homeTextId,
                    const std::vector<const TextDoc*>& catalogue, const ProgressMap& results);

}  // namespace tirvanel

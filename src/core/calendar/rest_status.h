#pragma once

#include "core/calendar/city.h"

#include <QDateTime>
#include <QString>

namespace tirvanel {

// Whether Shabbos or Yom Tov is in force at an instant. Both are decided
// independently, so a two-day Yom Tov or a Yom Tov followed by Shabbos has
// no gap.
struct RestStatus {
    bool shabbat = false;
    bool yomTov = false;

    // "RestStatus(shabbat: true, yomTov: false)"
    QString toString() const;
    bool operator==(const RestStatus&) const = default;
};

// A day of rest runs from candle lighting of its eve to nightfall of its last
// day, in the city's zone. Throws ZmanimStateError before initializeZmanim().
RestStatus restStatusAt(const City& city, const QDateTime& instant);

// The same answer from a whole Zmanim of the local day: the plain rule, kept
// to check and measure the fast path against.
RestStatus restStatusFromFullZmanim(const City& city, const QDateTime& instant);

}  // namespace tirvanel

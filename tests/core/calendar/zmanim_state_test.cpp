#include "core/calendar/city.h"
#include "core/calendar/rest_status.h"
#include "core/calendar/zmanim.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace tirvanel {
namespace {

// The flag is process-wide, so this binary holds only these tests, in order.
TEST(ZmanimState, RefusesBeforeInitializationThenWorks) {
    const City& brooklyn = cityOrBrooklyn(u"brooklyn");
    const QDateTime instant(QDate(2025, 6, 13), QTime(12, 0), Qt::UTC);
    try {
        Zmanim(brooklyn, QDate(2025, 6, 13));
        FAIL() << "built zmanim without the time-zone database";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Call initializeZmanim() before computing zmanim.");
    }
    EXPECT_THROW(restStatusAt(brooklyn, instant), ZmanimStateError);
    EXPECT_THROW(zoneOf(brooklyn), ZmanimStateError);

    initializeZmanim();
    initializeZmanim();  // a second call changes nothing
    EXPECT_EQ(zoneOf(brooklyn).id(), "America/New_York");
    EXPECT_EQ(Zmanim(brooklyn, QDate(2025, 6, 13)).utcOffsetHours(), -4);
    EXPECT_EQ(restStatusAt(brooklyn, instant), RestStatus{});
}

}  // namespace
}  // namespace tirvanel

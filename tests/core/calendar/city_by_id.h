#pragma once

#include "core/calendar/city.h"

#include <gtest/gtest.h>
#include <QString>

namespace tirvanel {

// A city of the table by id; a test that names one the table lacks fails,
// and goes on with Brooklyn.
inline const City& city(const char* id) {
    const City* found = findCity(QString::fromLatin1(id));
    EXPECT_NE(found, nullptr) << id;
    return found != nullptr ? *found : cityOrBrooklyn(u"brooklyn");
}

}  // namespace tirvanel

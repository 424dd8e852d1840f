#pragma once

#include <QString>

namespace tirvanel {

// A number in Hebrew letters, tens letter then units letter, without the
// geresh or gershayim marks (callers that want them add them): 1 "א", 21 "כא",
// 15 "טו", 16 "טז". Only 1 to 99 have letters here; 0, negative numbers and
// 100 or more are written in decimal digits ("0", "-3", "100").
QString hebrewNumeral(int n);

}  // namespace tirvanel

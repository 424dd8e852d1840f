#pragma once

#include "core/content/content_bundle.h"

#include <QString>
#include <vector>

namespace tirvanel::cli {

// Problems of a bundle that reads but can never show as meant (`check
// --lint`), one message per problem in bundle order, each naming its place,
// printed as "warning: <message>" lines: marks, overrides, sentences and
// phrases at positions their paragraph lacks; passages whose from/to names no
// paragraph, whose view cannot be built, or whose words have no gloss;
// duplicate passage ids; questions for a passage their text does not have.
std::vector<QString> lintBundle(const ContentBundle& bundle);

}  // namespace tirvanel::cli

#pragma once

#include "core/content/content_bundle.h"

#include <QString>
#include <vector>

namespace tirvanel::cli {

// Problems of a bundle that reads but will not work well (`check --lint`),
// one message per problem, printed as "warning: <message>" lines. No check is
// written yet: this is where they go.
std::vector<QString> lintBundle(const ContentBundle& bundle);

}  // namespace tirvanel::cli

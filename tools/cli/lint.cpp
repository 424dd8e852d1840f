#include "lint.h"

namespace tirvanel::cli {

std::vector<QString> lintBundle(const ContentBundle& /*bundle*/) {
    return {};
}

}  // namespace tirvanel::cli

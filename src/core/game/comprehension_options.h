#pragma once

#include "core/content/localized.h"
#include "core/content/text_doc.h"
#include "core/random.h"

#include <vector>

namespace tirvanel {

// The comprehension question's options in the order one round shows them:
// the stored options shuffled once; none when the passage has no question.
// Drawn right after the round's word questions, from the same generator.
std::vector<Localized> comprehensionOptions(const ComprehensionQuestion* question, Random& random);

// Whether a shown option is the right one: equal to the stored option at the
// stored right index (false when that index names no option).
bool isRightOption(const ComprehensionQuestion& question, const Localized& option);

}  // namespace tirvanel

#pragma once

#include "core/content/content_bundle.h"

#include <vector>

namespace tirvanel {

// The texts that are listed (those with at least one passage), in listing
// order: the pinned texts "tx_bereishis_5752", "tx_lech_lecha_5752" and
// "tx_vayeira_5751" first, in that order, then the others in bundle order.
// The pointers point into `bundle.texts` and live as long as the bundle.
std::vector<const TextDoc*> listedTexts(const ContentBundle& bundle);

}  // namespace tirvanel

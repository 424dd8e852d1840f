#pragma once

#include "core/content/content_bundle.h"
#include "core/content/localized.h"

#include <vector>

namespace tirvanel {

// The Yiddish meanings that can serve as wrong answers: the gloss of every
// Yiddish lexeme in bundle order, then of every draft entry of type "יידיש",
// texts in bundle order; each meaning once (first occurrence kept, equal when
// both texts are equal). Empty meanings stay: the question builder filters.
std::vector<Localized> glossPool(const ContentBundle& bundle);

}  // namespace tirvanel

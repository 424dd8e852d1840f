#pragma once

#include "core/content/content_bundle.h"

#include <functional>
#include <optional>
#include <string_view>

namespace tirvanel::detail {

// Reads a bundle one piece at a time: each top-level member, and each element
// of the large lists and maps, is parsed and turned into records before the
// next, in one arena that is reused. The parsed tree of a 20 MB bundle would
// take several times the file's size; this keeps only a piece of it at once.
//
// None when the document is not of the plain shape this reads (the whole
// document is then parsed at once, and it says what is wrong). Throws
// ContentError as the whole read would for a record that is not well formed
// (but the error may differ when the document also holds invalid JSON: the
// caller reads the whole document again to report).
//
// `done`, when given, hears of each part of `text` that has been read and will
// not be read again unless the whole read follows.
std::optional<ContentBundle> readBundleInSlices(
    std::string_view text, const std::function<void(std::string_view)>& done = {});

}  // namespace tirvanel::detail

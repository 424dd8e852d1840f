#pragma once

// Where the benchmarks find their bundles, and the reading of the synthetic
// large one that most of them run on.

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/content/content_error.h"

#include <QString>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace tirvanel::bench {

// The file named by the environment variable, else the one this build knows.
inline QString bundlePath(const char* variable, const char* builtIn) {
    const char* fromEnvironment = std::getenv(variable);
    return QString::fromLocal8Bit(fromEnvironment != nullptr ? fromEnvironment : builtIn);
}

// The large bundle; none, after saying why on stderr under the benchmark's
// name, when it does not read.
inline std::optional<ContentBundle> readLargeBundle(const char* benchmark) {
    try {
        return readBundleFile(bundlePath("TIRVANEL_LARGE_BUNDLE", TIRVANEL_LARGE_BUNDLE));
    } catch (const ContentError& error) {
        std::cerr << benchmark << ": the large bundle does not read: " << error.what() << "\n";
        return std::nullopt;
    }
}

}  // namespace tirvanel::bench

// Whatever text is stored under "passageCoverage", reading it gives a map (or
// the empty one) and never crashes; what is read is written back and reads
// again as the same map.
#include "core/game/passage_coverage.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString stored =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const tirvanel::LoadedByPassage<tirvanel::PassageCoverage> loaded =
        tirvanel::readCoverageMap(stored);
    const QString written = tirvanel::writeCoverageMap(loaded.value);
    const tirvanel::LoadedByPassage<tirvanel::PassageCoverage> again =
        tirvanel::readCoverageMap(written);
    if (!again.intact || again.value.size() != loaded.value.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < loaded.value.size(); ++i) {
        if (again.value.entryAt(i) != loaded.value.entryAt(i)) {
            std::abort();
        }
    }
    return 0;
}

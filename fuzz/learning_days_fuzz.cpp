// Any stored list of days (one entry per line of the input) gives a set of
// days, never a crash; and what the set writes reads back intact as the same
// set.

#include "core/calendar/learning_days.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto loaded = tirvanel::learningDaysFromStored(text.split(u'\n'));
    const auto again =
        tirvanel::learningDaysFromStored(tirvanel::learningDaysToStored(loaded.value));
    if (!again.intact || again.value != loaded.value) {
        std::abort();
    }
    return 0;
}

// Any stored text gives a reading progress record, never a crash; and what
// the record writes reads back intact as the same record.

#include "core/decoding/reading_progress.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto loaded = tirvanel::ReadingProgress::fromJson(text);
    const auto again = tirvanel::ReadingProgress::fromJson(loaded.value.toJson());
    if (!again.intact || !(again.value == loaded.value)) {
        std::abort();
    }
    return 0;
}

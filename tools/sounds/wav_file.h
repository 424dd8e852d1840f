#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tirvanel::sounds {

// Writes 16-bit PCM mono at `sampleRate` as a canonical 44-byte-header WAV
// file; false when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace tirvanel::sounds

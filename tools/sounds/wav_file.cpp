/*
 * Builds the whole file in memory, header first and then the samples, and writes it in one go,
 * replacing an existing file. The put helpers append byte by byte, so the order of the calls is
 * the layout of the file.
 */
#include "wav_file.h"

#include <fstream>

namespace tirvanel::sounds {

namespace {

// WAV is little-endian whatever the machine.
void put32(std::string& out, std::uint32_t value) {
    // Lowest byte first: 44100 goes out as 44 AC 00 00 in hex.
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void put16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: the 44 header bytes less the 8 already written, plus the
    // samples.
    put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, kChannels);
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * kBlockAlign);
    put16(out, kBlockAlign);
    put16(out, kBits);
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t sample : samples) {
        put16(out, static_cast<std::uint16_t>(sample));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open leaves the stream in a failed state and the write does nothing, so this one
    // test covers both.
    return static_cast<bool>(file);
}

}  // namespace tirvanel::sounds

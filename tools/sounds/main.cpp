// tirvanel-sounds OUT_DIR: composes every sound clip of the application and
// writes it to OUT_DIR/{name}.wav, printing each clip's length and peak.
// The output depends on nothing but this program, so the shipped clips can
// be checked against a fresh run.

#include "app/sound/sfx.h"
#include "clips.h"
#include "synth.h"
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    using namespace tirvanel;
    if (argc != 2) {
        std::fprintf(stderr, "usage: tirvanel-sounds OUT_DIR\n");
        return 64;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "error: cannot create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }

    std::printf("%-10s %8s %10s\n", "clip", "ms", "peak dBFS");
    for (Sfx clip : sfx::kAll) {
        const std::string name(sfx::name(clip));
        const auto samples = sounds::compose(clip);
        const std::filesystem::path path = folder / (name + ".wav");
        if (!sounds::writeWav(path.string(), samples, sounds::kSampleRate)) {
            std::fprintf(stderr, "error: cannot write %s\n", path.c_str());
            return 1;
        }
        int peak = 0;
        for (std::int16_t s : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        const double ms = 1000.0 * static_cast<double>(samples.size()) / sounds::kSampleRate;
        const double dbfs = peak > 0 ? 20.0 * std::log10(peak / 32768.0) : -INFINITY;
        std::printf("%-10s %8.0f %10.1f\n", name.c_str(), ms, dbfs);
    }
    return 0;
}

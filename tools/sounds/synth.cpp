/*
 * Renders notes and noise bursts into a buffer of doubles and turns the result into 16-bit
 * samples. Each add sums into the shared buffer, so sounds may overlap and exceed full range on
 * the way; finish then measures the loudest sample and scales everything by it. The pitch,
 * envelope and decay calculations go through the sine and exponential defined here.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tirvanel::sounds {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kLn10 = 2.30258509299404568402;
// Partials above this are left out rather than folded back as aliases.
constexpr double kHighestFrequency = 0.45 * kSampleRate;

// 0 → 1 along half a cosine over `span` seconds.
double raisedCosine(double t, double span) {
    if (t <= 0.0) {
        return 0.0;
    }
    if (t >= span) {
        return 1.0;
    }
    // The quarter-cycle offset turns the sine into a cosine, so halfway through the span gives
    // 0.5. The two early returns also cover a span of zero, which therefore never reaches the
    // division.
    return 0.5 - 0.5 * sineOfCycles(0.25 + 0.5 * t / span);
}

int sampleAt(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

}  // namespace

double sineOfCycles(double cycles) {
    // For example, 0.7 cycles becomes -0.3 and then folds to -0.2, which has the same sine.
    double t = cycles - std::floor(cycles);  // [0, 1)
    if (t >= 0.5) {
        t -= 1.0;  // [-0.5, 0.5)
    }
    // Fold onto [-1/4, 1/4] where the series converges fast.
    if (t > 0.25) {
        t = 0.5 - t;
    } else if (t < -0.25) {
        t = -0.5 - t;
    }
    const double x = 2.0 * kPi * t;
    const double x2 = x * x;
    // Taylor series to x^17: the error is below 1e-13 on [-π/2, π/2].
    double sum = 1.0;
    // Evaluated from the innermost term outwards; each pass supplies one factor of the factorial
    // and flips the sign.
    for (int n = 17; n >= 3; n -= 2) {
        sum = 1.0 - x2 / (n * (n - 1)) * sum;
    }
    return x * sum;
}

double exponential(double x) {
    // e^x = 2^k · e^r with |r| ≤ ln2/2; ldexp is exact.
    const double k = std::floor(x / kLn2 + 0.5);
    const double r = x - k * kLn2;
    double sum = 1.0;
    for (int n = 16; n >= 1; --n) {
        sum = 1.0 + r / n * sum;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double interval(double semitones) {
    return exponential(semitones / 12.0 * kLn2);
}

double amplitudeOf(double decibels) {
    return exponential(decibels / 20.0 * kLn10);
}

Mix::Mix(double seconds) : samples_(static_cast<std::size_t>(sampleAt(seconds)), 0.0) {}

void Mix::add(const Note& note) {
    const int first = sampleAt(note.start);
    const int count = sampleAt(note.length);
    std::vector<double> phases(note.partials.size(), 0.0);
    // A note that runs past the end of the clip is cut there, before its own release has finished.
    for (int i = 0; i < count && first + i < static_cast<int>(samples_.size()); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double semitones = 0.0;
        if (note.glideTime > 0.0) {
            semitones += note.glide * std::min(1.0, t / note.glideTime);
        }
        if (note.vibratoDepth > 0.0) {
            const double fadeIn = raisedCosine(t - note.vibratoDelay, 0.1);
            semitones += note.vibratoDepth * fadeIn * sineOfCycles(note.vibratoRate * t);
        }
        const double frequency = note.frequency * interval(semitones);
        double envelope =
            note.level * raisedCosine(t, note.attack) * raisedCosine(note.length - t, note.release);
        if (note.tremoloDepth > 0.0) {
            // The factor swings between 1 - tremoloDepth and 1, so a depth of 0.25 never takes the
            // level below 0.75.
            envelope *= 1.0 - note.tremoloDepth * (0.5 - 0.5 * sineOfCycles(note.tremoloRate * t));
        }
        double value = 0.0;
        for (std::size_t p = 0; p < note.partials.size(); ++p) {
            const Partial& partial = note.partials[p];
            const double f = frequency * partial.ratio;
            if (f >= kHighestFrequency) {
                continue;
            }
            value += partial.level * exponential(-t / partial.decay) * sineOfCycles(phases[p]);
            // The phase is accumulated rather than computed as f times t, so a glide or vibrato
            // bends the pitch without a jump in the wave. Dropping whole cycles keeps the number
            // small and its precision steady.
            phases[p] += f / kSampleRate;
            phases[p] -= std::floor(phases[p]);
        }
        samples_[static_cast<std::size_t>(first + i)] += envelope * value;
    }
}

void Mix::add(const Noise& noise) {
    const int first = sampleAt(noise.start);
    const int count = sampleAt(noise.length);
    // The seed must not be zero: xorshift maps zero to itself, and the noise would be a constant.
    std::uint32_t state = noise.seed;
    // Two one-pole stages: a gentler slope than one.
    double stage1 = 0.0;
    double stage2 = 0.0;
    for (int i = 0; i < count && first + i < static_cast<int>(samples_.size()); ++i) {
        // xorshift32: the same sequence on every machine.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
        stage1 += noise.lowpass * (white - stage1);
        stage2 += noise.lowpass * (stage1 - stage2);
        const double value = noise.highpass ? white - stage2 : stage2;
        const double t = static_cast<double>(i) / kSampleRate;
        // Each fade takes half the burst, so it swells to full level at the middle and has no flat
        // part.
        const double span = noise.length / 2.0;
        const double envelope = raisedCosine(t, span) * raisedCosine(noise.length - t, span);
        samples_[static_cast<std::size_t>(first + i)] += noise.level * envelope * value;
    }
}

std::vector<std::int16_t> Mix::finish(double peakDecibels, double fadeSeconds) const {
    double peak = 0.0;
    for (double s : samples_) {
        peak = std::max(peak, std::abs(s));
    }
    // A silent or empty clip gets scale 0, which avoids dividing by zero. A peak of -6 dB puts the
    // loudest sample near 16422; peakDecibels must not exceed 0, or samples would no longer fit 16
    // bits. The peak is taken before the fade, so a loudest sample inside the fade ends up lower.
    const double scale = peak > 0.0 ? amplitudeOf(peakDecibels) * 32767.0 / peak : 0.0;
    const double length = static_cast<double>(samples_.size()) / kSampleRate;
    std::vector<std::int16_t> out;
    out.reserve(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double fade = raisedCosine(length - t, fadeSeconds);
        out.push_back(static_cast<std::int16_t>(std::lround(samples_[i] * scale * fade)));
    }
    return out;
}

}  // namespace tirvanel::sounds

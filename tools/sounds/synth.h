#pragma once

#include <cstdint>
#include <vector>

namespace tirvanel::sounds {

inline constexpr int kSampleRate = 44100;

// Sine and exponential from basic arithmetic alone: the standard library's
// may differ in the last bit between machines, and the clips must come out
// byte for byte the same everywhere.
double sineOfCycles(double cycles);  // sin(2π·cycles)
double exponential(double x);        // e^x
// The frequency ratio of `semitones` steps of the equal-tempered scale.
double interval(double semitones);
// 10^(dB/20).
double amplitudeOf(double decibels);

// One partial of a voice: its frequency as a multiple of the note's, its
// level, and how fast it dies away (the time to fall to 1/e, in seconds).
struct Partial {
    double ratio = 1.0;
    double level = 1.0;
    double decay = 1.0;
};

struct Note {
    double start = 0.0;   // seconds into the clip
    double length = 0.2;  // seconds, the release included
    double frequency = 440.0;
    double level = 1.0;
    std::vector<Partial> partials;
    double attack = 0.003;      // raised-cosine fade-in, seconds
    double release = 0.03;      // raised-cosine fade-out at the end, seconds
    double glide = 0.0;         // semitones the pitch moves over `glideTime`
    double glideTime = 0.0;     // seconds
    double vibratoDepth = 0.0;  // semitones
    double vibratoRate = 0.0;   // Hz
    double vibratoDelay = 0.0;  // seconds before the vibrato fades in
    double tremoloDepth = 0.0;  // 0..1 of the level
    double tremoloRate = 0.0;   // Hz
};

// A short burst of filtered noise, for clicks and the body of a tap.
struct Noise {
    double start = 0.0;
    double length = 0.005;
    double level = 0.2;
    double lowpass = 0.3;   // smoothing factor of each stage, 0..1 (1 = none)
    bool highpass = false;  // keep what the smoothing removes instead
    std::uint32_t seed = 1;
};

// A clip being built: notes and noise are mixed into it, then it is scaled
// to its peak level and faded out at the very end.
class Mix {
public:
    explicit Mix(double seconds);

    void add(const Note& note);
    void add(const Noise& noise);
    // Scales the clip so that its loudest sample sits at `peakDecibels` and
    // fades out the last `fadeSeconds`, so no clip ends on a step.
    std::vector<std::int16_t> finish(double peakDecibels, double fadeSeconds = 0.012) const;

private:
    std::vector<double> samples_;
};

}  // namespace tirvanel::sounds

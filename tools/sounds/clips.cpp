#include "clips.h"

#include "synth.h"

#include <utility>

namespace tirvanel::sounds {

namespace {

constexpr double kC5 = 523.2511306011972;

// The pitch `semitones` above C5.
double pitch(double semitones) {
    return kC5 * interval(semitones);
}

// Struck bar: a strong fundamental and two quickly fading overtones at the
// ratios of a tuned marimba bar.
std::vector<Partial> marimba(double decay) {
    return {{1.0, 1.0, decay}, {3.93, 0.22, decay * 0.25}, {9.2, 0.05, decay * 0.1}};
}

// Small bell or glockenspiel: inharmonic partials that ring a little.
std::vector<Partial> bell(double decay) {
    return {{1.0, 1.0, decay},
            {2.76, 0.32, decay * 0.5},
            {5.40, 0.12, decay * 0.25},
            {8.93, 0.05, decay * 0.15}};
}

// A soft horn-like tone: harmonics falling off gently, slow to fade.
std::vector<Partial> horn(double decay) {
    return {{1.0, 1.0, decay},
            {2.0, 0.45, decay * 0.8},
            {3.0, 0.22, decay * 0.6},
            {4.0, 0.10, decay * 0.5},
            {5.0, 0.05, decay * 0.4}};
}

Note struck(double start, double frequency, double length, std::vector<Partial> partials,
            double level = 1.0) {
    Note note;
    note.start = start;
    note.frequency = frequency;
    note.length = length;
    note.partials = std::move(partials);
    note.level = level;
    note.attack = 0.002;
    note.release = 0.04;
    return note;
}

// A short wooden knock with a little breath of noise.
std::vector<std::int16_t> tap() {
    Mix mix(0.05);
    Note knock = struck(0.0, 880.0, 0.05, {{1.0, 1.0, 0.010}, {2.32, 0.25, 0.005}});
    knock.attack = 0.0015;
    knock.release = 0.015;
    knock.glide = -2.0;
    knock.glideTime = 0.02;
    mix.add(knock);
    mix.add(Noise{.start = 0.0, .length = 0.006, .level = 0.3, .lowpass = 0.2, .seed = 7});
    return mix.finish(-3.0, 0.008);
}

// Step `step` (1..11) of a C major scale from C5, on a marimba.
std::vector<std::int16_t> streak(int step) {
    static constexpr double kScale[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17};
    Mix mix(0.22);
    mix.add(struck(0.0, pitch(kScale[step - 1]), 0.22, marimba(0.09)));
    return mix.finish(-4.0);
}

// A quick pentatonic run to the top, its last note left ringing.
std::vector<std::int16_t> perfect() {
    static constexpr double kRun[] = {12, 14, 16, 19, 21, 24};
    Mix mix(0.8);
    for (int i = 0; i < 6; ++i) {
        const bool last = i == 5;
        const double start = 0.04 * i;
        mix.add(struck(start, pitch(kRun[i]), last ? 0.8 - start : 0.16,
                       last ? bell(0.35) : marimba(0.07), last ? 1.0 : 0.7));
    }
    return mix.finish(-3.5);
}

// A rising swoop that lands on a high bell.
std::vector<std::int16_t> combo() {
    Mix mix(0.5);
    Note swoop = struck(0.0, 500.0, 0.12, {{1.0, 1.0, 1.0}, {2.0, 0.3, 1.0}}, 0.45);
    swoop.attack = 0.01;
    swoop.release = 0.05;
    swoop.glide = 12.0;
    swoop.glideTime = 0.1;
    mix.add(swoop);
    mix.add(struck(0.09, pitch(23), 0.41, bell(0.22)));
    return mix.finish(-4.0);
}

// A low, soft, slightly falling buzz: odd harmonics and a detuned twin for
// the roughness, a slow attack so it never barks.
std::vector<std::int16_t> wrong() {
    Mix mix(0.34);
    for (double detune : {0.0, 0.3}) {
        Note buzz = struck(0.0, 146.83 * interval(detune), 0.34,
                           {{1.0, 1.0, 0.5}, {3.0, 0.33, 0.4}, {5.0, 0.14, 0.3}, {7.0, 0.06, 0.2}},
                           detune == 0.0 ? 1.0 : 0.6);
        buzz.attack = 0.015;
        buzz.release = 0.09;
        buzz.glide = -2.0;
        buzz.glideTime = 0.3;
        mix.add(buzz);
    }
    return mix.finish(-9.0);
}

// Two bright notes a fifth apart, each doubled a few hertz off and trembling
// lightly, so they shimmer.
std::vector<std::int16_t> insight() {
    Mix mix(0.7);
    int at = 0;
    for (double semitones : {16.0, 23.0}) {
        const double start = 0.09 * at++;
        for (double offset : {-3.0, 3.0}) {
            Note note = struck(start, pitch(semitones) + offset, 0.7 - start,
                               {{1.0, 1.0, 0.3}, {2.0, 0.2, 0.15}, {3.0, 0.08, 0.08}}, 0.5);
            note.tremoloDepth = 0.25;
            note.tremoloRate = 11.0;
            mix.add(note);
        }
    }
    return mix.finish(-5.0);
}

// A chime on E6, G6 or C7: the stars climb a major triad.
std::vector<std::int16_t> star(int position) {
    static constexpr double kTriad[] = {16, 19, 24};
    Mix mix(0.45);
    mix.add(struck(0.0, pitch(kTriad[position - 1]), 0.45, bell(0.3)));
    return mix.finish(-4.0);
}

// A rising fourth that settles on a major third: done, and well done.
std::vector<std::int16_t> complete() {
    Mix mix(0.8);
    mix.add(struck(0.0, pitch(7), 0.3, marimba(0.15)));
    mix.add(struck(0.12, pitch(12), 0.68, bell(0.4), 0.8));
    mix.add(struck(0.12, pitch(16), 0.68, bell(0.4), 0.6));
    return mix.finish(-4.0);
}

// C, E, G climbing to a held C major chord with the top C on a horn.
std::vector<std::int16_t> fanfare() {
    Mix mix(1.2);
    const double arpeggio[] = {0, 4, 7};
    for (int i = 0; i < 3; ++i) {
        Note note = struck(0.11 * i, pitch(arpeggio[i]), 0.3, horn(0.25), 0.7);
        note.attack = 0.008;
        mix.add(note);
    }
    for (double semitones : {0.0, 4.0, 7.0, 12.0}) {
        const bool top = semitones == 12.0;
        Note note = struck(0.33, pitch(semitones), 0.87, horn(top ? 1.2 : 0.8), top ? 0.8 : 0.4);
        note.attack = 0.012;
        note.release = 0.25;
        if (top) {
            note.vibratoDepth = 0.12;
            note.vibratoRate = 5.5;
            note.vibratoDelay = 0.15;
        }
        mix.add(note);
    }
    return mix.finish(-3.0);
}

// A latch clicking open, then a bright chime.
std::vector<std::int16_t> unlock() {
    Mix mix(0.55);
    Note latch = struck(0.0, 2400.0, 0.012, {{1.0, 1.0, 0.003}, {1.5, 0.4, 0.002}}, 0.6);
    latch.attack = 0.0008;
    latch.release = 0.004;
    mix.add(latch);
    mix.add(Noise{
        .start = 0.0, .length = 0.004, .level = 0.3, .lowpass = 0.5, .highpass = true, .seed = 11});
    latch.start = 0.028;
    latch.frequency = 1800.0;
    mix.add(latch);
    mix.add(struck(0.06, pitch(14), 0.49, bell(0.25)));
    mix.add(struck(0.06, pitch(21), 0.49, bell(0.15), 0.35));
    return mix.finish(-5.0);
}

}  // namespace

std::vector<std::int16_t> compose(Sfx clip) {
    switch (clip) {
        case Sfx::tap:
            return tap();
        case Sfx::streak1:
        case Sfx::streak2:
        case Sfx::streak3:
        case Sfx::streak4:
        case Sfx::streak5:
        case Sfx::streak6:
        case Sfx::streak7:
        case Sfx::streak8:
        case Sfx::streak9:
        case Sfx::streak10:
        case Sfx::streak11:
            return streak(static_cast<int>(clip) - static_cast<int>(Sfx::streak1) + 1);
        case Sfx::perfect:
            return perfect();
        case Sfx::combo:
            return combo();
        case Sfx::wrong:
            return wrong();
        case Sfx::insight:
            return insight();
        case Sfx::star1:
        case Sfx::star2:
        case Sfx::star3:
            return star(static_cast<int>(clip) - static_cast<int>(Sfx::star1) + 1);
        case Sfx::complete:
            return complete();
        case Sfx::fanfare:
            return fanfare();
        case Sfx::unlock:
            return unlock();
    }
    return {};
}

}  // namespace tirvanel::sounds

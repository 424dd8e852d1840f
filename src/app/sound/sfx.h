#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tirvanel {

// The closed set of sound clips. Each has the asset "sounds/{name}.wav".
// The header needs the standard library only: the clip generator shares it.
enum class Sfx {
    tap,
    streak1,
    streak2,
    streak3,
    streak4,
    streak5,
    streak6,
    streak7,
    streak8,
    streak9,
    streak10,
    streak11,
    perfect,
    combo,
    wrong,
    insight,
    star1,
    star2,
    star3,
    complete,
    fanfare,
    unlock,
};

namespace sfx {

inline constexpr int kStreakSteps = 11;
inline constexpr int kStars = 3;

inline constexpr std::array kAll{
    Sfx::tap,     Sfx::streak1,  Sfx::streak2, Sfx::streak3, Sfx::streak4,  Sfx::streak5,
    Sfx::streak6, Sfx::streak7,  Sfx::streak8, Sfx::streak9, Sfx::streak10, Sfx::streak11,
    Sfx::perfect, Sfx::combo,    Sfx::wrong,   Sfx::insight, Sfx::star1,    Sfx::star2,
    Sfx::star3,   Sfx::complete, Sfx::fanfare, Sfx::unlock,
};

// The clip's file name without its extension.
std::string_view name(Sfx clip);
std::optional<Sfx> fromName(std::string_view name);

// The clip for a right answer: `perfect` when it completes a perfect round,
// otherwise the step of the scale the run has reached (1..11, then it stays
// on the top step).
Sfx correctFor(int run, bool perfect);

// The chime of the star at `position`, clamped to 1..3.
Sfx star(int position);

// The playback volume: the tap is heard often and stays in the background.
double volume(Sfx clip);

}  // namespace sfx
}  // namespace tirvanel

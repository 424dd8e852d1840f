/*
 * Maps clips to their names and back, and picks a clip from a run length or a star position. The
 * picks do arithmetic on the enum's values, so streak1 to streak11 and star1 to star3 must each
 * stay adjacent and in order.
 */
#include "app/sound/sfx.h"

#include <algorithm>

namespace tirvanel::sfx {

std::string_view name(Sfx clip) {
    switch (clip) {
        case Sfx::tap:
            return "tap";
        case Sfx::streak1:
            return "streak1";
        case Sfx::streak2:
            return "streak2";
        case Sfx::streak3:
            return "streak3";
        case Sfx::streak4:
            return "streak4";
        case Sfx::streak5:
            return "streak5";
        case Sfx::streak6:
            return "streak6";
        case Sfx::streak7:
            return "streak7";
        case Sfx::streak8:
            return "streak8";
        case Sfx::streak9:
            return "streak9";
        case Sfx::streak10:
            return "streak10";
        case Sfx::streak11:
            return "streak11";
        case Sfx::perfect:
            return "perfect";
        case Sfx::combo:
            return "combo";
        case Sfx::wrong:
            return "wrong";
        case Sfx::insight:
            return "insight";
        case Sfx::star1:
            return "star1";
        case Sfx::star2:
            return "star2";
        case Sfx::star3:
            return "star3";
        case Sfx::complete:
            return "complete";
        case Sfx::fanfare:
            return "fanfare";
        case Sfx::unlock:
            return "unlock";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new clip lacks a case.
    return {};
}

// Searches kAll using name(), so a clip missing from kAll is never found. Case matters, and
// unknown or empty text gives nullopt.
std::optional<Sfx> fromName(std::string_view text) {
    const auto* found =
        std::find_if(kAll.begin(), kAll.end(), [text](Sfx clip) { return name(clip) == text; });
    if (found == kAll.end()) {
        return std::nullopt;
    }
    return *found;
}

Sfx correctFor(int run, bool perfect) {
    if (perfect) {
        return Sfx::perfect;
    }
    // A run of 0 is raised to 1 and gives streak1, 5 gives streak5, and 20 is cut to 11 and gives
    // streak11.
    const int step = std::clamp(run, 1, kStreakSteps);
    return static_cast<Sfx>(static_cast<int>(Sfx::streak1) + step - 1);
}

Sfx star(int position) {
    const int n = std::clamp(position, 1, kStars);
    // star1 has the value 16, so position 2 gives 16 + 2 - 1 = 17, which is star2.
    return static_cast<Sfx>(static_cast<int>(Sfx::star1) + n - 1);
}

double volume(Sfx clip) {
    return clip == Sfx::tap ? 0.4 : 0.8;
}

}  // namespace tirvanel::sfx

#pragma once

#include "stored_state.h"

#include <QString>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

namespace tirvanel::test {

// Kills the real app with SIGKILL at random moments of rounds of the passage
// game, all on one profile, and starts it again after each kill: it must
// start, every stored value must read back (nothing kept aside as unreadable,
// every value whole for its reader), and no passage's best result, no total
// of points, no asked word, learning day or known text may be lost. What the
// app showed in `prefs` at least kSettledMs before a kill counts as stored.
struct KillRunOptions {
    int kills = 200;
    std::uint64_t seed = 0;
    QString binary;               // the app; empty: the dev build's
    QString profile;              // the profile folder; empty: a temporary one, kept on a failure
    std::ostream* log = nullptr;  // one line per kill when set
    // Each moment in turn (mid-answer, at the results, during the
    // celebration, after any command, at start-up) rather than by chance.
    bool everyMoment = false;
};

struct KillRunReport {
    int survived = 0;                    // kills after which the app started and all read back
    int rounds = 0;                      // rounds played to their results
    std::map<std::string, int> moments;  // kills by the moment they hit
    qint64 slowestStartMs = 0;
    qint64 elapsedMs = 0;
    int mostLeftFiles = 0;                // files beside tirvanel.ini after a kill, at most
    std::map<std::string, int> warnings;  // standard error lines, by text
    StoredState last;                     // as read at the last start
    std::string failure;                  // empty when every kill was survived
    QString profile;                      // the profile folder
};

inline constexpr qint64 kSettledMs = 1000;

KillRunReport runKills(const KillRunOptions& options);

// The report in a few lines.
std::string describe(const KillRunOptions& options, const KillRunReport& report);

}  // namespace tirvanel::test

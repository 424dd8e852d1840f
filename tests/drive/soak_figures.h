#pragma once

#include <QString>
#include <vector>

namespace tirvanel::test {

// The resident memory of a process (VmRSS of /proc/PID/status) in KiB; -1
// when it cannot be read.
qint64 residentKiB(qint64 pid);

// The least-squares slope of y over x (0 for fewer than two points).
double slope(const std::vector<double>& x, const std::vector<double>& y);

// Stores `count` tester events in the INI file at `iniPath` the way the log
// stores them (one compact JSON object per entry, a JSON array of strings as
// the value of "betaEvents"), each of the size of the game's "answer" event,
// so that the stored log keeps its size once the app's own events replace
// them.
void prefillTesterLog(const QString& iniPath, int count);

}  // namespace tirvanel::test

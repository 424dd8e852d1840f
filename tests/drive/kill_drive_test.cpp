// The real app killed with SIGKILL at random moments of the passage game
// (mid-answer, at the results, during the celebration, at start-up, after
// any command) on one profile, and started again after each kill: it always
// starts, every stored value reads back, and nothing stored is lost or
// lowered. A handful of kills here; scripts/kill-run.sh runs the same driver
// for 200. The seed is printed (TIRVANEL_KILL_SEED=N repeats a run).
#include "kill_run.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace tirvanel::test {
namespace {

constexpr int kKills = 5;

std::uint64_t seedOfRun() {
    if (const char* given = std::getenv("TIRVANEL_KILL_SEED"); given != nullptr && *given) {
        return std::stoull(given);
    }
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

TEST(KillDriveTest, EveryKillLeavesAnAppThatStartsWithAllItsValues) {
    KillRunOptions options;
    options.kills = kKills;
    options.seed = seedOfRun();
    options.log = &std::cout;
    options.everyMoment = true;  // each moment once
    SCOPED_TRACE("seed " + std::to_string(options.seed) +
                 " (TIRVANEL_KILL_SEED=" + std::to_string(options.seed) + " repeats the run)");
    std::cout << "[          ] seed " << options.seed << std::endl;
    const KillRunReport report = runKills(options);
    std::cout << describe(options, report);
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.survived, kKills);
    EXPECT_TRUE(report.warnings.empty()) << "the app wrote on standard error";
    RecordProperty("seed", std::to_string(options.seed));
    RecordProperty("kills", report.survived);
}

}  // namespace
}  // namespace tirvanel::test

// tirvanel-kill-run [KILLS] [SEED]: the kill run of kill_drive_test.cpp at
// length (default 200 kills, a random seed), for scripts/kill-run.sh. Prints
// one line per kill and the figures; exits 1 on a failure, 64 on bad usage.
#include "kill_run.h"

#include <QCoreApplication>
#include <QStringList>
#include <iostream>
#include <random>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // QProcess wants one for its notifiers
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    tirvanel::test::KillRunOptions options;
    std::random_device device;
    options.seed = (static_cast<std::uint64_t>(device()) << 32) | device();
    bool ok = arguments.size() <= 3;
    if (ok && !arguments.isEmpty()) {
        options.kills = arguments[0].toInt(&ok);
        ok = ok && options.kills >= 1;
    }
    if (ok && arguments.size() >= 2) {
        options.seed = arguments[1].toULongLong(&ok);
    }
    if (ok && arguments.size() >= 3) {
        options.profile = arguments[2];
    }
    if (!ok) {
        std::cerr << "usage: tirvanel-kill-run [KILLS] [SEED] [PROFILE_DIR]\n";
        return 64;
    }
    std::cout << "seed " << options.seed << ", " << options.kills << " kills" << std::endl;
    options.log = &std::cout;
    const tirvanel::test::KillRunReport report = tirvanel::test::runKills(options);
    std::cout << tirvanel::test::describe(options, report);
    return report.failure.empty() ? 0 : 1;
}

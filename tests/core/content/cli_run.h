#pragma once

// Runs the built tirvanel-cli (its path comes from the build) and collects
// what it printed.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tirvanel::test {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline CliRun runCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(TIRVANEL_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << "tirvanel-cli did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A failure: the exit code, nothing on stdout, and exactly one stderr line.
inline void expectFailure(const CliRun& run, int exitCode) {
    EXPECT_EQ(run.exitCode, exitCode);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.endsWith('\n')) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

}  // namespace tirvanel::test

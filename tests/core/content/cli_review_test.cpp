// The review command of tirvanel-cli: one card's FSRS-6 schedule, a JSON
// line per answer that counts, and its usage errors.

#include "cli_run.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>

namespace {

using tirvanel::test::CliRun;
using tirvanel::test::expectFailure;
using tirvanel::test::runCli;

struct Line {
    const char* day;
    int grade;
    double stability;
    double difficulty;
    int interval;
    const char* due;
};

// Good on 1 June: S0 = w2, D0(3) = 7.4133 - e^1.6668 = 2.118104, intervals
// in order 1, 2, 3, 8, so 3 days. Good on 4 June: R = 0.880948, S 13.826904,
// D 2.111214, 14 days. Again later on 4 June: nothing. Again on 7 June,
// three days on: R = (1 + 0.980346 * 3 / 13.826904)^-0.1542 = 0.970700,
// lapse 1.4835 * 2.111214^-0.0614 * (14.826904^0.2629 - 1) * e^(1.6483 *
// 0.029300) = 1.534292, D 7.392238, 2 days (hard would be 21).
TEST(CliReview, PrintsEachAnswerThatCounts) {
    const CliRun run = runCli(
        {u"review"_qs, u"--history"_qs, u"2025-06-01:3,2025-06-04:3,2025-06-04:1,2025-06-07:1"_qs});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const Line expected[] = {
        {"2025-06-01", 3, 2.3065, 2.118103970459015, 3, "2025-06-04"},
        {"2025-06-04", 3, 13.826903694354572, 2.1112142357853942, 14, "2025-06-18"},
        {"2025-06-07", 1, 1.5342917751712593, 7.392238132342694, 2, "2025-06-09"},
    };
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();  // the last one empty
    EXPECT_TRUE(lines.back().isEmpty());
    // The members in their order, numbers as plain JSON numbers.
    static const QRegularExpression form(
        uR"(^\{"day":"[0-9-]{10}","grade":[1-4],"stability":[0-9.e+-]+,"difficulty":[0-9.e+-]+,)"
        uR"("interval":[0-9]+,"due":"[0-9-]{10}"\}$)"_qs);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const QByteArray& text = lines[static_cast<qsizetype>(i)];
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(form.match(QString::fromUtf8(text)).hasMatch());
        const QJsonObject line = QJsonDocument::fromJson(text).object();
        EXPECT_EQ(line.value(u"day"_qs).toString(), QString::fromLatin1(expected[i].day));
        EXPECT_EQ(line.value(u"grade"_qs).toInt(), expected[i].grade);
        EXPECT_NEAR(line.value(u"stability"_qs).toDouble(), expected[i].stability, 1e-9);
        EXPECT_NEAR(line.value(u"difficulty"_qs).toDouble(), expected[i].difficulty, 1e-9);
        EXPECT_EQ(line.value(u"interval"_qs).toInt(), expected[i].interval);
        EXPECT_EQ(line.value(u"due"_qs).toString(), QString::fromLatin1(expected[i].due));
    }
    // Full precision: the text reads back as the scheduler's own double.
    EXPECT_TRUE(lines[0].contains("\"stability\":2.3065,")) << lines[0].toStdString();
}

TEST(CliReview, BadHistoriesAreUsageErrors) {
    for (const QString& history :
         {u""_qs, u"2025-06-01"_qs, u"2025-06-01:5"_qs, u"2025-06-01:0"_qs, u"2025-06-01:03"_qs,
          u"2025-6-01:3"_qs, u"2025-02-30:3"_qs, u"2025-06-01:3,"_qs, u"2025-06-01:3,x:1"_qs,
          u"2025-06-02:3,2025-06-01:3"_qs, u"2025-06-01:g"_qs}) {
        SCOPED_TRACE(history.toStdString());
        expectFailure(runCli({u"review"_qs, u"--history"_qs, history}), 64);
    }
    expectFailure(runCli({u"review"_qs}), 64);
    expectFailure(runCli({u"review"_qs, u"--history"_qs, u"2025-06-01:3"_qs, u"--history"_qs,
                          u"2025-06-02:3"_qs}),
                  64);
}

}  // namespace

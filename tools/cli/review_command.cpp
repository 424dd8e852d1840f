// `review --history DAY:GRADE[,DAY:GRADE...]`: one card's schedule through
// the FSRS-6 scheduler, one JSON line per answer that counts (the first of
// its day), so that the app's intervals can be checked against any other
// implementation of the same configuration.

#include "command.h"

#include "core/calendar/learning_days.h"
#include "core/review/fsrs.h"

#include <charconv>
#include <optional>
#include <vector>

namespace tirvanel::cli {
namespace {

constexpr std::string_view kName = "review";
constexpr OptionSpec options[] = {{"--history", true}};

struct Answer {
    QDate day;
    Grade grade;
};

[[noreturn]] void fail(const QString& problem) {
    throw UsageError(u"tirvanel-cli review: %1"_qs.arg(problem).toStdString());
}

std::vector<Answer> history(const Invocation& invocation) {
    const std::optional<QString> text = invocation.option(u"--history"_qs);
    if (!text) {
        fail(u"missing option --history"_qs);
    }
    std::vector<Answer> answers;
    for (const QString& item : text->split(u',')) {
        const qsizetype colon = item.indexOf(u':');
        const std::optional<QDate> day = colon >= 0 ? parseDay(item.first(colon)) : std::nullopt;
        const QString number = colon >= 0 ? item.sliced(colon + 1) : QString();
        Grade grade = Grade::good;
        if (!day || number.size() != 1 || !gradeFromNumber(number[0].unicode() - u'0', &grade)) {
            fail(
                u"--history takes DAY:GRADE[,DAY:GRADE...] with days YYYY-MM-DD and grades "
                u"1-4, not \"%1\""_qs.arg(item));
        }
        if (!answers.empty() && *day < answers.back().day) {
            fail(u"--history: %1 comes before %2; days go in order"_qs.arg(
                item.first(colon), answers.back().day.toString(Qt::ISODate)));
        }
        answers.push_back({*day, grade});
    }
    return answers;
}

// The shortest text that reads back as the same double: every digit that
// matters, none that does not.
QString number(double value) {
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

int run(const Invocation& invocation, Output& out) {
    std::optional<fsrs::Memory> memory;
    QDate last;
    for (const Answer& answer : history(invocation)) {
        if (memory && answer.day == last) {
            continue;  // the day's first answer alone counts
        }
        const Scheduled next =
            schedule(memory ? &*memory : nullptr, last, answer.grade, answer.day);
        memory = next.memory;
        last = answer.day;
        out.line(
            uR"({"day":"%1","grade":%2,"stability":%3,"difficulty":%4,"interval":%5,"due":"%6"})"_qs
                .arg(answer.day.toString(Qt::ISODate))
                .arg(static_cast<int>(answer.grade))
                .arg(number(next.memory.stability), number(next.memory.difficulty))
                .arg(next.interval)
                .arg(next.due.toString(Qt::ISODate)));
    }
    return 0;
}

}  // namespace

extern const Command reviewCommand = {
    .name = kName,
    .arguments = "--history DAY:GRADE[,DAY:GRADE...]",
    .summary = "one card's FSRS-6 schedule: a JSON line per answer that counts (grades 1-4)",
    .positionalCount = 0,
    .options = options,
    .run = run,
};

}  // namespace tirvanel::cli

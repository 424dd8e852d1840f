// `round BUNDLE PASSAGE_ID [--seed N] [--asked KEY]... [--missed KEY]...
// [--urgent KEY]...`: the word questions of one round of a passage's game and
// its comprehension options in display order, as one JSON document.

#include "command.h"
#include "json_output.h"
#include "passage_lookup.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_bundle.h"
#include "core/content/localized.h"
#include "core/game/comprehension_options.h"
#include "core/game/question_builder.h"
#include "core/game/reading_question.h"
#include "core/gloss/gloss_pool.h"
#include "core/gloss/passage_view.h"
#include "core/random.h"
#include "core/text/word_position.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <random>
#include <vector>

namespace tirvanel::cli {
namespace {

// --seed is single, while the other three may be repeated, one key each time; `keysOf` gathers
// them.
constexpr OptionSpec options[] = {
    {.name = "--seed", .takesValue = true},
    {.name = "--asked", .takesValue = true, .repeats = true},
    {.name = "--missed", .takesValue = true, .repeats = true},
    {.name = "--urgent", .takesValue = true, .repeats = true},
};

// With --seed the round can be repeated; without it the generator is seeded from the system, so
// runs differ. The seed chosen this way is not printed.
Random generatorFor(const Invocation& invocation) {
    const std::optional<QString> seed = invocation.option(u"--seed"_qs);
    if (!seed) {
        return Random(std::random_device{}());
    }
    bool ok = false;
    const qulonglong value = seed->toULongLong(&ok);
    // Qt's conversion accepts a leading plus, so "+5" would pass as 5; this test keeps to plain
    // digits. A negative number or one above 2^64 - 1 already leaves `ok` false.
    if (!ok || seed->startsWith(u'+')) {
        throw UsageError(
            (u"tirvanel-cli round: --seed \"%1\" is not a whole number from 0 to 2^64 - 1"_qs.arg(
                 *seed))
                .toStdString());
    }
    return Random(value);
}

// As a set, the keys lose their order on the command line, and a key given twice counts once.
QSet<QString> keysOf(const Invocation& invocation, const QString& option) {
    const QStringList keys = invocation.values(option);
    return QSet<QString>(keys.begin(), keys.end());
}

boost::json::value optionsJson(const std::vector<Localized>& options) {
    boost::json::array list;
    list.reserve(options.size());
    for (const Localized& option : options) {
        list.push_back(toJson(option));
    }
    return list;
}

// `answerIndex` counts within `options` as written here, so the options must be output in the
// order the question holds them. `positions` can list more than one place in the passage for the
// same question.
boost::json::value questionJson(const ReadingQuestion& question) {
    boost::json::array positions;
    positions.reserve(question.positions.size());
    for (const WordPosition& position : question.positions) {
        positions.push_back(toJson(position.key()));
    }
    return boost::json::object{
        {"positions", std::move(positions)},   {"word", toJson(question.word)},
        {"key", toJson(question.gloss.key())}, {"options", optionsJson(question.options)},
        {"answerIndex", question.answerIndex},
    };
}

// The seed is checked before the bundle is read, so a bad seed is a usage error even when the file
// is bad too. One generator serves the whole round: `buildQuestions` draws from it first and
// `comprehensionOptions` goes on from where it stopped. Swapping the two calls, or drawing a
// number in between, would change what a given seed produces.
int run(const Invocation& invocation, Output& out) {
    Random random = generatorFor(invocation);
    const ContentBundle bundle = readBundleFile(invocation.arguments[0]);
    const PassageView view = viewOfPassage(bundle, invocation.arguments[1]);
    // The three key sets have the same type, so the compiler would not notice if they were
    // swapped: asked comes second, missed fourth, and urgent last, after the generator.
    const std::vector<ReadingQuestion> questions = buildQuestions(
        view, keysOf(invocation, u"--asked"_qs), glossPool(bundle),
        keysOf(invocation, u"--missed"_qs), random, keysOf(invocation, u"--urgent"_qs));
    // The game shuffles the comprehension options right after the words.
    const std::vector<Localized> comprehension = comprehensionOptions(view.question(), random);
    boost::json::array list;
    list.reserve(questions.size());
    for (const ReadingQuestion& question : questions) {
        list.push_back(questionJson(question));
    }
    // The comprehension options are written in the order drawn for this round, without the
    // question text or an answer index.
    out.jsonLine(boost::json::object{
        {"questions", std::move(list)},
        {"comprehension", optionsJson(comprehension)},
    });
    return 0;
}

}  // namespace

// `run` reads both positionals by index, so the count here has to stay in step with it. The three
// repeatable options are marked with dots in the usage text.
extern const Command roundCommand = {
    .name = "round",
    .arguments =
        "BUNDLE PASSAGE_ID [--seed N] [--asked KEY]... [--missed KEY]... [--urgent KEY]...",
    .summary = "the word questions and comprehension options of one game round, as JSON",
    .positionalCount = 2,
    .options = options,
    .run = run,
};

}  // namespace tirvanel::cli

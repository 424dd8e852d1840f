/*
 * Checks a raw argument list against a command's option specs and turns it into an Invocation, and
 * gathers a command's output in memory. Parsing comes first, so a command's run can rely on the
 * number of its positional arguments and on every option being a known one.
 */
#include "command.h"

#include <algorithm>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <optional>

namespace tirvanel::cli {

// A flag that was given yields an empty text, not an absent value. For a repeating option this is
// the last value; values() has them all.
std::optional<QString> Invocation::option(const QString& name) const {
    const auto found = options.constFind(name);
    return found == options.cend() ? std::nullopt : std::optional<QString>(found.value());
}

void Output::line(QStringView text) {
    bytes_ += text.toUtf8();
    bytes_ += '\n';
}

// Serializing escapes line breaks inside strings, so each value stays on one line.
void Output::jsonLine(const boost::json::value& value) {
    const std::string text = boost::json::serialize(value);
    bytes_.append(text.data(), static_cast<qsizetype>(text.size()));
    bytes_ += '\n';
}

namespace {

QString usageOf(const Command& command) {
    return u"usage: tirvanel-cli %1 %2"_qs.arg(QString::fromUtf8(command.name),
                                               QString::fromUtf8(command.arguments));
}

[[noreturn]] void usageError(const Command& command, const QString& problem) {
    throw UsageError(u"tirvanel-cli %1: %2 (%3)"_qs
                         .arg(QString::fromUtf8(command.name), problem, usageOf(command))
                         .toStdString());
}

}  // namespace

Invocation parseInvocation(const Command& command, const QStringList& arguments) {
    Invocation invocation;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" is positional, and so is everything after "--"; a positional such as "-5"
        // needs that "--" before it.
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            invocation.arguments.append(argument);
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            continue;
        }
        // "--name value" or "--name=value"
        const qsizetype equals = argument.indexOf(u'=');
        // Only the first "=" splits, so "--name=a=b" gives the value "a=b".
        const QString name = equals < 0 ? argument : argument.left(equals);
        const auto option = std::find_if(
            command.options.begin(), command.options.end(),
            [&](const OptionSpec& candidate) { return name == QString::fromUtf8(candidate.name); });
        if (option == command.options.end()) {
            usageError(command, u"unknown option %1"_qs.arg(name));
        }
        if (!option->takesValue) {
            if (equals >= 0) {
                usageError(command, u"option %1 takes no value"_qs.arg(name));
            }
            invocation.options.insert(name, QString());
            continue;
        }
        std::optional<QString> value;
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Takes the next argument whatever it starts with, so "--place -33.9,151.2,ZONE"
            // works, and moves i past it.
            value = arguments[++i];
        }
        if (!value) {
            usageError(command, u"option %1 needs a value"_qs.arg(name));
        }
        // A second value would silently replace the first: say so instead.
        if (!option->repeats && invocation.options.contains(name)) {
            usageError(command, u"option %1 given twice"_qs.arg(name));
        }
        // For a repeating option this replaces the earlier value, while the list below keeps each
        // one in order.
        invocation.options.insert(name, *value);
        if (option->repeats) {
            invocation.repeated[name].append(*value);
        }
    }
    if (invocation.arguments.size() < command.positionalCount) {
        usageError(command, u"missing argument"_qs);
    }
    // With lastRepeats the count is only a minimum, checked above.
    if (!command.lastRepeats && invocation.arguments.size() > command.positionalCount) {
        usageError(command,
                   u"unexpected argument %1"_qs.arg(invocation.arguments[command.positionalCount]));
    }
    return invocation;
}

}  // namespace tirvanel::cli

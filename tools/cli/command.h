#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <boost/json/fwd.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace tirvanel::cli {

// A wrong command line: exit 64 with the message on one stderr line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    std::string_view name;    // "--lint"
    bool takesValue = false;  // without it a flag, which may be given more than once
    // "--asked KEY --asked KEY": every value kept, in order. An option with a
    // value that does not repeat is a usage error when given twice.
    bool repeats = false;
};

// What a command may be given, and the command line it was given.
struct Invocation {
    QStringList arguments;                // positional, in order
    QMap<QString, QString> options;       // by name; a flag maps to ""
    QMap<QString, QStringList> repeated;  // every value of a repeating option
    bool has(const QString& option) const { return options.contains(option); }
    std::optional<QString> option(const QString& name) const;
    // Every value given to a repeating option, in order; empty when not given.
    QStringList values(const QString& name) const { return repeated.value(name); }
};

// Everything a command prints on stdout. The text is written only when the
// command succeeds, so a failed command prints nothing there.
class Output {
public:
    void line(QStringView text);
    // One compact JSON document and a newline (JSON Lines).
    void jsonLine(const boost::json::value& value);
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// One command of the tool. A new command is a file that defines its Command
// and a line in commands.cpp.
struct Command {
    std::string_view name;
    std::string_view arguments;  // for the usage text: "BUNDLE [--lint]"
    std::string_view summary;
    int positionalCount;       // this many positional arguments; at least this many if lastRepeats
    bool lastRepeats = false;  // "POSITION [POSITION...]"
    std::span<const OptionSpec> options;
    // Returns the exit code; throws UsageError, ContentError.
    int (*run)(const Invocation& invocation, Output& out);
};

// Every command, in the order the usage text lists them.
std::span<const Command* const> commands();

// Parses the arguments after the command name; throws UsageError.
Invocation parseInvocation(const Command& command, const QStringList& arguments);

}  // namespace tirvanel::cli

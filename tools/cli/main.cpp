// tirvanel-cli: content checks and queries over the core, for people and scripts.
//
// Exit codes: 0 success; 2 a bad input file (one "error: ..." line on stderr,
// nothing on stdout); 64 a usage error (one line on stderr).

#include "command.h"

#include "core/content/content_error.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace {

using namespace tirvanel;

constexpr int exitOk = 0;
constexpr int exitBadInput = 2;
constexpr int exitUsage = 64;     // EX_USAGE
// For an exception that is neither a `UsageError` nor a `ContentError`, so scripts can tell a
// failure of the program from a bad file or bad arguments.
constexpr int exitInternal = 70;  // EX_SOFTWARE

// Writes by byte count in UTF-8, whatever the locale, and adds the newline itself, so callers pass
// text without one.
void writeLine(std::FILE* stream, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stream);
    std::fputc('\n', stream);
}

QString usageText() {
    QString text = u"usage: tirvanel-cli COMMAND ARGUMENTS...\ncommands:"_qs;
    for (const cli::Command* command : cli::commands()) {
        text += u"\n  %1 %2\n      %3"_qs.arg(QString::fromUtf8(command->name),
                                              QString::fromUtf8(command->arguments),
                                              QString::fromUtf8(command->summary));
    }
    return text;
}

QString commandNames() {
    QStringList names;
    for (const cli::Command* command : cli::commands()) {
        names.append(QString::fromUtf8(command->name));
    }
    return names.join(u", ");
}

// Compares the whole name, case included. Null means no such command, which `main` reports as a
// usage error.
const cli::Command* findCommand(const QString& name) {
    for (const cli::Command* command : cli::commands()) {
        if (name == QString::fromUtf8(command->name)) {
            return command;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    // Starts at 1 to skip the program's own name. The arguments arrive in the system's local
    // encoding, not necessarily UTF-8.
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    // A call without arguments is an error: one line on stderr and exit 64. The full listing on
    // stdout with exit 0 comes only when help is asked for.
    if (arguments.isEmpty()) {
        writeLine(stderr,
                  u"usage: tirvanel-cli COMMAND ARGUMENTS... (commands: %1; see --help)"_qs.arg(
                      commandNames()));
        return exitUsage;
    }
    // Help is recognised only as the first argument; after a command name these words go to
    // `parseInvocation` like the rest. This test comes before `findCommand`, which would otherwise
    // look for a command called --help.
    if (arguments.front() == u"--help" || arguments.front() == u"-h") {
        writeLine(stdout, usageText());
        return exitOk;
    }
    try {
        const cli::Command* command = findCommand(arguments.front());
        if (command == nullptr) {
            throw cli::UsageError(u"tirvanel-cli: unknown command \"%1\" (commands: %2)"_qs
                                      .arg(arguments.front(), commandNames())
                                      .toStdString());
        }
        const cli::Invocation invocation = cli::parseInvocation(*command, arguments.mid(1));
        // The command writes into this buffer, and stdout gets the bytes only after `run` has
        // returned. An exception skips the `fwrite`, which keeps stdout empty on failure even if
        // some lines were already produced.
        cli::Output out;
        const int code = command->run(invocation, out);
        std::fwrite(out.bytes().constData(), 1, static_cast<std::size_t>(out.bytes().size()),
                    stdout);
        return code;
    } catch (const cli::UsageError& error) {
        writeLine(stderr, QString::fromUtf8(error.what()));
        return exitUsage;
    } catch (const ContentError& error) {
        writeLine(stderr, u"error: "_qs + QString::fromUtf8(error.what()));
        return exitBadInput;
    } catch (const std::exception& error) {
        // The handler for `std::exception` has to stay last, since handlers are tried in order and
        // it would also take the more specific errors derived from it.
        writeLine(stderr, u"internal error: "_qs + QString::fromUtf8(error.what()));
        return exitInternal;
    }
}

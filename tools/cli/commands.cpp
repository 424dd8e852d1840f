/*
 * Gathers the commands defined in their own files into the one table that commands() returns.
 */
#include "command.h"

namespace tirvanel::cli {

extern const Command checkCommand;
extern const Command textsCommand;
extern const Command lookupCommand;
extern const Command passageCommand;
extern const Command contextCommand;
extern const Command roundCommand;
extern const Command calendarCommand;
extern const Command restCommand;
extern const Command streakCommand;
extern const Command remindersCommand;
extern const Command reviewCommand;
extern const Command backupCommand;

std::span<const Command* const> commands() {
    // Static, so the returned span stays valid after the call; it holds only addresses, so it
    // needs no command to be initialized first.
    static constexpr const Command* all[] = {
        &checkCommand,   &textsCommand,     &lookupCommand,   &passageCommand,
        &contextCommand, &roundCommand,     &calendarCommand, &restCommand,
        &streakCommand,  &remindersCommand, &reviewCommand,   &backupCommand,
    };
    return all;
}

}  // namespace tirvanel::cli

#include "command.h"

namespace tirvanel::cli {

extern const Command checkCommand;
extern const Command textsCommand;
extern const Command lookupCommand;
extern const Command passageCommand;
extern const Command contextCommand;

std::span<const Command* const> commands() {
    static constexpr const Command* all[] = {
        &checkCommand, &textsCommand, &lookupCommand, &passageCommand, &contextCommand,
    };
    return all;
}

}  // namespace tirvanel::cli

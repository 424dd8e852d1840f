#include "command.h"

namespace tirvanel::cli {

extern const Command checkCommand;
extern const Command textsCommand;
extern const Command lookupCommand;

std::span<const Command* const> commands() {
    static constexpr const Command* all[] = {
        &checkCommand,
        &textsCommand,
        &lookupCommand,
    };
    return all;
}

}  // namespace tirvanel::cli

#include "command.h"

namespace tirvanel::cli {

extern const Command checkCommand;
extern const Command textsCommand;

std::span<const Command* const> commands() {
    static constexpr const Command* all[] = {
        &checkCommand,
        &textsCommand,
    };
    return all;
}

}  // namespace tirvanel::cli

/*
 * Shuffles a copy of a comprehension question's options for display and recognises the right one
 * by its content, since its shown place no longer matches answerIndex.
 */
#include "core/game/comprehension_options.h"

#include "core/game/shuffle.h"

#include <span>

namespace tirvanel {

std::vector<Localized> comprehensionOptions(const ComprehensionQuestion* question, Random& random) {
    if (question == nullptr) {
        return {};
    }
    std::vector<Localized> options = question->options;
    shuffleInPlace(std::span(options), random);
    return options;
}

bool isRightOption(const ComprehensionQuestion& question, const Localized& option) {
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (question.answerIndex < 0 ||
        static_cast<std::size_t>(question.answerIndex) >= question.options.size()) {
        return false;
    }
    return question.options[static_cast<std::size_t>(question.answerIndex)] == option;
}

}  // namespace tirvanel

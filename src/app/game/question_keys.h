#pragma once

#include <Qt>

namespace tirvanel {

// The keys every question screen answers to on a desktop: 1 to 4 choose that
// option; Enter, Return or Space go on once the answer is shown.
namespace question_keys {

// The option a number key names (0 for "1"), or -1 for any other key.
constexpr int option(int key) {
    const int choice = key - Qt::Key_1;
    return choice >= 0 && choice < 4 ? choice : -1;
}

constexpr bool goesOn(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace question_keys
}  // namespace tirvanel

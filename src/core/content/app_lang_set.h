#pragma once

#include "core/strings/app_lang.h"

#include <cstdint>
#include <initializer_list>

namespace tirvanel {

// A set of interface languages, e.g. the languages in which a translation is
// still a draft.
class AppLangSet {
public:
    constexpr AppLangSet() = default;
    constexpr AppLangSet(std::initializer_list<AppLang> langs) {
        for (AppLang lang : langs) {
            insert(lang);
        }
    }

    constexpr bool contains(AppLang lang) const { return (bits_ & bit(lang)) != 0; }
    constexpr bool isEmpty() const { return bits_ == 0; }
    constexpr void insert(AppLang lang) { bits_ |= bit(lang); }

    constexpr bool operator==(const AppLangSet&) const = default;

private:
    static constexpr std::uint8_t bit(AppLang lang) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(lang));
    }

    std::uint8_t bits_ = 0;
};

}  // namespace tirvanel

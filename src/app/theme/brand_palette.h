#pragma once

#include <QColor>
#include <array>
#include <cstddef>

namespace tirvanel {

// The application's named colour roles, in their fixed order.
enum class BrandRole : std::size_t {
    background,
    card,
    raised,
    ink,
    muted,
    navy,
    navyDeep,
    gold,
    goldLight,
    goldDeep,
    success,
    successSoft,
    danger,
    dangerSoft,
    line,
    draftInk,
    cream,
};
inline constexpr std::size_t kBrandRoleCount = 17;

// One palette: a colour per role.
class BrandPalette {
public:
    static BrandPalette light();
    static BrandPalette dark();

    // Every role moved linearly from `from` (t = 0) to `to` (t = 1).
    static BrandPalette lerp(const BrandPalette& from, const BrandPalette& to, double t);

    QColor operator[](BrandRole role) const { return colors_[static_cast<std::size_t>(role)]; }
    bool operator==(const BrandPalette&) const = default;

private:
    explicit BrandPalette(const std::array<QRgb, kBrandRoleCount>& argb);
    BrandPalette() = default;

    std::array<QColor, kBrandRoleCount> colors_;
};

}  // namespace tirvanel

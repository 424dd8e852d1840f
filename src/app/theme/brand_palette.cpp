/*
 * Holds the light and dark colour tables and blends between them. Both tables are positional: a
 * colour's place is the numeric value of its BrandRole, so reordering the enum or a table
 * reassigns colours without a compile error.
 */
#include "app/theme/brand_palette.h"

namespace tirvanel {

// Values are 0xAARRGGBB, and fromRgba keeps the alpha byte, which is FF (opaque) throughout both
// tables.
BrandPalette::BrandPalette(const std::array<QRgb, kBrandRoleCount>& argb) {
    for (std::size_t i = 0; i < kBrandRoleCount; ++i) {
        colors_[i] = QColor::fromRgba(argb[i]);
    }
}

BrandPalette BrandPalette::light() {
    return BrandPalette({0xFFF5EEDD, 0xFFFFFBF2, 0xFFEFE5CF, 0xFF1A1E2C, 0xFF626677, 0xFF14264C,
                         0xFF0A1633, 0xFFC39436, 0xFFE9C876, 0xFF8A661C, 0xFF1C7A4B, 0xFFDCF0E3,
                         0xFFB0383A, 0xFFF6DEDA, 0xFFE3D6B8, 0xFF9A6A0A, 0xFFF7EFDC});
}

BrandPalette BrandPalette::dark() {
    return BrandPalette({0xFF0A1024, 0xFF131C38, 0xFF1B2749, 0xFFF2EAD8, 0xFFA6ACC2, 0xFF1D3263,
                         0xFF0D1732, 0xFFE0B660, 0xFFF4D78E, 0xFFB08A3A, 0xFF5CCB8E, 0xFF123824,
                         0xFFF07F76, 0xFF3F1B1D, 0xFF2A365C, 0xFFF2C66A, 0xFFF7EFDC});
}

BrandPalette BrandPalette::lerp(const BrandPalette& from, const BrandPalette& to, double t) {
    // Works per channel on a 0 to 1 scale. The card's red goes from 255 on light to 19 on dark, so
    // t = 0.5 gives about 137.
    const auto mix = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
    BrandPalette result;
    for (std::size_t i = 0; i < kBrandRoleCount; ++i) {
        const QColor& a = from.colors_[i];
        const QColor& b = to.colors_[i];
        result.colors_[i] =
            QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                             mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
    }
    return result;
}

}  // namespace tirvanel

#pragma once

namespace tirvanel {

class Theme;

// Loads the shipped Heebo and Frank Ruhl Libre weights, makes Heebo the
// application's default font and tells the theme the families' names.
void loadShippedFonts(Theme* theme);

}  // namespace tirvanel

#pragma once

#include <QtGlobal>

namespace tirvanel {

class Theme;

// The point size the platform's interface font has when the learner has not
// changed the desktop's text size.
qreal platformDefaultPointSize();

// Gives the theme the desktop's own text scale as the reading text's base.
// Desktops that make text larger do it through their interface font; its
// size against the platform's default says by how much.
void followDesktopTextScale(Theme* theme);

}  // namespace tirvanel

#include "app/platform/desktop_text_scale.h"

#include "app/theme/theme.h"
#include "core/settings/reading_size.h"

#include <QFontDatabase>

namespace tirvanel {

qreal platformDefaultPointSize() {
#if defined(Q_OS_WIN)
    return 9;  // Segoe UI at 100 % text size
#elif defined(Q_OS_MACOS)
    return 13;
#else
    // GNOME ships Cantarell 11, KDE Plasma and most others a 10-point face.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(u"GNOME", Qt::CaseInsensitive) ? 11
                                                                                               : 10;
#endif
}

void followDesktopTextScale(Theme* theme) {
    const qreal points = QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF();
    theme->setDesktopTextScale(desktopTextScale(points, platformDefaultPointSize()));
}

}  // namespace tirvanel

#pragma once

#include "app/theme/brand_palette.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickPaintedItem>

namespace tirvanel {

class AppContext;
class Theme;

// A painted item that takes its colours and motion preference from the
// application's theme, found through the QML engine that made it, and
// repaints when the palette moves. Made without an engine (in a test or off
// screen) it paints in the light palette with full motion.
// Subclasses name it in full, tirvanel::ThemedPaintedItem: the QML type
// registrar does not look a base class up in the namespace.
class ThemedPaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ThemedPaintedItem(QQuickItem* parent = nullptr);

    BrandPalette brand() const;
    bool reduceMotion() const;

protected:
    void componentComplete() override;
    // The application's context, or null when the item has no engine.
    AppContext* context() const;
    // Called once the theme is known, to follow more than its palette.
    virtual void themeAttached(Theme* theme) { Q_UNUSED(theme) }

private:
    QPointer<AppContext> context_;
    QPointer<Theme> theme_;
};

}  // namespace tirvanel

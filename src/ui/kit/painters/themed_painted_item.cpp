/*
 * Joins a painted item to the theme when QML finishes building it. Before that, or without an
 * engine, brand and reduceMotion answer with defaults; afterwards they read the theme at each
 * call, so a palette change needs only a repaint.
 */
#include "themed_painted_item.h"

#include "app/app_context.h"
#include "app/theme/theme.h"

#include <QQmlEngine>

namespace tirvanel {

ThemedPaintedItem::ThemedPaintedItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

BrandPalette ThemedPaintedItem::brand() const {
    static const BrandPalette fallback = BrandPalette::light();
    return theme_ != nullptr ? theme_->palette() : fallback;
}

AppContext* ThemedPaintedItem::context() const {
    return context_;
}

bool ThemedPaintedItem::reduceMotion() const {
    return theme_ != nullptr && theme_->reduceMotion();
}

void ThemedPaintedItem::componentComplete() {
    QQuickPaintedItem::componentComplete();
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr) {
        return;
    }
    context_ = AppContext::of(engine);
    if (context_ == nullptr) {
        return;
    }
    theme_ = context_->theme();
    connect(theme_, &Theme::paletteChanged, this, &QQuickItem::update);
    // Runs before the update below, so whatever a subclass sets here is in place for the next
    // paint.
    themeAttached(theme_);
    update();
}

}  // namespace tirvanel

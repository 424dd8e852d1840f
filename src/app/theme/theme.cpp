/*
 * Keeps the displayed palette in step with the chosen mode and the platform, and builds fonts from
 * the current families. setMode() and the application's palette event both lead to apply(), which
 * flips dark_ and either jumps to the new palette or starts the animation that blends from_ into
 * target(). The constructor sets both directly, so the first palette appears without a change
 * running.
 */
#include "app/theme/theme.h"

#include "app/app_context.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace tirvanel {

Theme::Theme(QObject* parent) : QObject(parent) {
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(kChangeMilliseconds);
    animation_.setEasingCurve(QEasingCurve::Linear);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
        palette_ = BrandPalette::lerp(from_, target(), t.toDouble());
        emit paletteChanged();
    });
    // Watching the application catches the platform switching its palette.
    if (qApp != nullptr) {
        qApp->installEventFilter(this);
    }
    dark_ = systemIsDark();
    palette_ = target();
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->theme();
}

void Theme::setMode(ThemeMode mode) {
    mode_ = mode;
    apply();
}

void Theme::finishChange() {
    if (animation_.state() == QAbstractAnimation::Stopped) {
        return;
    }
    // Stopping leaves the last blended colours in palette_, so the target is set by hand.
    animation_.stop();
    palette_ = target();
    emit paletteChanged();
}

QFont Theme::sans(qreal size, int weight) const {
    QFont font(sans_);
    // Pixel sizes are whole: a half pixel (15.5) rounds up.
    font.setPixelSize(qMax(1, qRound(size)));
    // Weights outside 100 to 900 are clamped: 950 becomes 900.
    font.setWeight(static_cast<QFont::Weight>(qBound(100, weight, 900)));
    return font;
}

QFont Theme::serif(int weight, qreal size) const {
    QFont font = sans(size, weight);
    font.setFamily(serif_);
    return font;
}

void Theme::setReduceMotion(bool on) {
    if (reduceMotion_ == on) {
        return;
    }
    reduceMotion_ = on;
    emit reduceMotionChanged();
}

void Theme::setFamilies(const QString& sans, const QString& serif) {
    sans_ = sans;
    serif_ = serif;
    emit fontsChanged();
}

void Theme::setReadingSize(ReadingSize size) {
    if (readingSize_ == size) {
        return;
    }
    readingSize_ = size;
    emit fontsChanged();
}

void Theme::setDesktopTextScale(qreal scale) {
    if (qFuzzyCompare(desktopTextScale_, scale)) {
        return;
    }
    desktopTextScale_ = scale;
    emit fontsChanged();
}

bool Theme::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange &&
        mode_ == ThemeMode::system) {
        apply();
    }
    return QObject::eventFilter(watched, event);
}

BrandPalette Theme::target() const {
    return dark_ ? BrandPalette::dark() : BrandPalette::light();
}

bool Theme::systemIsDark() const {
    // Qt 6.4 has no colour-scheme hint; a dark window colour is the sign.
    return qApp != nullptr && QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void Theme::apply() {
    const bool dark = mode_ == ThemeMode::dark || (mode_ == ThemeMode::system && systemIsDark());
    // Moving from `system` on a dark platform to `dark` ends here: same colours, no signal, and a
    // running change goes on.
    if (dark == dark_) {
        return;
    }
    dark_ = dark;
    // Starts from the colours now shown, which may be a blend, so reversing halfway through a
    // change does not jump.
    from_ = palette_;
    emit darkChanged();
    // start() does nothing on a running animation; stopping first makes it begin again at 0.
    animation_.stop();
    if (reduceMotion_) {
        palette_ = target();
        emit paletteChanged();
        return;
    }
    animation_.start();
}

}  // namespace tirvanel

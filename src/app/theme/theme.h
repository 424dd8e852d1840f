#pragma once

#include "app/theme/brand_palette.h"
#include "core/settings/settings.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantAnimation>

namespace tirvanel {

// The current colour roles, fonts and motion preference, for every screen.
// A change between light and dark moves every role linearly over 200 ms
// (at once when motion is reduced).
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor card READ card NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor raised READ raised NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor ink READ ink NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor muted READ muted NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor navy READ navy NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor navyDeep READ navyDeep NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor gold READ gold NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor goldLight READ goldLight NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor goldDeep READ goldDeep NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor success READ success NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor successSoft READ successSoft NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor danger READ danger NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor dangerSoft READ dangerSoft NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor line READ line NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor draftInk READ draftInk NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor cream READ cream NOTIFY paletteChanged FINAL)
    // The scheme's primary colour: navy on light, gold on dark.
    Q_PROPERTY(QColor primary READ primary NOTIFY paletteChanged FINAL)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged FINAL)
    Q_PROPERTY(QString sansFamily READ sansFamily CONSTANT FINAL)
    Q_PROPERTY(QString serifFamily READ serifFamily CONSTANT FINAL)

public:
    static constexpr int kChangeMilliseconds = 200;

    // Not default-constructible on purpose: QML would build its own instance
    // instead of asking create() for the application's.
    explicit Theme(QObject* parent);

    static Theme* create(QQmlEngine* engine, QJSEngine*);

    // Light or dark; `system` follows the platform's palette.
    void setMode(ThemeMode mode);
    void setReduceMotion(bool on);
    // The families of the shipped fonts once they are loaded.
    void setFamilies(const QString& sans, const QString& serif);

    const BrandPalette& palette() const { return palette_; }
    QColor background() const { return palette_[BrandRole::background]; }
    QColor card() const { return palette_[BrandRole::card]; }
    QColor raised() const { return palette_[BrandRole::raised]; }
    QColor ink() const { return palette_[BrandRole::ink]; }
    QColor muted() const { return palette_[BrandRole::muted]; }
    QColor navy() const { return palette_[BrandRole::navy]; }
    QColor navyDeep() const { return palette_[BrandRole::navyDeep]; }
    QColor gold() const { return palette_[BrandRole::gold]; }
    QColor goldLight() const { return palette_[BrandRole::goldLight]; }
    QColor goldDeep() const { return palette_[BrandRole::goldDeep]; }
    QColor success() const { return palette_[BrandRole::success]; }
    QColor successSoft() const { return palette_[BrandRole::successSoft]; }
    QColor danger() const { return palette_[BrandRole::danger]; }
    QColor dangerSoft() const { return palette_[BrandRole::dangerSoft]; }
    QColor line() const { return palette_[BrandRole::line]; }
    QColor draftInk() const { return palette_[BrandRole::draftInk]; }
    QColor cream() const { return palette_[BrandRole::cream]; }
    QColor primary() const { return dark_ ? gold() : navy(); }
    bool dark() const { return dark_; }
    bool reduceMotion() const { return reduceMotion_; }
    QString sansFamily() const { return sans_; }
    QString serifFamily() const { return serif_; }

signals:
    void paletteChanged();
    void darkChanged();
    void reduceMotionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    bool systemIsDark() const;
    BrandPalette target() const;

    ThemeMode mode_ = ThemeMode::system;
    bool dark_ = false;
    bool reduceMotion_ = false;
    BrandPalette palette_ = BrandPalette::light();
    BrandPalette from_ = BrandPalette::light();
    QVariantAnimation animation_;
    QString sans_ = u"Heebo"_qs;
    QString serif_ = u"Frank Ruhl Libre"_qs;
};

}  // namespace tirvanel

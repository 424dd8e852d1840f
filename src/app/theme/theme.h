#pragma once

#include "app/theme/brand_palette.h"
#include "core/settings/settings.h"

#include <QFont>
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
    // Colours on top of the scheme's colours.
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor secondary READ gold NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor onSecondary READ navyDeep NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor onError READ onError CONSTANT FINAL)
    Q_PROPERTY(QColor error READ danger NOTIFY paletteChanged FINAL)
    // What the reading text is multiplied by: the learner's reading size on
    // top of the desktop's own text scale. Sizes of passage text, the gloss
    // card, the game's word and options and the practice words take it.
    Q_PROPERTY(qreal readingScale READ readingScale NOTIFY fontsChanged FINAL)
    // The reading style of passage text (scaled), and its line height (a multiple).
    Q_PROPERTY(QFont reading READ reading NOTIFY fontsChanged FINAL)
    Q_PROPERTY(qreal readingLineHeight READ readingLineHeight CONSTANT FINAL)
    // The type scale, in the interface face; text in these styles is `ink`,
    // bodySmall `muted`.
    Q_PROPERTY(QFont displayLarge READ displayLarge NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont displayMedium READ displayMedium NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont displaySmall READ displaySmall NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont headlineLarge READ headlineLarge NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont headlineMedium READ headlineMedium NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont headlineSmall READ headlineSmall NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont titleLarge READ titleLarge NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont titleMedium READ titleMedium NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont titleSmall READ titleSmall NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont bodyLarge READ bodyLarge NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont bodyMedium READ bodyMedium NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont bodySmall READ bodySmall NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont labelLarge READ labelLarge NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont labelMedium READ labelMedium NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont labelSmall READ labelSmall NOTIFY fontsChanged FINAL)
    // The bars' styles: the app bar's title, a message bar's text, the
    // labels of segmented buttons.
    Q_PROPERTY(QFont appBarTitle READ appBarTitle NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont messageBar READ messageBar NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont segmented READ segmented NOTIFY fontsChanged FINAL)

public:
    static constexpr int kChangeMilliseconds = 200;

    // Not default-constructible on purpose: QML would build its own instance
    // instead of asking create() for the application's.
    explicit Theme(QObject* parent);

    static Theme* create(QQmlEngine* engine, QJSEngine*);

    // Light or dark; `system` follows the platform's palette.
    void setMode(ThemeMode mode);
    // Ends a running change at its target: the theme a window opens with is
    // never animated from another palette.
    void finishChange();
    void setReduceMotion(bool on);
    // The families of the shipped fonts once they are loaded.
    void setFamilies(const QString& sans, const QString& serif);
    void setReadingSize(ReadingSize size);
    // The desktop's text scale (desktopTextScale), the base of every reading size.
    void setDesktopTextScale(qreal scale);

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
    QColor onPrimary() const { return dark_ ? navyDeep() : cream(); }
    static QColor onError() { return Qt::white; }

    // The interface face (Heebo) and the reading face (Frank Ruhl Libre) at a
    // pixel size and a weight (400 to 800).
    Q_INVOKABLE QFont sans(qreal size, int weight = 400) const;
    Q_INVOKABLE QFont serif(int weight, qreal size) const;
    qreal readingScale() const { return readingSizeFactor(readingSize_) * desktopTextScale_; }
    QFont reading() const { return serif(500, 24 * readingScale()); }
    static constexpr qreal readingLineHeight() { return 1.85; }
    QFont displayLarge() const { return sans(57, 800); }
    QFont displayMedium() const { return sans(45, 800); }
    QFont displaySmall() const { return sans(36, 800); }
    QFont headlineLarge() const { return sans(32, 800); }
    QFont headlineMedium() const { return sans(28, 700); }
    QFont headlineSmall() const { return sans(24, 700); }
    QFont titleLarge() const { return sans(22, 700); }
    QFont titleMedium() const { return sans(16, 600); }
    QFont titleSmall() const { return sans(14, 600); }
    QFont bodyLarge() const { return sans(16); }
    QFont bodyMedium() const { return sans(14); }
    QFont bodySmall() const { return sans(12); }
    QFont labelLarge() const { return sans(14, 600); }
    QFont labelMedium() const { return sans(12, 600); }
    QFont labelSmall() const { return sans(11, 600); }
    QFont appBarTitle() const { return sans(18, 700); }
    QFont messageBar() const { return sans(15, 500); }
    QFont segmented() const { return sans(15, 600); }

signals:
    void paletteChanged();
    void darkChanged();
    void reduceMotionChanged();
    void fontsChanged();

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
    ReadingSize readingSize_ = ReadingSize::standard;
    qreal desktopTextScale_ = 1.0;
};

}  // namespace tirvanel

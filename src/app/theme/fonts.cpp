/*
 * Registers the .ttf files in the resources with Qt, settles on one sans and one serif family
 * name, and hands both to the theme before setting the application font. A QGuiApplication must
 * exist first, as the font database needs it.
 */
#include "app/theme/fonts.h"

#include "app/theme/theme.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace tirvanel {

void loadShippedFonts(Theme* theme) {
    QString sans;
    QString serif;
    const QDir fonts(u":/assets/fonts"_qs);
    // A file whose name does not start with Heebo counts as serif; within each group the last file
    // loaded gives the family name.
    for (const QString& file : fonts.entryList({u"*.ttf"_qs}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        // A failed load returns the id -1, which has no families.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            qWarning("cannot load the font %s", qPrintable(file));
            continue;
        }
        (file.startsWith(u"Heebo") ? sans : serif) = families.first();
    }
    // Where a shipped face is missing the platform's sans and serif stand in.
    if (sans.isEmpty()) {
        sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
    if (serif.isEmpty()) {
        serif = u"serif"_qs;
    }
    theme->setFamilies(sans, serif);
    QFont font(sans);
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
}

}  // namespace tirvanel

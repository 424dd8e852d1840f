/*
 * Keeps at most one Qt translator installed and swaps it when the interface language changes, then
 * has the registered QML engines retranslate.
 */
#include "app/lang/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QQmlEngine>

namespace tirvanel {

QtTranslations::QtTranslations(QObject* parent) : QObject(parent) {}

// The application keeps a bare pointer to translator_, so it is withdrawn before the member dies.
QtTranslations::~QtTranslations() {
    if (installed_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(&translator_);
    }
}

QString QtTranslations::directory() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void QtTranslations::apply(AppLang lang) {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    // Taken out first, so that English or a failed load leaves no translator installed.
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
    }
    // "qt_he" is the catalogue that gathers the modules' Hebrew texts.
    if (lang == AppLang::he && translator_.load(u"qt_he"_qs, directory())) {
        installed_ = QCoreApplication::installTranslator(&translator_);
    }
    // A QPointer turns null when its engine is destroyed; such entries are skipped.
    for (const auto& engine : std::as_const(engines_)) {
        if (engine) {
            engine->retranslate();
        }
    }
}

void QtTranslations::addEngine(QQmlEngine* engine) {
    engines_.append(engine);
}

}  // namespace tirvanel

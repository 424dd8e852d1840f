#pragma once

#include "core/strings/app_lang.h"

#include <QObject>
#include <QPointer>
#include <QTranslator>

class QQmlEngine;

namespace tirvanel {

// Qt's own texts (dialog buttons, the text fields' menus) in the interface
// language, from the system's Qt translations. English needs none; a missing
// catalogue leaves Qt's texts in English and is not an error.
class QtTranslations : public QObject {
    Q_OBJECT

public:
    explicit QtTranslations(QObject* parent = nullptr);
    ~QtTranslations() override;

    // Installs the catalogue of `lang` (removing the previous one) and has the
    // engines re-evaluate their translated texts.
    void apply(AppLang lang);
    void addEngine(QQmlEngine* engine);

    // Whether Qt's texts are translated now.
    bool loaded() const { return installed_; }

    // Where the catalogues are looked for (the system's Qt translations).
    static QString directory();

private:
    QTranslator translator_;
    bool installed_ = false;
    QList<QPointer<QQmlEngine>> engines_;
};

}  // namespace tirvanel

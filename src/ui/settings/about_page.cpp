/*
 * Fills four read-only properties once from the application context when QML finishes building the
 * object, and formats bullet lines with their input escaped.
 */
#include "about_page.h"

#include "app/app_context.h"

namespace tirvanel {

AboutPage::AboutPage(QObject* parent) : QObject(parent) {}

void AboutPage::componentComplete() {
    QQmlEngine* engine = qmlEngine(this);
    // Without an engine the addresses and the name stay empty, and changed() is not emitted.
    if (engine == nullptr) {
        return;
    }
    const AppContext* context = AppContext::of(engine);
    site_ = QUrl(context->siteUrl());
    privacy_ = QUrl(context->privacyUrl());
    contact_ = QUrl(context->contactUrl());
    creditName_ = context->creditName();
    emit changed();
}

QString AboutPage::bullet(const QString& label, const QString& text) {
    // Styled text folds blanks together: the bullet's two are kept apart.
    return u"\u2022&nbsp;&nbsp;<b>"_qs + label.toHtmlEscaped() + u"</b>: "_qs +
           text.toHtmlEscaped();
}

}  // namespace tirvanel

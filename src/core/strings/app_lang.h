#pragma once

#include <QString>

namespace tirvanel {

// The interface languages, in this order. Their names ("he", "en") are how a
// language is written down anywhere (stored settings, sentence draft lists).
enum class AppLang { he, en };

inline QString appLangName(AppLang lang) {
    return lang == AppLang::en ? u"en"_qs : u"he"_qs;
}

// Only "en" selects English; any other text (or none) means Hebrew, the default.
inline AppLang appLangFromName(const QString& name) {
    return name == u"en" ? AppLang::en : AppLang::he;
}

}  // namespace tirvanel

/*
 * Converts content texts to JSON values, with the optional overloads mapping absence to null and
 * the Localized one building on them for its two languages.
 */
#include "json_output.h"

#include <boost/json/object.hpp>
#include <boost/json/string.hpp>

namespace tirvanel::cli {

boost::json::value toJson(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The length is passed explicitly, so a NUL character inside the text does not cut it short.
    return boost::json::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

boost::json::value toJson(const std::optional<QString>& text) {
    return text ? toJson(*text) : boost::json::value(nullptr);
}

boost::json::value toJson(const Localized& text) {
    return boost::json::object{{"he", toJson(text.he)}, {"en", toJson(text.en)}};
}

boost::json::value toJson(const std::optional<Localized>& text) {
    return text ? toJson(*text) : boost::json::value(nullptr);
}

}  // namespace tirvanel::cli

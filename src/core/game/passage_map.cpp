/*
 * Supplies the non-template steps behind readByPassage and writeByPassage: parsing and serializing
 * the document, decoding member names and renaming old passage ids.
 */
#include "core/game/passage_map.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <string_view>

namespace tirvanel {

namespace {
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
}  // namespace

QString migratePassageId(const QString& id) {
    // Only ASCII digits: the old ids were written by this app, never localized.
    if (id.size() == 3 && id[0] == u'p' && isAsciiDigit(id[1]) && isAsciiDigit(id[2])) {
        // The result no longer has three characters, so migrating an id a second time leaves it
        // unchanged.
        return u"bereishis-5752/"_qs + id.sliced(1);
    }
    return id;
}

namespace detail {

std::optional<boost::json::object> storedObject(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), error);
    // With an error_code passed in, malformed text is reported here instead of thrown.
    // readByPassage turns the none into an empty map with intact set to false.
    if (error || !value.is_object()) {
        return std::nullopt;
    }
    return std::move(value.as_object());
}

QString memberName(const boost::json::key_value_pair& member) {
    const boost::json::string_view key = member.key();
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QString serializedObject(const boost::json::object& object) {
    return QString::fromStdString(boost::json::serialize(object));
}

}  // namespace detail

}  // namespace tirvanel

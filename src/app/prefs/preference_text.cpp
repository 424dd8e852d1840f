/*
 * Converts preference values to text and back, in writer and reader pairs. Readers report failure
 * as nullopt, which lets typedValueOfText try them in turn and fall back to the text itself.
 */
#include "app/prefs/preference_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

namespace tirvanel {

QString integerText(qint64 value) {
    return QString::number(value);
}

std::optional<qint64> integerFromText(const QString& text) {
    // Only an optional minus and ASCII digits: no spaces, "+", exponent,
    // hexadecimal or other scripts' digits, which QString::toLongLong would
    // partly accept.
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    // Catches both "" and "-", where no digit follows the optional minus.
    if (text.size() == firstDigit) {
        return std::nullopt;
    }
    for (qsizetype i = firstDigit; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return std::nullopt;
        }
    }
    // The loop above accepts any number of digits, so the range is checked here:
    // "9223372036854775808", one above the largest qint64, leaves ok false.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);  // false on overflow
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

QString booleanText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

std::optional<bool> booleanFromText(const QString& text) {
    if (text == u"true") {
        return true;
    }
    if (text == u"false") {
        return false;
    }
    return std::nullopt;
}

QString stringListText(const QStringList& value) {
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(value)).toJson(QJsonDocument::Compact));
}

std::optional<QStringList> stringListFromText(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    const QJsonArray array = document.array();
    QStringList list;
    list.reserve(array.size());
    for (const auto& item : array) {
        // One item of another type refuses the whole list: ["a",1] gives nullopt, not a list
        // holding "a".
        if (!item.isString()) {
            return std::nullopt;
        }
        list.append(item.toString());
    }
    return list;
}

QVariant typedValueOfText(const QString& text) {
    // The condition tests whether the optional holds a value, not the boolean inside, so "false"
    // also enters this branch and comes back as a boolean.
    if (const std::optional<bool> value = booleanFromText(text)) {
        return *value;
    }
    if (const std::optional<qint64> value = integerFromText(text)) {
        return *value;
    }
    if (const std::optional<QStringList> value = stringListFromText(text)) {
        return *value;
    }
    return text;
}

}  // namespace tirvanel

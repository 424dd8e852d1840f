#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tirvanel {

// The one text form of each value type, shared by every store so that they
// read alike: integers in decimal, booleans as "true" or "false", string lists
// as a JSON array of strings; strings are their own text. Readers are strict:
// a text not in the exact form answers nullopt, never a guess.

QString integerText(qint64 value);
std::optional<qint64> integerFromText(const QString& text);

QString booleanText(bool value);
std::optional<bool> booleanFromText(const QString& text);

QString stringListText(const QStringList& value);
std::optional<QStringList> stringListFromText(const QString& text);

// The value a stored text stands for when the type it was written as is not
// known (a store keeps texts): "true" or "false" is a boolean, an integer
// text a qint64, a JSON array of strings a QStringList (each as the readers
// above accept them), and anything else the QString itself. A string that
// happens to read as one of the others comes back as that type.
QVariant typedValueOfText(const QString& text);

}  // namespace tirvanel

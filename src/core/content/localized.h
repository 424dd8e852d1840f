#pragma once

#include "core/strings/app_lang.h"

#include <QHashFunctions>
#include <QObject>
#include <QString>
#include <boost/json/fwd.hpp>
#include <cstddef>
#include <functional>
#include <optional>

namespace tirvanel {

// A text in the two interface languages; either may be absent. A Q_GADGET so
// that QML can show it: its properties give "" for an absent text.
struct Localized {
    Q_GADGET
    Q_PROPERTY(QString he READ heText CONSTANT FINAL)
    Q_PROPERTY(QString en READ enText CONSTANT FINAL)

public:
    std::optional<QString> he;
    std::optional<QString> en;

    // An object with optional string keys "he" and "en"; null gives the empty
    // pair; any other value throws ContentError.
    static Localized fromJson(const boost::json::value& value);

    // The text for `lang`, falling back to the other language; none when both
    // are absent.
    std::optional<QString> of(AppLang lang) const;

    // "he" if present, else "en", else "".
    Q_INVOKABLE QString toString() const;

    bool isEmpty() const { return !he && !en; }
    QString heText() const { return he.value_or(QString()); }
    QString enText() const { return en.value_or(QString()); }

    // Absent equals absent only: an absent text differs from an empty one.
    bool operator==(const Localized&) const = default;
};

size_t qHash(const Localized& value, size_t seed = 0) noexcept;

}  // namespace tirvanel

template <>
struct std::hash<tirvanel::Localized> {
    std::size_t operator()(const tirvanel::Localized& value) const noexcept {
        return tirvanel::qHash(value);
    }
};

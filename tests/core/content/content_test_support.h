#pragma once

#include "core/content/bundle_reader.h"
#include "core/content/content_error.h"

#include <gtest/gtest.h>
#include <QByteArrayView>
#include <QString>
#include <boost/json/parse.hpp>
#include <optional>
#include <ostream>
#include <string>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tirvanel::test {

inline ContentBundle read(const char* json) {
    return readBundle(QByteArrayView(json));
}

inline boost::json::value parse(const char* json) {
    return boost::json::parse(json);
}

// The what() of the ContentError that `action` throws, or "(nothing thrown)".
template <class Action>
std::string errorOf(Action action) {
    try {
        action();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

}  // namespace tirvanel::test

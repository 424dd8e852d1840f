#pragma once

#include "core/content/bundle_reader.h"
#include "core/content/content_error.h"

#include <gtest/gtest.h>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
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

// A fixture with a temporary folder to write bundle files into.
class TempFilesTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& contents) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }
    QTemporaryDir dir_;
};

}  // namespace tirvanel::test

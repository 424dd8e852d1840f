#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>

// The stores schedule their writes on the event loop: the tests need an
// application object for it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}

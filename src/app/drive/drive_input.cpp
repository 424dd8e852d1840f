/*
 * Turns points, key names and text into QtTest mouse and key events on a window, rounding
 * fractional points to whole pixels on the way.
 */
#include "app/drive/drive_input.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QChar>
#include <QMetaEnum>
#include <QQuickWindow>

namespace tirvanel {

void pressAt(QQuickWindow* window, QPointF point) {
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
}

void releaseAt(QQuickWindow* window, QPointF point, int heldMs) {
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point.toPoint(), heldMs);
}

std::optional<int> keyFromName(const QString& name) {
    if (name.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    // "Return" is looked up as "Key_Return". The ok flag, not the number, tells whether the name
    // is known.
    const int key =
        QMetaEnum::fromType<Qt::Key>().keyToValue(("Key_" + name.toLatin1()).constData(), &ok);
    return ok ? std::optional<int>(key) : std::nullopt;
}

void clickKey(QQuickWindow* window, int key) {
    QTest::keyClick(window, static_cast<Qt::Key>(key));
}

void typeText(QQuickWindow* window, const QString& text) {
    // Going by whole code points keeps a character outside the BMP in one event; stepping through
    // QChars would send its two surrogates apart.
    for (const char32_t codePoint : text.toUcs4()) {
        // Qt's key code of a character is its upper-case code point, as the
        // platform keyboard plug-ins report it.
        const auto key = static_cast<Qt::Key>(QChar::toUpper(codePoint));
        QTest::sendKeyEvent(QTest::Click, window, key, QString::fromUcs4(&codePoint, 1),
                            Qt::NoModifier);
    }
}

}  // namespace tirvanel

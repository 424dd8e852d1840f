#pragma once

#include <QPointF>
#include <QString>
#include <optional>

class QQuickWindow;

namespace tirvanel {

// Input made as a person's would be: the events enter through the window
// system's path (QtTest's window-system functions), so shortcuts, double
// clicks, pointer grabs and focus behave as with a real mouse and keyboard.

// Presses the left button at `point` (logical window pixels).
void pressAt(QQuickWindow* window, QPointF point);
// Releases it there, `heldMs` after the press as the events' time stamps say.
void releaseAt(QQuickWindow* window, QPointF point, int heldMs);

// The key of a Qt::Key name without its "Key_" prefix ("Return", "Escape",
// "1"); nullopt for a name Qt does not know.
std::optional<int> keyFromName(const QString& name);

// Presses and releases `key` on the window's focused item.
void clickKey(QQuickWindow* window, int key);

// Types `text` into the focused item: a press and release per character,
// each carrying that character's text.
void typeText(QQuickWindow* window, const QString& text);

}  // namespace tirvanel

#pragma once

#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

class QQuickItem;
class QQuickWindow;

namespace tirvanel {

// A keyed item that a person could see now. Rectangles are in logical
// window pixels.
struct DriveItem {
    QQuickItem* item = nullptr;
    QString key;
    QRectF rect;         // the whole item
    QRectF visiblePart;  // what of it the window and clipping ancestors leave
};

// Every item with an objectName that a person could see now, in tree order
// (depth first, children in childItems() order). An item counts when it is
// visible, its opacity with its ancestors' is above 0, and it meets the
// window within every clipping ancestor's bounds; an item of zero width or
// height counts when its position lies there, since a wrapper without a
// size still shows its children.
QList<DriveItem> visibleItems(QQuickWindow* window);

// The first of visibleItems() with this key.
std::optional<DriveItem> firstVisibleItem(QQuickWindow* window, const QString& key);

// The item's text for a reader: its `text` property when it has one, else
// its accessible name, else "".
QString itemText(QQuickItem* item);

// Whether the item is checked; nullopt when it cannot be. An item with a
// `checkable` property can be checked when that is true (buttons that
// toggle); one without it can be when it has a `checked` property (tiles and
// toggles of our own that declare only that).
std::optional<bool> itemChecked(const QQuickItem* item);

// {"key","text","enabled","checked","x","y","w","h"}, "checked" null when
// the item cannot be checked.
QJsonObject itemJson(const DriveItem& item);

// The items answer: {"items": [...]} of visibleItems().
QJsonObject itemsAnswer(QQuickWindow* window);

}  // namespace tirvanel

#include "app/drive/drive_items.h"

#include <QAccessible>
#include <QHash>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>

namespace tirvanel {

namespace {

// What of `rect` shows within `area`; nullopt when nothing does.
std::optional<QRectF> visiblePartOf(const QRectF& rect, const QRectF& area) {
    if (rect.isEmpty()) {
        // A wrapper without a size: where it sits decides.
        if (!area.contains(rect.topLeft())) {
            return std::nullopt;
        }
        return QRectF(rect.topLeft(), QSizeF(0, 0));
    }
    const QRectF part = rect.intersected(area);
    if (part.isEmpty()) {
        return std::nullopt;
    }
    return part;
}

// A popup (a sheet, a dialog) is not an item: what a person sees of it is
// the item that holds its content, so that item answers to the popup's key.
void gatherPopupKeys(const QQuickItem* item, QHash<const QQuickItem*, QString>& keys) {
    // Popups are declared inside items, which own them as plain objects.
    for (const QObject* object : item->children()) {
        if (object->objectName().isEmpty() || !object->inherits("QQuickPopup")) {
            continue;
        }
        const auto* content = object->property("contentItem").value<QQuickItem*>();
        if (content != nullptr && content->parentItem() != nullptr) {
            keys.insert(content->parentItem(), object->objectName());
        }
    }
    for (const QQuickItem* child : item->childItems()) {
        gatherPopupKeys(child, keys);
    }
}

QHash<const QQuickItem*, QString> popupKeys(const QQuickItem* root) {
    QHash<const QQuickItem*, QString> keys;
    gatherPopupKeys(root, keys);
    return keys;
}

// Depth first from `item`: `area` is what the window and the clipping
// ancestors leave visible, `opacity` the ancestors' opacity.
void collect(QQuickItem* item, QRectF area, qreal opacity,
             const QHash<const QQuickItem*, QString>& popups, QList<DriveItem>& found) {
    // isVisible() is the effective visibility: a hidden item hides its children.
    if (!item->isVisible()) {
        return;
    }
    opacity *= item->opacity();
    if (opacity <= 0) {
        return;
    }
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QString key = item->objectName().isEmpty() ? popups.value(item) : item->objectName();
    if (!key.isEmpty()) {
        if (const auto part = visiblePartOf(rect, area)) {
            found.append(DriveItem{item, key, rect, *part});
        }
    }
    if (item->clip()) {
        area = area.intersected(rect);
        if (area.isEmpty()) {
            return;
        }
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        collect(child, area, opacity, popups, found);
    }
}

bool hasProperty(const QObject* object, const char* name) {
    return object->metaObject()->indexOfProperty(name) >= 0;
}

}  // namespace

QList<DriveItem> visibleItems(QQuickWindow* window) {
    QList<DriveItem> found;
    if (window == nullptr || window->contentItem() == nullptr) {
        return found;
    }
    collect(window->contentItem(), QRectF(QPointF(0, 0), window->size()), 1.0,
            popupKeys(window->contentItem()), found);
    return found;
}

std::optional<DriveItem> firstVisibleItem(QQuickWindow* window, const QString& key) {
    const QList<DriveItem> items = visibleItems(window);
    for (const DriveItem& item : items) {
        if (item.key == key) {
            return item;
        }
    }
    return std::nullopt;
}

QString itemText(QQuickItem* item) {
    if (hasProperty(item, "text")) {
        return item->property("text").toString();
    }
    // Accessible.name, read through the public accessibility interface.
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item)) {
        return accessible->text(QAccessible::Name);
    }
    return {};
}

std::optional<bool> itemChecked(const QQuickItem* item) {
    const bool checkable = hasProperty(item, "checkable") ? item->property("checkable").toBool()
                                                          : hasProperty(item, "checked");
    if (!checkable) {
        return std::nullopt;
    }
    return item->property("checked").toBool();
}

QJsonObject itemJson(const DriveItem& item) {
    const std::optional<bool> checked = itemChecked(item.item);
    return QJsonObject{
        {u"key"_qs, item.key},
        {u"text"_qs, itemText(item.item)},
        {u"enabled"_qs, item.item->isEnabled()},
        {u"checked"_qs, checked ? QJsonValue(*checked) : QJsonValue(QJsonValue::Null)},
        {u"x"_qs, item.rect.x()},
        {u"y"_qs, item.rect.y()},
        {u"w"_qs, item.rect.width()},
        {u"h"_qs, item.rect.height()},
    };
}

QJsonObject itemsAnswer(QQuickWindow* window) {
    QJsonArray items;
    for (const DriveItem& item : visibleItems(window)) {
        items.append(itemJson(item));
    }
    return QJsonObject{{u"items"_qs, items}};
}

}  // namespace tirvanel

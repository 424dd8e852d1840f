/*
 * Checks which items of a QML scene are reported as visible, with what geometry, and how they are
 * written as JSON. The fixture loads one scene into a window of 200 by 200, and the tests look
 * items up by objectName, which serves as their key. The popup test at the end builds its own
 * scene, because a popup has to be opened and closed while the test watches.
 */
#include "app/drive/drive_items.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace tirvanel {
namespace {

// One scene with every way an item can be out of sight, on a 200x200
// window. Keys that must not be listed start with "no".
constexpr const char* kScene = R"(
import QtQuick
Item {
    objectName: "root"
    width: 200; height: 200
    Rectangle {
        objectName: "shown"
        x: 10; y: 10; width: 50; height: 20
        Text { objectName: "nested"; x: 5; y: 5; width: 30; height: 12; text: "hello" }
    }
    Rectangle {
        objectName: "noHidden"
        visible: false; width: 10; height: 10
        Rectangle { objectName: "noUnderHidden"; width: 5; height: 5 }
    }
    Rectangle { objectName: "noTransparent"; opacity: 0; width: 10; height: 10 }
    Item {
        opacity: 0.5
        Item {
            opacity: 0
            Rectangle { objectName: "noUnderTransparent"; width: 5; height: 5 }
        }
        Rectangle { objectName: "halfTransparent"; width: 5; height: 5 }
    }
    Item {
        objectName: "clipper"
        x: 100; y: 100; width: 50; height: 50
        clip: true
        Rectangle { objectName: "noClippedAway"; x: 60; width: 10; height: 10 }
        Rectangle {
            objectName: "halfClipped"
            x: 40; y: 40; width: 20; height: 20
            Rectangle { objectName: "noBeyondTheClip"; x: 15; y: 15; width: 5; height: 5 }
        }
    }
    Item {
        objectName: "unclipped"
        x: 100; y: 160; width: 10; height: 10
        Rectangle { objectName: "overflowing"; x: 20; width: 10; height: 10 }
    }
    Rectangle { objectName: "noOffScreen"; x: 300; width: 10; height: 10 }
    Rectangle { objectName: "partlyOffScreen"; x: 190; y: 190; width: 40; height: 20 }
    Item { objectName: "sizeless"; x: 20; y: 150 }
    Item { objectName: "noSizelessOffScreen"; x: -5; y: 10 }
    Item { objectName: "named"; width: 10; height: 10; Accessible.name: "Named" }
    Item { objectName: "toggle"; width: 10; height: 10; property bool checked: true }
    Item {
        objectName: "button"
        width: 10; height: 10
        property bool checkable: false
        property bool checked: true
    }
    Item {
        objectName: "switch"
        width: 10; height: 10
        property bool checkable: true
        property bool checked: false
    }
    Item { objectName: "disabled"; width: 10; height: 10; enabled: false }
}
)";

// Loads the scene afresh for each test. The root is declared last and so destroyed first, while
// the window and the engine it was made with still exist.
class DriveItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QQmlComponent component(&engine_);
        component.setData(kScene, QUrl());
        root_.reset(qobject_cast<QQuickItem*>(component.create()));
        // A mistake in the scene text makes create return null; the component's error string then
        // says where.
        ASSERT_NE(root_, nullptr) << component.errorString().toStdString();
        window_.resize(200, 200);
        // Sets the visual parent only: the window shows the item, but root_ still owns it.
        root_->setParentItem(window_.contentItem());
    }

    // Gives an empty optional when no visible item has the key, so callers assert on it before
    // they read it.
    std::optional<DriveItem> item(const QString& key) { return firstVisibleItem(&window_, key); }

    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<QQuickItem> root_;
};

// The single joined string checks presence, absence and order at once. Items without an objectName
// do not appear, though their opacity still acts on their children: halfTransparent stays under a
// parent at 0.5, while noUnderTransparent goes under one at 0. The overflowing item stays because
// its parent does not clip, and sizeless counts as a point inside the window.
TEST_F(DriveItemsTest, ListsWhatAPersonCouldSeeInTreeOrder) {
    QStringList keys;
    for (const DriveItem& found : visibleItems(&window_)) {
        keys.append(found.key);
    }
    EXPECT_EQ(keys.join(u' ').toStdString(),
              "root shown nested halfTransparent clipper halfClipped unclipped overflowing "
              "partlyOffScreen sizeless named toggle button switch disabled");
}

TEST_F(DriveItemsTest, VisiblePartIsWhatTheWindowAndClipsLeave) {
    const auto halfClipped = item(u"halfClipped"_qs);
    ASSERT_TRUE(halfClipped);
    EXPECT_EQ(halfClipped->rect, QRectF(140, 140, 20, 20));
    // The clipper covers 100 to 150 both ways and the item starts at 140, so 10 of its 20 pixels
    // remain. Its child at 155 lies wholly beyond the clip and is not listed.
    EXPECT_EQ(halfClipped->visiblePart, QRectF(140, 140, 10, 10));
    const auto partly = item(u"partlyOffScreen"_qs);
    ASSERT_TRUE(partly);
    // The item runs from 190 to 230 across and to 210 down; the window ends at 200, which leaves
    // 10 by 10.
    EXPECT_EQ(partly->visiblePart, QRectF(190, 190, 10, 10));
    const auto sizeless = item(u"sizeless"_qs);
    ASSERT_TRUE(sizeless);
    // Only the corner is compared: an item without size has no area, but its position must survive
    // the clipping.
    EXPECT_EQ(sizeless->visiblePart.topLeft(), QPointF(20, 150));
}

// The expected text can be compared whole because a QJsonObject keeps its keys sorted and the
// compact format adds no spaces.
struct JsonCase {
    const char* key;
    const char* json;
};

class DriveItemJsonTest : public DriveItemsTest, public ::testing::WithParamInterface<JsonCase> {};

// Text from the text property or the accessible name; checked only where it
// can be; geometry in window coordinates.
TEST_P(DriveItemJsonTest, GivesTextStateAndWindowGeometry) {
    const auto found = item(QString::fromUtf8(GetParam().key));
    ASSERT_TRUE(found);
    EXPECT_EQ(QJsonDocument(itemJson(*found)).toJson(QJsonDocument::Compact).toStdString(),
              GetParam().json);
}

// The position of nested adds its parent's offset: 10 + 5 = 15 both ways. The three checked cases
// differ in checkable: toggle has no such property and reports its state, button has it false and
// gives null although checked is true, and switch has it true and gives its false state. A
// disabled item is still listed, with enabled false.
INSTANTIATE_TEST_SUITE_P(
    Items, DriveItemJsonTest,
    ::testing::Values(JsonCase{"nested", R"({"checked":null,"enabled":true,"h":12,"key":"nested",)"
                                         R"("text":"hello","w":30,"x":15,"y":15})"},
                      JsonCase{"named", R"({"checked":null,"enabled":true,"h":10,"key":"named",)"
                                        R"("text":"Named","w":10,"x":0,"y":0})"},
                      JsonCase{"toggle", R"({"checked":true,"enabled":true,"h":10,"key":"toggle",)"
                                         R"("text":"","w":10,"x":0,"y":0})"},
                      JsonCase{"button", R"({"checked":null,"enabled":true,"h":10,"key":"button",)"
                                         R"("text":"","w":10,"x":0,"y":0})"},
                      JsonCase{"switch", R"({"checked":false,"enabled":true,"h":10,"key":"switch",)"
                                         R"("text":"","w":10,"x":0,"y":0})"},
                      JsonCase{"disabled",
                               R"({"checked":null,"enabled":false,"h":10,"key":"disabled",)"
                               R"("text":"","w":10,"x":0,"y":0})"}));

}  // namespace
}  // namespace tirvanel

namespace tirvanel {
namespace {

// A popup is no item of its own: the item holding its content answers to
// the popup's key while it is open.
TEST(DriveItemsPopup, AnOpenPopupAnswersToItsKey) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import QtQuick.Controls.Basic
Item {
    width: 200; height: 200
    Popup {
        objectName: "sheet"; x: 20; y: 30; width: 100; height: 50; padding: 0
        Text { text: "inside" }
    }
    Popup { objectName: "closedSheet"; width: 10; height: 10 }
}
)",
                      QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(200, 200);
    // A popup opens inside a window, so the root must be in one before open is called.
    root->setParentItem(window.contentItem());
    // Searched for as a QObject, because a popup is not a QQuickItem and is missing from the tree
    // of items.
    QObject* sheet = root->findChild<QObject*>(u"sheet"_qs);
    ASSERT_NE(sheet, nullptr);
    // Called by name through the meta-object, so the test needs no C++ type for the popup.
    QMetaObject::invokeMethod(sheet, "open");

    const auto found = firstVisibleItem(&window, u"sheet"_qs);
    ASSERT_TRUE(found);
    // The popup's own place and size in the window, not those of the text inside it.
    EXPECT_EQ(found->rect, QRectF(20, 30, 100, 50));
    EXPECT_FALSE(firstVisibleItem(&window, u"closedSheet"_qs));
    QMetaObject::invokeMethod(sheet, "close");
    // Asked right after close, with no event loop run in between, so the key has to be gone at
    // once.
    EXPECT_FALSE(firstVisibleItem(&window, u"sheet"_qs));
}

}  // namespace
}  // namespace tirvanel

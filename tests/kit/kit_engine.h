#pragma once

#include "app/app_context.h"
#include "app/prefs/memory_preference_store.h"
#include "app/theme/theme.h"

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

namespace tirvanel::test {

// A shown window and a QML engine over an application context whose random
// factory hands out generators seeded 1, 2, 3, ... in turn.
class KitEngine : public ::testing::Test {
protected:
    void SetUp() override {
        AppContext::Fixed fixed;
        fixed.bundle = std::make_shared<const ContentBundle>();
        fixed.prefs = std::make_unique<MemoryPreferenceStore>();
        fixed.newRandom = [seeds = std::make_shared<int>(0)] { return Random(++*seeds); };
        context_ = std::make_unique<AppContext>(std::move(fixed));
        context_->attachTo(&engine_);
        engine_.addImportPath(u"qrc:/"_qs);
        window_.resize(420, 860);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    void setReduceMotion(bool on) { context_->theme()->setReduceMotion(on); }

    // Makes `qml` (after the imports) in the window; the window owns it.
    template <typename T = QQuickItem>
    T* make(const QString& qml) {
        QQmlComponent component(&engine_);
        component.setData(("import QtQuick\nimport Tirvanel.Kit\n" + qml).toUtf8(), QUrl());
        QObject* object = component.beginCreate(engine_.rootContext());
        if (object == nullptr) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        auto* item = qobject_cast<QQuickItem*>(object);
        item->setParentItem(window_.contentItem());
        item->setParent(window_.contentItem());
        component.completeCreate();
        return qobject_cast<T*>(object);
    }

    // Lets the window draw a few frames.
    void frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            window_.update();
            QTest::qWait(20);
        }
    }

    QQmlEngine engine_;
    std::unique_ptr<AppContext> context_;
    QQuickWindow window_;
};

}  // namespace tirvanel::test

// The home screen's update banner in a window, over the application's own
// update nodes asking a real HTTP server on loopback.

#include "app/app_context.h"
#include "app/prefs/memory_preference_store.h"
#include "app/update/update_check.h"
#include "ui/ui_plugins.h"
#include "update_test_site.h"

#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

// Takes the desktop's URL opening for http addresses, as the browser would.
class InstallerOpener : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> opened;

public slots:
    // This has to be a slot: QDesktopServices finds it by the name "open" through the meta-object
    // and passes it the address.
    void open(const QUrl& url) { opened.push_back(url); }
};

namespace tirvanel {
namespace {

using test::TestSite;

// Members are destroyed in reverse order: the window goes first with the banner inside it, then
// the QML engine, then the context the engine was attached to, and the site and the opener last.
// Keep that order when adding members.
class UpdateBannerScreen : public ::testing::Test {
protected:
    void SetUp() override {
        QDesktopServices::setUrlHandler(u"http"_qs, &opener_, "open");
        // The site offers one build more than the running copy, whatever its number is: an
        // installed 41 is offered 42. The test therefore needs no change when the build number
        // moves.
        const qint64 installed = installedBuildNumber().toLongLong();
        site_ = std::make_unique<TestSite>(
            TestSite::Answer{TestSite::document(QByteArray::number(installed + 1))});
        newer_ = QString::number(installed + 1);

        AppContext::Fixed fixed;
        fixed.bundle = std::make_shared<const ContentBundle>();
        auto prefs = std::make_unique<MemoryPreferenceStore>();
        // The context takes ownership of the store, so a plain pointer is kept to read it later.
        // It is valid only while context_ lives.
        prefs_ = prefs.get();
        fixed.prefs = std::move(prefs);
        fixed.clock = Clock([] { return QDateTime(QDate(2025, 6, 13), QTime(12, 0)); });
        fixed.siteUrl = site_->base();
        fixed.checkForUpdates = true;
        context_ = std::make_unique<AppContext>(std::move(fixed));
        context_->attachTo(&engine_);
        engine_.addImportPath(u"qrc:/"_qs);
        window_.resize(420, 200);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // The handler table belongs to the whole process, while the opener dies with this test.
    void TearDown() override { QDesktopServices::unsetUrlHandler(u"http"_qs); }

    QQuickItem* makeBanner() {
        QQmlComponent component(&engine_);
        component.setData("import QtQuick\nimport Tirvanel.Home\nUpdateBanner { width: 400 }",
                          QUrl());
        auto* banner = qobject_cast<QQuickItem*>(component.create());
        if (banner == nullptr) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        // The QObject parent owns the banner and deletes it with the window's content; the visual
        // parent is what puts it in the scene. Both are needed.
        banner->setParent(window_.contentItem());
        banner->setParentItem(window_.contentItem());
        return banner;
    }

    void click(QQuickItem* item) {
        // The mouse event takes window coordinates, so the item's centre is mapped to the scene
        // first. The item must already have its size and place.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window_, Qt::LeftButton, {}, centre.toPoint());
    }

    InstallerOpener opener_;
    std::unique_ptr<TestSite> site_;
    QString newer_;
    MemoryPreferenceStore* prefs_ = nullptr;
    std::unique_ptr<AppContext> context_;
    QQmlEngine engine_;
    QQuickWindow window_;
};

TEST_F(UpdateBannerScreen, AnnouncesInstallsFromTheKeyboardAndClosesForThatBuild) {
    EXPECT_EQ(site_->requests(), 0) << "no check before the banner reads the update";
    QQuickItem* banner = makeBanner();
    ASSERT_NE(banner, nullptr);
    // No event loop turn has run since the banner was created, so the answer cannot have arrived
    // yet.
    EXPECT_EQ(banner->height(), 0) << "no space while the check runs";
    ASSERT_TRUE(QTest::qWaitFor([banner] { return banner->height() > 0; }, 5000));
    EXPECT_EQ(site_->requests(), 1);
    EXPECT_TRUE(banner->isVisible());

    auto* text = banner->findChild<QQuickItem*>(u"update-banner-text"_qs);
    ASSERT_NE(text, nullptr);
    // Nothing is stored and no language is set here, so the texts come in Hebrew.
    EXPECT_EQ(text->property("text").toString(), u"גרסה חדשה של טירוונל זמינה");
    auto* install = banner->findChild<QQuickItem*>(u"update-install"_qs);
    auto* dismiss = banner->findChild<QQuickItem*>(u"update-dismiss"_qs);
    ASSERT_NE(install, nullptr);
    ASSERT_NE(dismiss, nullptr);
    EXPECT_EQ(install->property("label").toString(), u"עדכון");
    EXPECT_EQ(dismiss->property("label").toString(), u"יציאה");

    // Key events go to the item with active focus, so the button must take it before Return is
    // pressed.
    install->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window_, Qt::Key_Return);
    ASSERT_EQ(opener_.opened.size(), 1U);
    EXPECT_EQ(opener_.opened[0], QUrl(site_->base() + u"/download/tirvanel-setup.exe"_qs));
    EXPECT_TRUE(install->isVisible()) << "the button comes back after opening";
    EXPECT_GT(banner->height(), 0);

    // Closing comes last because it hides the banner and its install button with it.
    click(dismiss);
    EXPECT_TRUE(QTest::qWaitFor([banner] { return banner->height() == 0; }, 2000));
    EXPECT_FALSE(banner->isVisible());
    // What is stored is the number of the build that was offered, not a plain yes, so that a later
    // build can still be announced.
    EXPECT_EQ(prefs_->string(u"updateDismissed"_qs), newer_);
    EXPECT_EQ(site_->requests(), 1);
}

}  // namespace
}  // namespace tirvanel

int main(int argc, char** argv) {
    // The platform is chosen when QGuiApplication is constructed, so the variable must be set
    // before it. A value already in the environment wins, which lets the test run in a visible
    // window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    // The style must be chosen before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(u"Material"_qs);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "update_banner_test.moc"

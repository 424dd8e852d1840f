#include "app/app_context.h"

#include "app/prefs/preference_store.h"
#include "app/router/router.h"
#include "app/sound/sound_player.h"
#include "app/state/passage_views.h"
#include "app/state/settings_notifier.h"
#include "app/state/strings_provider.h"
#include "app/state/texts_provider.h"
#include "app/theme/theme.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QLocale>
#include <QQmlEngine>
#include <random>

namespace tirvanel {

namespace {
constexpr const char* kContextProperty = "tirvanelAppContext";
}

RandomFactory systemRandomFactory() {
    return [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return Random(seed);
    };
}

AppContext::AppContext(Fixed fixed, QObject* parent)
    : QObject(parent),
      fixed_(std::move(fixed)),
      settings_(new SettingsNotifier(fixed_.prefs.get(), this)),
      strings_(new StringsProvider(settings_, this)),
      texts_(new TextsProvider(fixed_.bundle, this)),
      theme_(new Theme(this)),
      router_(new Router(this)),
      now_(new NowNotifier(&fixed_.clock, this)),
      passageViews_(std::make_unique<PassageViews>(fixed_.bundle)) {
    theme_->setMode(settings_->settings().theme);
    connect(settings_, &SettingsNotifier::themeChanged, theme_,
            [this] { theme_->setMode(settings_->settings().theme); });
    connect(settings_, &SettingsNotifier::langChanged, this, &AppContext::applyLanguage);
    applyLanguage();
    // Whatever is still pending reaches the disk before the process ends.
    if (QCoreApplication::instance() != nullptr) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [this] { fixed_.prefs->flush(); });
    }
}

AppContext::~AppContext() {
    fixed_.prefs->flush();
}

void AppContext::attachTo(QQmlEngine* engine) {
    engine->setProperty(kContextProperty, QVariant::fromValue(this));
    // The nodes belong to the context, never to the engine's garbage collector.
    for (QObject* node :
         std::initializer_list<QObject*>{settings_, strings_, texts_, theme_, router_, now_}) {
        QJSEngine::setObjectOwnership(node, QJSEngine::CppOwnership);
    }
}

AppContext* AppContext::of(QQmlEngine* engine) {
    auto* context = engine->property(kContextProperty).value<AppContext*>();
    Q_ASSERT_X(context != nullptr, "AppContext::of", "the engine has no application context");
    return context;
}

void AppContext::applyLanguage() {
    const bool hebrew = settings_->settings().lang == AppLang::he;
    QLocale::setDefault(QLocale(hebrew ? QLocale::Hebrew : QLocale::English,
                                hebrew ? QLocale::Israel : QLocale::UnitedStates));
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::setLayoutDirection(hebrew ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

}  // namespace tirvanel

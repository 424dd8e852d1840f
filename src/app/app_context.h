#pragma once

#include "app/prefs/preference_store.h"
#include "app/sound/sound_player.h"
#include "app/state/clock.h"
#include "core/content/content_bundle.h"
#include "core/random.h"

#include <QObject>
#include <functional>
#include <memory>

class QQmlEngine;

namespace tirvanel {

class NowNotifier;
class PassageViews;
class Router;
class SettingsNotifier;
class StringsProvider;
class TextsProvider;
class Theme;

// Makes a fresh generator for each game or effect that needs chance.
using RandomFactory = std::function<Random()>;
RandomFactory systemRandomFactory();

// The composition root: holds the values fixed at start-up and every node of
// the state graph, and hands them to QML. Nodes live as long as the context.
class AppContext : public QObject {
    Q_OBJECT

public:
    struct Fixed {
        std::shared_ptr<const ContentBundle> bundle;
        std::unique_ptr<PreferenceStore> prefs;
        std::unique_ptr<SoundPlayer> soundPlayer;
        Clock clock;
        RandomFactory newRandom = systemRandomFactory();
    };

    explicit AppContext(Fixed fixed, QObject* parent = nullptr);
    ~AppContext() override;

    // QML singletons find their node through the engine they are made for.
    void attachTo(QQmlEngine* engine);
    static AppContext* of(QQmlEngine* engine);

    const std::shared_ptr<const ContentBundle>& bundle() const { return fixed_.bundle; }
    PreferenceStore* prefs() const { return fixed_.prefs.get(); }
    SoundPlayer* soundPlayer() const { return fixed_.soundPlayer.get(); }
    const Clock& clock() const { return fixed_.clock; }
    Random newRandom() const { return fixed_.newRandom(); }

    SettingsNotifier* settings() const { return settings_; }
    StringsProvider* strings() const { return strings_; }
    TextsProvider* texts() const { return texts_; }
    Theme* theme() const { return theme_; }
    Router* router() const { return router_; }
    NowNotifier* now() const { return now_; }
    // The lexicon, the passages' views and the gloss pool, built on first use.
    PassageViews& passageViews() const { return *passageViews_; }

private:
    void applyLanguage();

    Fixed fixed_;
    SettingsNotifier* settings_;
    StringsProvider* strings_;
    TextsProvider* texts_;
    Theme* theme_;
    Router* router_;
    NowNotifier* now_;
    std::unique_ptr<PassageViews> passageViews_;
};

}  // namespace tirvanel

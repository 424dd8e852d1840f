#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>

class QAbstractNativeEventFilter;

namespace tirvanel {

class Theme;

// A desktop setting that speaks about animations.
struct DesktopSetting {
    const char* nameSpace;
    const char* key;
};

// Where Linux desktops keep the preference, as their settings portal names
// it: the common key, GNOME's switch for animations and KDE's animation speed.
inline constexpr std::array kMotionSettings{
    DesktopSetting{"org.freedesktop.appearance", "reduced-motion"},
    DesktopSetting{"org.gnome.desktop.interface", "enable-animations"},
    DesktopSetting{"org.kde.kdeglobals.KDE", "AnimationDurationFactor"},
};

// What one desktop setting's value says: true to reduce motion, false to
// animate, nothing when the setting is not one of kMotionSettings or its
// value cannot be read as that setting.
std::optional<bool> reduceMotionFrom(const QString& nameSpace, const QString& key,
                                     const QVariant& value);

// The platform's reduce-motion preference, fed into Theme.reduceMotion. Motion
// is reduced when any desktop setting asks for it or when it is forced (the
// --reduce-motion option); a desktop that says nothing leaves it off.
class MotionPreference : public QObject {
    Q_OBJECT

public:
    MotionPreference(Theme* theme, bool forced, QObject* parent = nullptr);
    ~MotionPreference() override;

    // A preference that reads the desktop now and follows its changes.
    // Without a desktop to ask (no session bus, no portal) it stays silent.
    static MotionPreference* follow(Theme* theme, bool forced, QObject* parent);

    // A desktop setting was read or has changed.
    void desktopSettingChanged(const QString& nameSpace, const QString& key, const QVariant& value);
    // Windows' "show animations in Windows" switch.
    void windowsAnimationsChanged(bool enabled);

    bool reduce() const;

private:
    void listenToDesktop();
    void apply();

    Theme* theme_;
    bool forced_;
    // What each of kMotionSettings said last, then what Windows said.
    std::array<std::optional<bool>, kMotionSettings.size() + 1> said_;
    std::unique_ptr<QAbstractNativeEventFilter> windowsWatcher_;
};

}  // namespace tirvanel

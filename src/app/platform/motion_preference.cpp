/*
 * Combines what the desktop says about animations into one yes or no for the theme. Portal values
 * arrive through desktopSettingChanged(), which has reduceMotionFrom() interpret them, and the
 * Windows switch arrives through windowsAnimationsChanged(). Each source has its own slot in
 * said_, and each update ends in apply(), which weighs all slots again, so one source dropping its
 * request does not undo another's.
 */
#include "app/platform/motion_preference.h"

#include "app/theme/theme.h"
#ifdef TIRVANEL_DESKTOP_PORTAL
#include "app/platform/portal_settings.h"
#endif

#include <QAbstractNativeEventFilter>
#include <algorithm>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <QCoreApplication>
#endif

namespace tirvanel {

namespace {

// Goes by the stored type, not by what QVariant could convert: a bool, a double or a text gives
// nothing.
std::optional<qint64> integerOf(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UChar:
        case QMetaType::UShort:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::Int:
        case QMetaType::LongLong:
            return value.toLongLong();
        default:
            return std::nullopt;
    }
}

// KDE keeps its settings as text; a number may also come as one.
std::optional<double> numberOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Double) {
        return value.toDouble();
    }
    if (const auto integer = integerOf(value)) {
        return static_cast<double>(*integer);
    }
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        // " 0.5 " gives 0.5; an empty text or a word leaves ok false and the result is nothing.
        const double number = value.toString().trimmed().toDouble(&ok);
        if (ok) {
            return number;
        }
    }
    return std::nullopt;
}

#ifdef Q_OS_WIN
// Gives nothing when the query fails, so that a failure is not taken for an answer.
std::optional<bool> windowsAnimationsEnabled() {
    BOOL enabled = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &enabled, 0)) {
        return std::nullopt;
    }
    return enabled != FALSE;
}

// Windows tells every top-level window when a system parameter changes.
class WindowsSettingWatcher final : public QAbstractNativeEventFilter {
public:
    explicit WindowsSettingWatcher(MotionPreference* preference) : preference_(preference) {}

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETCLIENTAREAANIMATION) {
            // The message tells which parameter was set, so the current value is queried anew.
            if (const auto enabled = windowsAnimationsEnabled()) {
                preference_->windowsAnimationsChanged(*enabled);
            }
        }
        // False lets the message go on to its normal handling.
        return false;
    }

private:
    MotionPreference* preference_;
};
#endif

}  // namespace

std::optional<bool> reduceMotionFrom(const QString& nameSpace, const QString& key,
                                     const QVariant& value) {
    if (nameSpace == QLatin1String(kMotionSettings[0].nameSpace) &&
        key == QLatin1String(kMotionSettings[0].key)) {
        // 1 asks for reduced motion; 0 and unknown values are "no preference".
        const auto level = integerOf(value);
        // A level of 2 gives false; only a value that is not an integer gives nothing.
        return level ? std::optional<bool>(*level == 1) : std::nullopt;
    }
    if (nameSpace == QLatin1String(kMotionSettings[1].nameSpace) &&
        key == QLatin1String(kMotionSettings[1].key)) {
        if (value.typeId() != QMetaType::Bool) {
            return std::nullopt;
        }
        // Inverted, because the setting says "animate" and the result says "reduce".
        return !value.toBool();
    }
    if (nameSpace == QLatin1String(kMotionSettings[2].nameSpace) &&
        key == QLatin1String(kMotionSettings[2].key)) {
        // A factor of 0 makes every animation instant.
        const auto factor = numberOf(value);
        // Written as a negated >= so that NaN, which fails every ordered comparison, is refused
        // along with negative factors.
        if (!factor || !(*factor >= 0.0)) {
            return std::nullopt;
        }
        // A factor of 0.5 or 2 only changes the speed and gives false.
        return *factor == 0.0;
    }
    return std::nullopt;
}

MotionPreference::MotionPreference(Theme* theme, bool forced, QObject* parent)
    : QObject(parent), theme_(theme), forced_(forced) {
    // Gives the theme the forced state at once, before the desktop has said anything.
    apply();
}

// The Windows watcher removes itself from the application as it goes.
MotionPreference::~MotionPreference() = default;

MotionPreference* MotionPreference::follow(Theme* theme, bool forced, QObject* parent) {
    auto* preference = new MotionPreference(theme, forced, parent);
    preference->listenToDesktop();
    return preference;
}

void MotionPreference::listenToDesktop() {
#ifdef TIRVANEL_DESKTOP_PORTAL
    QList<std::pair<QString, QString>> keys;
    for (const DesktopSetting& setting : kMotionSettings) {
        keys.append({QLatin1String(setting.nameSpace), QLatin1String(setting.key)});
    }
    auto* portal = new PortalSettings(keys, this);
    // The portal's answers arrive through the event loop, so connecting after the constructor has
    // sent its requests loses none.
    connect(portal, &PortalSettings::settingChanged, this,
            &MotionPreference::desktopSettingChanged);
#endif
#ifdef Q_OS_WIN
    // The watcher reports changes only, so the present state is read first.
    if (const auto enabled = windowsAnimationsEnabled()) {
        windowsAnimationsChanged(*enabled);
    }
    windowsWatcher_ = std::make_unique<WindowsSettingWatcher>(this);
    // Needs an existing application object, which does not take ownership of the filter.
    QCoreApplication::instance()->installNativeEventFilter(windowsWatcher_.get());
#endif
}

void MotionPreference::desktopSettingChanged(const QString& nameSpace, const QString& key,
                                             const QVariant& value) {
    for (std::size_t i = 0; i < kMotionSettings.size(); ++i) {
        if (nameSpace == QLatin1String(kMotionSettings[i].nameSpace) &&
            key == QLatin1String(kMotionSettings[i].key)) {
            // The slot has the setting's index in kMotionSettings. An unreadable value empties it,
            // and so withdraws what the setting said before.
            said_[i] = reduceMotionFrom(nameSpace, key, value);
            apply();
            return;
        }
    }
}

void MotionPreference::windowsAnimationsChanged(bool enabled) {
    // The last slot, index 3 after the three settings, belongs to Windows.
    said_.back() = !enabled;
    apply();
}

// An empty slot counts as no request: nothing, true, nothing, nothing gives true, while four empty
// slots give the value of forced_.
bool MotionPreference::reduce() const {
    return forced_ || std::any_of(said_.begin(), said_.end(),
                                  [](const std::optional<bool>& s) { return s.value_or(false); });
}

void MotionPreference::apply() {
    theme_->setReduceMotion(reduce());
}

}  // namespace tirvanel

/*
 * Gathers the texts and option lists of the settings screen from the application's strings, update
 * state and version. After attach, a change in any of the three sources reruns recompute, which
 * rebuilds all cached values together and announces them with one signal. The language options and
 * the reading sample are fixed and stay outside that cycle. A tap on the update row acts on the
 * update state as it is at that moment, not on the cached line.
 */
#include "app/settings/settings_page.h"

#include "app/app_context.h"
#include "app/settings/app_version.h"
#include "app/state/strings_provider.h"
#include "app/update/update_notifier.h"
#include "core/settings/reading_size.h"

#include <QQmlEngine>
#include <QVariantMap>
#include <functional>
#include <utility>

namespace tirvanel {

SettingsPage::SettingsPage(QObject* parent) : QObject(parent) {}

void SettingsPage::componentComplete() {
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(AppContext::of(engine));
    }
}

void SettingsPage::attach(AppContext* context) {
    // A repeated attach is ignored, since it would double the connections and so each rebuild.
    if (context_ != nullptr || context == nullptr) {
        return;
    }
    context_ = context;
    connect(context->strings(), &StringsProvider::changed, this, &SettingsPage::recompute);
    connect(context->updates(), &UpdateNotifier::changed, this, &SettingsPage::recompute);
    connect(context->appVersion(), &AppVersion::textChanged, this, &SettingsPage::recompute);
    // Started after the connections, so a change it signals is not missed; the recompute that
    // follows fills the values even if it signals nothing.
    context->updates()->start();
    recompute();
}

QVariantList SettingsPage::languageOptions() {
    // Each language is named in itself, the same whatever the interface language.
    return {QVariantMap{{u"value"_qs, u"he"_qs}, {u"label"_qs, u"עברית"_qs}},
            QVariantMap{{u"value"_qs, u"en"_qs}, {u"label"_qs, u"English"_qs}}};
}

QString SettingsPage::readingSample() {
    // Yiddish whatever the interface language: it is the reading text.
    return u"אַ גוטן טאָג, ליבע קינדער"_qs;
}

void SettingsPage::updateTapped() {
    if (context_ == nullptr) {
        return;
    }
    UpdateNotifier* updates = context_->updates();
    if (!updates->available()) {
        return;
    }
    // hasUpdate is tested first because update() is dereferenced next. A found update that carries
    // no install action falls through to a new check, as do a failed check and an up-to-date copy.
    if (updates->hasUpdate() && updates->update()->install) {
        // Opening the download may hand control to the desktop; keep our own copy.
        const std::function<void()> install = updates->update()->install;
        install();
        return;
    }
    updates->checkNow();
}

// Needs context_, so it is reached only from attach and the connections made there.
void SettingsPage::recompute() {
    const S& s = context_->strings()->s();
    const UpdateNotifier* updates = context_->updates();
    const auto option = [](const QString& value, const QString& label, const QString& icon) {
        return QVariantMap{{u"value"_qs, value}, {u"label"_qs, label}, {u"icon"_qs, icon}};
    };
    themeOptions_ = {option(u"system"_qs, s.themeSystem(), u"brightness-auto"_qs),
                     option(u"light"_qs, s.themeLight(), u"sun"_qs),
                     option(u"dark"_qs, s.themeDark(), u"moon"_qs)};
    // The sizes are appended below, so without clearing, a second run would leave eight segments
    // instead of four.
    readingSizeOptions_.clear();
    const std::pair<ReadingSize, QString> sizes[] = {
        {ReadingSize::standard, s.readingSizeDefault()},
        {ReadingSize::large, s.readingSizeLarge()},
        {ReadingSize::larger, s.readingSizeLarger()},
        {ReadingSize::largest, s.readingSizeLargest()}};
    for (const auto& [size, label] : sizes) {
        readingSizeOptions_.append(QVariantMap{{u"value"_qs, readingSizeName(size)},
                                               {u"label"_qs, label},
                                               {u"glyph"_qs, u"א"_qs},
                                               {u"glyphScale"_qs, readingSizeFactor(size)}});
    }
    shareText_ = s.shareAppText(context_->siteUrl());
    updateShown_ = updates->available();
    // The order decides which state wins: while a check is running, its text hides an earlier
    // failure or a found update.
    updateLine_ = updates->loading()     ? s.updateChecking()
                  : updates->failed()    ? s.updateFailed()
                  : updates->hasUpdate() ? s.updateReady(updates->version())
                                         : s.updateLatest();
    const QString& version = context_->appVersion()->text();
    versionLine_ = version.isEmpty() ? QString() : s.version(version);
    emit changed();
}

}  // namespace tirvanel

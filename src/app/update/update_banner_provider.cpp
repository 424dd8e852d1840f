/*
 * Derives what the banner shows from two sources, the latest check outcome and the stored
 * dismissal, and works it out again whenever either signals a change. The result is kept in
 * update_, so install() and dismiss() act on what the banner is showing. Dismissing goes out
 * through the other notifier, whose signal comes back here and clears update_.
 */
#include "app/update/update_banner_provider.h"

#include "app/app_context.h"
#include "app/update/update_notifier.h"

namespace tirvanel {

UpdateBannerProvider::UpdateBannerProvider(UpdateNotifier* updates,
                                           UpdateDismissedNotifier* dismissed, QObject* parent)
    : QObject(parent), updates_(updates), dismissed_(dismissed) {
    connect(updates_, &UpdateNotifier::changed, this, &UpdateBannerProvider::recompute);
    connect(dismissed_, &UpdateDismissedNotifier::changed, this, &UpdateBannerProvider::recompute);
    recompute();
}

UpdateBannerProvider* UpdateBannerProvider::create(QQmlEngine* engine, QJSEngine*) {
    AppContext* context = AppContext::of(engine);
    context->updates()->start();
    return context->updateBanner();
}

void UpdateBannerProvider::recompute() {
    std::optional<AppUpdate> next;
    const std::optional<AppUpdate>& checked = updates_->update();
    // With no stored dismissal the optional is empty and differs from any build, so the update is
    // shown.
    if (updates_->state() == UpdateNotifier::State::data && checked &&
        dismissed_->dismissed() != checked->build) {
        next = checked;
    }
    // Compared before update_ is overwritten; the install action takes no part, because a
    // std::function cannot be compared.
    const bool same =
        next.has_value() == update_.has_value() &&
        (!next || (next->build == update_->build && next->version == update_->version));
    update_ = std::move(next);
    if (!same) {
        emit changed();
    }
}

void UpdateBannerProvider::install() {
    // The installing_ test also stops a second call made while the action is still running.
    if (!update_ || installing_ || !update_->install) {
        return;
    }
    installing_ = true;
    emit installingChanged();
    // The opener may hand control to the desktop; keep our own copy of the action.
    const std::function<void()> action = update_->install;
    action();
    installing_ = false;
    emit installingChanged();
}

void UpdateBannerProvider::dismiss() {
    if (update_) {
        // dismiss() signals a change that makes recompute() replace update_ during the call, so
        // the argument must not refer to it.
        const AppUpdate update = *update_;
        dismissed_->dismiss(update);
    }
}

}  // namespace tirvanel

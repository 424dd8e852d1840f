#pragma once

#include "app/update/update_check.h"

#include <QObject>
#include <QQmlEngine>
#include <optional>

namespace tirvanel {

class UpdateDismissedNotifier;
class UpdateNotifier;

// The update the home screen's banner announces: the checked update unless
// the learner closed the banner for that build; none while a check runs or
// after it failed. Reading it from QML starts the automatic check.
class UpdateBannerProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
    Q_PROPERTY(QString build READ build NOTIFY changed FINAL)
    Q_PROPERTY(QString version READ version NOTIFY changed FINAL)
    // True while the installer's download is being opened.
    Q_PROPERTY(bool installing READ installing NOTIFY installingChanged FINAL)

public:
    UpdateBannerProvider(UpdateNotifier* updates, UpdateDismissedNotifier* dismissed,
                         QObject* parent = nullptr);

    static UpdateBannerProvider* create(QQmlEngine* engine, QJSEngine*);

    const std::optional<AppUpdate>& update() const { return update_; }
    bool shown() const { return update_.has_value(); }
    QString build() const { return update_ ? update_->build : QString(); }
    QString version() const { return update_ ? update_->version : QString(); }
    bool installing() const { return installing_; }

    // Opens the installer's download; a failure to open it is ignored.
    Q_INVOKABLE void install();
    // Stores the build as dismissed: the banner stays away until a newer one.
    Q_INVOKABLE void dismiss();

signals:
    void changed();
    void installingChanged();

private:
    void recompute();

    UpdateNotifier* updates_;
    UpdateDismissedNotifier* dismissed_;
    std::optional<AppUpdate> update_;
    bool installing_ = false;
};

}  // namespace tirvanel

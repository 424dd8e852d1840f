#pragma once

#include <QObject>
#include <QQmlEngine>
#include <optional>

namespace tirvanel {

class PreferenceStore;

// The text the learner chose for the home screen, stored under "homeText";
// none until the learner picks or opens a text.
class HomeTextNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The selected id, or an empty string when there is none.
    Q_PROPERTY(QString textId READ textId NOTIFY changed FINAL)

public:
    // A stored value that cannot be read as a string is kept aside and
    // counts as no choice.
    HomeTextNotifier(PreferenceStore* store, QObject* parent);

    static HomeTextNotifier* create(QQmlEngine* engine, QJSEngine*);

    // Reads the stored value again after the whole store was replaced (a
    // restored backup), and tells every watcher.
    void reload();

    const std::optional<QString>& selected() const { return selected_; }
    QString textId() const { return selected_.value_or(QString()); }

    // Writes only when the choice changes.
    Q_INVOKABLE void select(const QString& id);

signals:
    void changed();

private:
    PreferenceStore* store_;
    std::optional<QString> selected_;
};

}  // namespace tirvanel

#pragma once

#include "core/catalogue/known_texts.h"

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

class PreferenceStore;
class TextsProvider;

// The texts the learner knows of and the new texts already announced. Each
// change replaces the whole value, tells every watcher, and writes both
// lists, sorted, to "knownTexts" and "announcedTexts".
class KnownTextsNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Reads both lists. Without a readable "knownTexts" the known set is
    // seeded from what the store holds and written at once; an unreadable
    // value is kept aside first.
    KnownTextsNotifier(PreferenceStore* store, const TextsProvider* texts, QObject* parent);

    static KnownTextsNotifier* create(QQmlEngine* engine, QJSEngine*);

    // Reads the stored value again after the whole store was replaced (a
    // restored backup), and tells every watcher.
    void reload();

    const KnownTexts& value() const { return value_; }

    // The learner opened the text (study or reading review).
    Q_INVOKABLE void seen(const QString& id);
    // The home screen showed these texts in its new-text sheet.
    Q_INVOKABLE void announced(const QStringList& ids);

signals:
    void changed();

private:
    void load();
    void save(KnownTexts next);

    PreferenceStore* store_;
    const TextsProvider* texts_;
    KnownTexts value_;
};

}  // namespace tirvanel

#pragma once

#include "core/catalogue/new_texts.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace tirvanel {

class KnownTextsNotifier;
class TextsProvider;

// A list of catalogue texts derived from the known texts; it tells its
// watchers only when the list really changes.
class DerivedTextList : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList ids READ ids NOTIFY changed FINAL)
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)

public:
    const Catalogue& texts() const { return texts_; }
    QStringList ids() const;
    int count() const { return static_cast<int>(texts_.size()); }
    Q_INVOKABLE bool contains(const QString& id) const { return textById(texts_, id) != nullptr; }

signals:
    void changed();

protected:
    using QObject::QObject;
    void replace(Catalogue texts);

private:
    Catalogue texts_;
};

// The catalogue texts, in catalogue order, the learner does not know of yet:
// they carry the "new" badge.
class NewTextsProvider : public DerivedTextList {
    Q_OBJECT
    QML_NAMED_ELEMENT(NewTexts)
    QML_SINGLETON

public:
    NewTextsProvider(const TextsProvider* texts, const KnownTextsNotifier* known, QObject* parent);

    static NewTextsProvider* create(QQmlEngine* engine, QJSEngine*);

private:
    void recompute();

    const TextsProvider* catalogue_;
    const KnownTextsNotifier* known_;
};

// The new texts, in the same order, that were not announced yet. Create it
// after NewTextsProvider: Qt calls slots in connection order, so the new list
// is already current when a change of the known texts reaches this one.
class UnannouncedTextsProvider : public DerivedTextList {
    Q_OBJECT
    QML_NAMED_ELEMENT(UnannouncedTexts)
    QML_SINGLETON

public:
    UnannouncedTextsProvider(const KnownTextsNotifier* known, const NewTextsProvider* newTexts,
                             QObject* parent);

    static UnannouncedTextsProvider* create(QQmlEngine* engine, QJSEngine*);

private:
    void recompute();

    const KnownTextsNotifier* known_;
    const NewTextsProvider* newTexts_;
};

}  // namespace tirvanel

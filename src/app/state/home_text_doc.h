#pragma once

#include "core/catalogue/home_text_choice.h"

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

class HomeTextNotifier;
class TextsProvider;

// The text the home screen shows: the learner's choice while it is in the
// catalogue, else a fallback from the passages' stars. Computed on first
// read, so the stars source may still be wiring up while this is created.
class HomeTextDoc : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The id of the text shown, or an empty string with an empty catalogue.
    Q_PROPERTY(QString textId READ textId NOTIFY changed FINAL)
    // Its row in the Texts list, or -1.
    Q_PROPERTY(int textIndex READ textIndex NOTIFY changed FINAL)

public:
    HomeTextDoc(const TextsProvider* texts, const HomeTextNotifier* selection, StarsOf starsOf,
                QObject* parent);

    static HomeTextDoc* create(QQmlEngine* engine, QJSEngine*);

    // nullptr only when the catalogue is empty.
    const TextDoc* text() const;
    QString textId() const;
    int textIndex() const;

public slots:
    // Passage results changed: they matter only while no valid choice holds.
    void progressChanged();

signals:
    void changed();

private:
    const TextDoc* choose() const;
    void recompute();

    const TextsProvider* texts_;
    const HomeTextNotifier* selection_;
    StarsOf starsOf_;
    mutable std::optional<const TextDoc*> text_;  // empty until first read
};

}  // namespace tirvanel

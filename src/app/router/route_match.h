#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tirvanel {

// One page of the stack that a location builds: which screen, with which
// path parameters, and the key that tells whether an existing page can stay
// when the location changes.
struct Page {
    QString name;      // screen name: "home", "study", "game", "stage", ...
    QString location;  // the part of the path that this page matched
    QString key;       // equal keys keep the page alive across navigations
    QVariantMap params;
    QStringList extra;  // the value passed with the navigation (game: tapped gloss keys)

    bool operator==(const Page&) const = default;
};

// The pages of a location from the root down (a game: home, study, game).
// A location that matches no route gives a single "error" page naming it;
// a stage number that is not an integer fails the same way.
QList<Page> matchLocation(const QString& location, const QStringList& extra = {});

// The location one level up ("/read/x/01/game" -> "/read/x/01"), "/" at the top.
QString parentLocation(const QString& location);

}  // namespace tirvanel

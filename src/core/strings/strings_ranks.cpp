#include "core/strings/strings.h"

// The rank ladder's texts and the announcement of a rank gained.

namespace tirvanel {

QString S::ladderTitle() const {
    return pick(u"דרגות", u"Ranks");
}

QString S::rankTop() const {
    return pick(u"הדרגה העליונה!", u"The top rank!");
}

QString S::ladderNote(int points) const {
    return pick(u"הדרגה עולה עם הנקודות שצברתם: %1 עד עכשיו. כל משחק מוסיף, גם משחק חוזר.",
                u"Your rank grows with the points you earn: %1 so far. Every game adds, replays "
                u"too.")
        .arg(points);
}

QString S::rankToNext(int points, const QString& rankId) const {
    // Both in one pass, so nothing in the name is read as a placeholder.
    return pick(u"עוד %1 נקודות ל%2", u"%1 more points to %2")
        .arg(QString::number(points), rankName(rankId));
}

QString S::rankGained(const QString& rankId) const {
    return pick(u"דרגה חדשה: ", u"New rank: ") + rankName(rankId);
}

}  // namespace tirvanel

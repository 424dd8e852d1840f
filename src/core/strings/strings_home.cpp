/*
 * Provides the wording for the home screen, its cards and the text picker, and for the update
 * banner as well. Labels come whole from pick; numbers are put into %1, %2 and %3 after the
 * language is chosen, and names or times are joined to the end of a prefix. The one text that
 * takes another route is the position of a sicha among the others, whose Hebrew form gets its
 * numbers from stationNumber.
 */
#include "core/strings/strings.h"

// The home screen, its today card, the next-text card and the text picker.

namespace tirvanel {

QString S::chooseSicha() const {
    return pick(u"בחירת שיחה", u"Choose a sicha");
}

QString S::later() const {
    return pick(u"אחר כך", u"Later");
}

QString S::newBadge() const {
    return pick(u"חדש", u"New");
}

QString S::newSichaTitle() const {
    return pick(u"שיחה חדשה!", u"A new sicha!");
}

QString S::readingReview() const {
    return pick(u"חזרה על הקריאה", u"Reading review");
}

QString S::readingTitle() const {
    return pick(u"קריאה", u"Reading");
}

QString S::resume() const {
    return pick(u"המשיכו", u"Continue");
}

QString S::settings() const {
    return pick(u"הגדרות", u"Settings");
}

QString S::sichos() const {
    return pick(u"השיחות", u"Sichos");
}

QString S::start() const {
    return pick(u"התחילו", u"Start");
}

QString S::station770() const {
    return pick(u"770 · השיחה", u"770 · The sicha");
}

QString S::toSicha() const {
    return pick(u"לשיחה", u"To the sicha");
}

// The number is that of the passage to finish, not of the locked one: if passage 4 waits for
// passage 3, the caller passes 3.
QString S::locked(int n) const {
    return pick(u"סיימו את קטע %1 כדי לפתוח", u"Finish passage %1 to unlock").arg(n);
}

QString S::newSichaPassages(int n) const {
    return pick(u"%1 קטעים, עם תרגום לכל מילה ולכל משפט",
                u"%1 passages, with every word and sentence translated")
        .arg(n);
}

QString S::passageNumber(int n) const {
    return pick(u"קטע %1", u"Passage %1").arg(n);
}

QString S::sichaOf(int n, int m) const {
    // Hebrew passes both numbers through stationNumber and joins the parts, while English writes
    // plain digits: n = 2 and m = 5 give "Sicha 2 of 5". The differing number forms are why this
    // does not use pick with a shared arg chain.
    if (lang_ == AppLang::he) {
        return u"שיחה "_qs + stationNumber(n) + u" מתוך "_qs + stationNumber(m);
    }
    return QStringLiteral("Sicha %1 of %2").arg(n).arg(m);
}

QString S::allSichosDone() const {
    return pick(u"סיימתם את כל השיחות! שיחות נוספות בדרך",
                u"You finished every sicha! More are on the way");
}

QString S::goalDone() const {
    return pick(u"היעד להיום הושלם", u"Today's goal is done");
}

QString S::goalRest() const {
    return pick(u"שבת ויום טוב: בלי יעד ובלי ספירה — הרצף נשמר",
                u"Shabbos and Yom Tov: no goal and no count — the streak is kept");
}

QString S::goalToday() const {
    return pick(u"היעד להיום: קטע אחד", u"Today's goal: one passage");
}

QString S::nextSicha() const {
    return pick(u"השיחה הבאה", u"Next sicha");
}

QString S::passagesDone() const {
    return pick(u"קטעים", u"passages");
}

QString S::sichaDoneTitle() const {
    return pick(u"סיימתם את השיחה!", u"You finished the sicha!");
}

QString S::starsLabel() const {
    return pick(u"כוכבים", u"stars");
}

QString S::streakLabel() const {
    return pick(u"ימים ברצף", u"day streak");
}

QString S::toNextSicha() const {
    return pick(u"לשיחה הבאה", u"To the next sicha");
}

// The time is joined on exactly as received, with no parsing or formatting, so the caller must
// pass it ready for display.
QString S::candleLighting(const QString& time) const {
    return pick(u"הדלקת נרות: ", u"Candle lighting: ") + time;
}

// Joined instead of filled in by arg, so a title that contains "%1" appears unchanged.
QString S::newSichaChip(const QString& name) const {
    return pick(u"שיחה חדשה: ", u"New sicha: ") + name;
}

QString S::hereNow() const {
    return pick(u"כאן אתם", u"You are here");
}

QString S::resumeWhereLeft() const {
    return pick(u"המשיכו מאיפה שעצרתם", u"Continue where you left off");
}

QString S::sichaComplete() const {
    return pick(u"הושלמה", u"Complete");
}

// Each arg call fills the lowest placeholder still left, so done must come before total: 7 and 20
// give "7 of 20 passages".
QString S::pickerPassages(int done, int total) const {
    return pick(u"%1 מתוך %2 קטעים", u"%1 of %2 passages").arg(done).arg(total);
}

QString S::pickerSummary(int texts, int done, int total) const {
    // The values go in by placeholder number, not by place in the sentence, so a translation may
    // reorder %1, %2 and %3 while this chain stays as it is. With 3, 7 and 20 the English reads "3
    // sichos  ·  7 of 20 passages".
    return pick(u"%1 שיחות  ·  %2 מתוך %3 קטעים", u"%1 sichos  ·  %2 of %3 passages")
        .arg(texts)
        .arg(done)
        .arg(total);
}

QString S::updateAction() const {
    return pick(u"עדכון", u"Update");
}

QString S::updateBanner() const {
    return pick(u"גרסה חדשה של טירוונל זמינה", u"A new version of Tirvanel is available");
}

}  // namespace tirvanel

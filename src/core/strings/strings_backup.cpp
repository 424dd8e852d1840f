/*
 * Words the saving of progress to a file, its restoring and the undoing of a restore, in Hebrew
 * and English. No method here opens a file or keeps state: each hands pick the Hebrew wording
 * first and the English second, and a few add a value from the caller. Together the texts describe
 * a fixed order, in which the present progress is saved aside before the file's progress replaces
 * it.
 */
#include "core/strings/strings.h"

namespace tirvanel {

QString S::backupHeading() const {
    return pick(u"ההתקדמות שלכם", u"Your progress");
}

QString S::backupSave() const {
    return pick(u"שמירת ההתקדמות לקובץ", u"Save progress to a file");
}

QString S::backupSaveNote() const {
    return pick(u"כל מה שלמדתם בקובץ אחד, שאפשר לשמור או להעביר למכשיר אחר.",
                u"Everything you learnt in one file, to keep or to take to another device.");
}

QString S::backupRestore() const {
    return pick(u"שחזור מקובץ", u"Restore from a file");
}

QString S::backupRestoreNote() const {
    return pick(u"ההתקדמות שבקובץ מחליפה את זו שכאן; זו שכאן נשמרת קודם בצד.",
                u"The file's progress replaces the progress here, which is saved aside first.");
}

QString S::backupUndo() const {
    return pick(u"ביטול השחזור האחרון", u"Undo the last restore");
}

QString S::backupUndoNote() const {
    return pick(u"מחזיר את ההתקדמות שהייתה כאן לפני השחזור.",
                u"Brings back the progress that was here before the restore.");
}

QString S::backupConfirmTitle() const {
    return pick(u"להחליף את ההתקדמות?", u"Replace your progress?");
}

QString S::backupUndoTitle() const {
    return pick(u"לבטל את השחזור?", u"Undo the restore?");
}

// The word "this" points at the incoming progress, so the note needs a description of it nearby,
// such as backupSummary gives.
QString S::backupConfirmNote() const {
    return pick(u"ההתקדמות שבמכשיר תוחלף בזו. היא נשמרת קודם בצד, כך שאפשר לבטל.",
                u"The progress on this device will be replaced by this. It is saved aside "
                u"first, so you can undo.");
}

QString S::backupReplace() const {
    return pick(u"החלפה", u"Replace");
}

QString S::backupRestored() const {
    return pick(u"ההתקדמות שוחזרה.", u"Progress restored.");
}

QString S::backupSaveFailed() const {
    return pick(u"השמירה לא הצליחה. נסו תיקייה אחרת.", u"Couldn't save. Try another folder.");
}

// The promise that nothing was changed holds only if the file is opened and checked before the
// stored progress is touched. backupNotBackup, backupDamaged and backupBadValue make the same
// promise.
QString S::backupUnreadable() const {
    return pick(u"לא ניתן לפתוח את הקובץ — לא שונה דבר.",
                u"The file can't be opened — nothing was changed.");
}

QString S::backupNotBackup() const {
    return pick(u"הקובץ הזה אינו גיבוי של טירוונל — לא שונה דבר.",
                u"This file is not a Tirvanel backup — nothing was changed.");
}

QString S::backupNewer() const {
    return pick(u"הגיבוי נוצר בגרסה חדשה יותר של טירוונל — עדכנו את האפליקציה ונסו שוב.",
                u"This backup is from a newer version of Tirvanel — update the app and try again.");
}

QString S::backupDamaged() const {
    return pick(u"הגיבוי פגום ואי אפשר לקרוא אותו — לא שונה דבר.",
                u"This backup is damaged and can't be read — nothing was changed.");
}

QString S::backupAsideFailed() const {
    return pick(u"לא ניתן היה לשמור בצד את ההתקדמות הנוכחית, ולכן לא שוחזר דבר.",
                u"The current progress couldn't be saved aside, so nothing was restored.");
}

// The path is joined on, not passed to arg, so a file named "my%1.txt" shows as it stands.
QString S::backupSaved(const QString& path) const {
    return pick(u"ההתקדמות נשמרה ב־", u"Progress saved to ") + path;
}

QString S::backupBadValue(const QString& key) const {
    return pick(u"ערך בגיבוי אינו קריא (%1) — לא שונה דבר.",
                u"A value in this backup can't be read (%1) — nothing was changed.")
        .arg(key);
}

// Each arg call fills the lowest placeholder still left, so the calls must keep the order of the
// lines: 12, 5 and 340 give "Days learnt: 12", "Passages finished: 5" and "Points: 340". Swapping
// two of the numbers would still compile. savedAt goes last because a later arg would also search
// the text it put in.
QString S::backupSummary(int learningDays, int passagesFinished, int points,
                         const QString& savedAt) const {
    return pick(u"ימי לימוד: %1\nקטעים שהושלמו: %2\nנקודות: %3\nנשמר: %4",
                u"Days learnt: %1\nPassages finished: %2\nPoints: %3\nSaved: %4")
        .arg(learningDays)
        .arg(passagesFinished)
        .arg(points)
        .arg(savedAt);
}

}  // namespace tirvanel

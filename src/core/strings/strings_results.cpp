/*
 * Words the end of a round, from the score labels and the line for the stars earned to the offer
 * of another round and the text that goes out with a shared image. The methods only turn the
 * numbers they are given into sentences; they compute no score and check no limits against a
 * passage. The star rule is spelled out in several of these texts, so they have to agree with each
 * other.
 */
#include "core/strings/strings.h"

// The results of a round and what is shared from them.

namespace tirvanel {

QString S::newRecord() const {
    return pick(u"שיא חדש", u"new record");
}

QString S::accuracy() const {
    return pick(u"דיוק", u"accuracy");
}

QString S::wordsRight() const {
    return pick(u"מילים נכונות", u"words right");
}

QString S::comprehensionLabel() const {
    return pick(u"שאלת ההבנה", u"comprehension");
}

QString S::bestCombo() const {
    return pick(u"רצף שיא", u"best run");
}

QString S::forReview() const {
    return pick(u"נכנסות לחזרה:", u"Going to review:");
}

QString S::playAgain() const {
    return pick(u"שחק שוב", u"Play again");
}

QString S::nextPassage() const {
    return pick(u"לקטע הבא", u"Next passage");
}

QString S::share() const {
    return pick(u"שיתוף", u"Share");
}

QString S::backToStudy() const {
    return pick(u"חזרה ללימוד", u"Back to study");
}

QString S::home() const {
    return pick(u"למסך הבית", u"Home");
}

// The thresholds are typed into both languages, and the 50% appears again in the default case of
// resultLine.
QString S::starsRule() const {
    return pick(u"כוכב אחד: 50% · שניים: 70% · שלושה: 80% ושאלת ההבנה",
                u"One star: 50% · two: 70% · three: 80% and the comprehension question");
}

QString S::resultLine(int stars) const {
    switch (stars) {
        case 3:
            return pick(u"קראתם את הקטע והבנתם אותו.", u"You read the passage and understood it.");
        case 2:
            return pick(u"עוד קצת, והכוכב השלישי שלכם.",
                        u"A little more and the third star is yours.");
        case 1:
            return pick(u"הקטע הבא נפתח. אפשר לחזור ולשפר.",
                        u"The next passage is open. Come back to improve.");
        // Takes 0 stars and also any value outside 1 to 3, so a result line comes back for every
        // input.
        default:
            return pick(u"50% פותחים את הקטע הבא. המילים שלמדתם נשארות.",
                        u"50% opens the next passage. The words you learned stay.");
    }
}

QString S::best(int n) const {
    return pick(u"השיא: %1", u"best: %1").arg(n);
}

QString S::coverage(int covered, int total) const {
    return pick(u"נשאלו %1 מתוך %2 המילים בקטע", u"%1 of the %2 words in this passage asked")
        .arg(covered)
        .arg(total);
}

QString S::nextRound(int n) const {
    // 12 is the number of words one round asks.
    if (n > 12) {
        return pick(u"סבב נוסף · עוד %1 מילים", u"Another round · %1 more words").arg(n);
    }
    return pick(u"סבב נוסף · %1 המילים האחרונות", u"Another round · last %1 words").arg(n);
}

QString S::unlockedPassage(int n) const {
    return pick(u"קטע %1 נפתח!", u"Passage %1 unlocked!").arg(n);
}

QString S::shareCardTitle(int n) const {
    return pick(u"סיימתי את קטע %1", u"I finished passage %1").arg(n);
}

QString S::sharePoints(int n) const {
    return pick(u"%1 נקודות", u"%1 points").arg(n);
}

QString S::shareResultText(int n, int stars, const QString& site) const {
    // A negative count is raised to 0, which repeats the sign no times and leaves the stars out.
    const QString starSigns = QString::fromUtf16(u"⭐").repeated(qMax(0, stars));
    return pick(u"סיימתי את קטע ", u"I finished passage ") + QString::number(n) +
           pick(u" בטירוונל ", u" in Tirvanel ") + starSigns + QStringLiteral("\n\n") +
           pick(u"לומדים להבין שיחה של הרבי מלך המשיח שליט״א ביידיש, במקור.",
                u"Learning to understand the Rebbe's sichos in the original Yiddish.") +
           QStringLiteral("\n\n") + site;
}

// The path goes in with the only arg call, so a "%1" inside it is not replaced; a second chained
// call would read it.
QString S::savedImage(const QString& path) const {
    return pick(u"התמונה נשמרה ב־%1, והטקסט הועתק ללוח",
                u"Image saved to %1; the text is on the clipboard")
        .arg(path);
}

QString S::sharedText() const {
    return pick(u"הטקסט הועתק ללוח", u"Text copied to the clipboard");
}

// Tells the user the text is already on the clipboard, so the caller must have copied it even
// though saving the image failed.
QString S::shareFailed() const {
    return pick(u"לא ניתן היה לשמור את התמונה; הטקסט הועתק ללוח",
                u"The image could not be saved; the text is on the clipboard");
}

}  // namespace tirvanel

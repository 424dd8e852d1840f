/*
 * Words the daily review of words, from the invitation through the progress line to the closing
 * summary. The caller supplies the counts and days, and nothing is kept between calls. reviewDue
 * and reviewNextIn choose a sentence by the number, since one word or one day needs a different
 * phrase.
 */
#include "core/strings/strings.h"

// The daily review of words and its line on the today card.

namespace tirvanel {

QString S::reviewTitle() const {
    return pick(u"חזרה יומית", u"Daily review");
}

QString S::reviewStart() const {
    return pick(u"לחזרה", u"Review");
}

QString S::reviewWelcome() const {
    return pick(u"ברוכים השבים! התחילו במילים שהכי צריכות אתכם היום, והשאר יחזרו בימים הקרובים.",
                u"Welcome back! Start with the words that need you most today; the rest will "
                u"come back over the next few days.");
}

QString S::reviewDone() const {
    return pick(u"החזרה הושלמה", u"Review done");
}

// A fragment in lower case, like reviewToSeeAgain, to be set beside a count and not shown as a
// sentence.
QString S::reviewRemembered() const {
    return pick(u"זכרתם", u"remembered");
}

QString S::reviewToSeeAgain() const {
    return pick(u"לראות שוב", u"to see again");
}

QString S::reviewMore() const {
    return pick(u"עוד חזרה", u"Review more");
}

QString S::reviewNothing() const {
    return pick(u"אין מילים לחזרה כרגע", u"Nothing to review right now");
}

QString S::reviewNothingDetail() const {
    return pick(u"מילים שתפגשו במשחק יחזרו לכאן בדיוק לפני שתשכחו אותן.",
                u"Words you meet in the game come back here just before you would forget them.");
}

QString S::reviewEnoughToday() const {
    return pick(u"זה מספיק להיום. נמשיך מחר!", u"That's enough for today. More tomorrow!");
}

// One is split off because the noun changes in both languages, and Hebrew also spells the number
// out after it. Zero takes the general form, "0 words to review today".
QString S::reviewDue(int n) const {
    if (n == 1) {
        return pick(u"מילה אחת לחזרה היום", u"1 word to review today");
    }
    return pick(u"%1 מילים לחזרה היום", u"%1 words to review today").arg(n);
}

// Zero and negative values, such as a review already overdue, count as today. 1 gives "tomorrow",
// and only from 2 up is the number shown: "in 2 days".
QString S::reviewNextIn(int days) const {
    if (days <= 0) {
        return pick(u"עוד מילים מחכות היום", u"More words are waiting today");
    }
    if (days == 1) {
        return pick(u"החזרה הבאה: מחר", u"Next review: tomorrow");
    }
    return pick(u"החזרה הבאה: בעוד %1 ימים", u"Next review: in %1 days").arg(days);
}

// Adds nothing to n, so the first word must be passed as 1 to read "Word 1 of 12".
QString S::reviewProgress(int n, int total) const {
    return pick(u"מילה %1 מתוך %2", u"Word %1 of %2").arg(n).arg(total);
}

}  // namespace tirvanel

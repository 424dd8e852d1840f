/*
 * Words the settings and what hangs off them: display and sounds, city, update check, daily
 * reminder, tester data and the about screen. No method stores a setting or starts an action; the
 * caller does the work and then asks for the sentence that fits the outcome. Most are a fixed pair
 * given to pick. updateReady, cityRegion, reminderBlockedBody and reminderTestSent also choose by
 * their parameters. Some sentences quote a button by its label, so those texts must change
 * together.
 */
#include "core/strings/strings.h"

// The settings screen, the city picker, the reminder invitation and settings,
// the tester section and the about screen.

namespace tirvanel {

QString S::language() const {
    return pick(u"שפת הממשק", u"Interface language");
}

QString S::display() const {
    return pick(u"תצוגה", u"Display");
}

QString S::themeSystem() const {
    return pick(u"לפי המכשיר", u"Device");
}

QString S::themeLight() const {
    return pick(u"בהיר", u"Light");
}

QString S::themeDark() const {
    return pick(u"כהה", u"Dark");
}

QString S::readingSize() const {
    return pick(u"גודל טקסט הקריאה", u"Reading text size");
}

// The lowest of four steps, followed by Large, Larger and Largest: the wording leaves no room for
// a size below the default.
QString S::readingSizeDefault() const {
    return pick(u"רגיל", u"Default");
}

QString S::readingSizeLarge() const {
    return pick(u"גדול", u"Large");
}

QString S::readingSizeLarger() const {
    return pick(u"גדול יותר", u"Larger");
}

QString S::readingSizeLargest() const {
    return pick(u"הכי גדול", u"Largest");
}

QString S::sound() const {
    return pick(u"צלילים", u"Sounds");
}

QString S::soundNote() const {
    return pick(u"צלילי משוב קצרים. מכבדים את מתג השקט.",
                u"Short feedback sounds. They respect the silent switch.");
}

QString S::celebrations() const {
    return pick(u"חגיגות", u"Celebrations");
}

// States when the effects play and what turns them off, so a change to either behaviour needs both
// wordings changed.
QString S::celebrationsNote() const {
    return pick(u"קונפטי ותרועה בסיום קטע וברצף. כבויות ב\"הפחתת תנועה\".",
                u"Confetti and a fanfare after a passage and on streaks. Off with Reduce Motion.");
}

QString S::city() const {
    return pick(u"עיר — לזמני שבת ויום טוב", u"City — for Shabbos and Yom Tov times");
}

QString S::shareApp() const {
    return pick(u"שתפו את טירוונל", u"Share Tirvanel");
}

// Both texts end in an empty line, so the site stands as a paragraph of its own, and it is joined
// on once for either language. Using + instead of a placeholder keeps a link with an escape such
// as %20 whole. The two texts are worded separately and need not match phrase by phrase.
QString S::shareAppText(const QString& site) const {
    return pick(
               u"טירוונל: ללמוד להבין שיחה של הרבי מלך המשיח שליט״א ביידיש, במקור.\n\n"
               u"מקישים על מילה ורואים מה היא אומרת, ואז משחק קצר מוודא שהבנתם.\n\n"
               u"חינם, בלי פרסומות.\n\n",
               u"Tirvanel: learn to understand the Rebbe's sichos in the original Yiddish.\n\n"
               u"Tap a word to see what it means, then a short game makes sure you "
               u"understood.\n\nFree, no ads.\n\n") +
           site;
}

QString S::about() const {
    return pick(u"אודות", u"About");
}

QString S::updateCheck() const {
    return pick(u"בדיקת עדכונים", u"Check for updates");
}

// Stands in while the answer is awaited; updateFailed, updateLatest or updateReady then gives the
// outcome.
QString S::updateChecking() const {
    return pick(u"בודקים…", u"Checking…");
}

// No cause is passed in, so the text offers the connection only as a possibility.
QString S::updateFailed() const {
    return pick(u"לא הצלחנו לבדוק — אולי אין חיבור לרשת",
                u"Couldn't check — maybe there's no connection");
}

QString S::updateLatest() const {
    return pick(u"יש לכם את הגרסה האחרונה", u"You have the latest version");
}

QString S::updateReady(const QString& version) const {
    // A null string counts as empty too. The sentence then leaves the number out instead of
    // showing a gap after "Version"; with "1.4" it reads "Version 1.4 is available — tap to
    // update".
    if (version.isEmpty()) {
        return pick(u"גרסה חדשה זמינה — הקישו לעדכון",
                    u"A new version is available — tap to update");
    }
    // The version follows as it stands, whatever it holds.
    return lang() == AppLang::he ? u"גרסה "_qs + version + u" זמינה — הקישו לעדכון"_qs
                                 : u"Version "_qs + version + u" is available — tap to update"_qs;
}

QString S::cityTitle() const {
    return pick(u"באיזו עיר?", u"Which city?");
}

QString S::cityNote() const {
    return pick(u"לפי העיר נקבעים זמני שבת ויום טוב — אז אין התראות ותזכורות.",
                u"Shabbos and Yom Tov times follow your city — no notifications or reminders "
                u"then.");
}

// Ids are compared exactly, case included: "usa" gives United States but "USA" does not. The last
// return serves the fourth region and also takes an empty or unknown id, so a new region needs its
// own test above it, or its cities would be listed under Australia.
QString S::cityRegion(const QString& region) const {
    if (region == u"israel") {
        return pick(u"ארץ ישראל", u"Eretz Yisroel");
    }
    if (region == u"usa") {
        return pick(u"ארצות הברית", u"United States");
    }
    if (region == u"europe") {
        return pick(u"אירופה", u"Europe");
    }
    return pick(u"אוסטרליה", u"Australia");
}

QString S::reminder() const {
    return pick(u"תזכורת יומית", u"Daily reminder");
}

QString S::reminderAskTitle() const {
    return pick(u"תזכורת יומית?", u"A daily reminder?");
}

// Sets out the terms the learner agrees to: once a day, never on Shabbos or Yom Tov, and not after
// studying. reminderNote repeats the last two, and aboutRest the one about Shabbos and Yom Tov, so
// a change in scheduling touches all three.
QString S::reminderAskBody() const {
    return pick(
        u"נזכיר לכם פעם ביום, בשעה שתבחרו, ללמוד קטע. לא בשבת וביום טוב, ולא ביום שכבר "
        u"למדתם בו. אפשר לשנות בהגדרות.",
        u"We'll remind you once a day, at a time you choose, to study a passage. Never "
        u"on Shabbos or Yom Tov, and not on a day you've already studied. You can change "
        u"this in Settings.");
}

QString S::firstCity() const {
    return pick(u"העיר שלכם", u"Your city");
}

QString S::firstCityNote() const {
    return pick(u"לזמני שבת ויום טוב", u"For Shabbos and Yom Tov times");
}

QString S::reminderYes() const {
    return pick(u"כן, להזכיר", u"Yes, remind me");
}

QString S::reminderLater() const {
    return pick(u"לא עכשיו", u"Not now");
}

QString S::reminderBlockedTitle() const {
    return pick(u"ההתראות של טירוונל כבויות", u"Tirvanel's notifications are off");
}

// The Apple wording differs because the switch to look for is quoted by name, and the Hebrew there
// also uses another word for notifications. Both versions quote the button from openSettings, so
// renaming that button means editing its name here in each language and each branch.
QString S::reminderBlockedBody(bool applePhone) const {
    if (applePhone) {
        return pick(
            u"כדי לקבל תזכורת, צריך לאשר לטירוונל לשלוח עדכונים. לחצו \"פתיחת ההגדרות\", "
            u"הדליקו \"אפשר עדכונים\", וחזרו לכאן.",
            u"To get a reminder, allow Tirvanel to send notifications. Tap \"Open "
            u"settings\", turn on \"Allow Notifications\", and come back here.");
    }
    return pick(
        u"כדי לקבל תזכורת, צריך לאשר לטירוונל לשלוח התראות. לחצו \"פתיחת ההגדרות\", "
        u"הדליקו את ההתראות, וחזרו לכאן.",
        u"To get a reminder, allow Tirvanel to send notifications. Tap \"Open settings\", "
        u"turn notifications on, and come back here.");
}

// Gives the whole path through the phone's settings in words, without relying on a button. The
// arrows point the way each language reads, left in Hebrew and right in English; they are separate
// characters that text layout does not mirror, so don't copy one into the other.
QString S::reminderBlocked() const {
    return pick(
        u"ההתראות של טירוונל כבויות בטלפון. הדליקו אותן בהגדרות הטלפון ← אפליקציות ← "
        u"טירוונל ← התראות.",
        u"Tirvanel's notifications are turned off on this phone. Turn them on in Settings "
        u"→ Apps → Tirvanel → Notifications.");
}

QString S::openSettings() const {
    return pick(u"פתיחת ההגדרות", u"Open settings");
}

QString S::reminderOnNow() const {
    return pick(u"ההתראות אושרו — התזכורת היומית פועלת.",
                u"Notifications allowed — your daily reminder is on.");
}

// Joins the parts itself because the time falls in mid-sentence: "19:30" gives "Every day at
// 19:30, if you haven't studied yet." The time must come already formatted, since it is shown
// unchanged.
QString S::reminderNote(const QString& time) const {
    return lang() == AppLang::he
               ? u"כל יום בשעה "_qs + time + u", ביום שעוד לא למדתם בו. לא נשלחת בשבת וביום טוב."_qs
               : u"Every day at "_qs + time +
                     u", if you haven't studied yet. Never sent on Shabbos or Yom Tov."_qs;
}

QString S::reminderTime() const {
    return pick(u"שעת התזכורת", u"Reminder time");
}

QString S::reminderTest() const {
    return pick(u"שליחת תזכורת לבדיקה", u"Send a test reminder");
}

// The second reminder announced here is the one reminderTestSent mentions when followUp is true.
QString S::reminderTestSub() const {
    return pick(u"אחת עכשיו ואחת בעוד דקה — לבדוק שהתזכורות מגיעות לטלפון",
                u"One now and one in a minute, to check that reminders reach this phone");
}

// The error is joined on as it stands, so percent signs in a system message are not taken for
// placeholders.
QString S::reminderTestFailed(const QString& error) const {
    return pick(u"לא הצלחנו לשלוח תזכורת: ", u"Couldn't send a reminder: ") + error;
}

// Builds the answer in two steps: pending picks the first part, then followUp may add a sentence.
// With 7 and true it reads "A test reminder was sent. 7 more reminders are scheduled. Another one
// arrives in about a minute", and so on.
QString S::reminderTestSent(int pending, bool followUp) const {
    QString text;
    // A negative count stands for no known number, so the text says only that the test was sent.
    // It must be tested apart from zero, which makes a definite statement that nothing is
    // scheduled.
    if (pending < 0) {
        text = pick(u"נשלחה תזכורת לבדיקה.", u"A test reminder was sent.");
    } else if (pending == 0) {
        // Zero alone doesn't tell which cause applies, so both are named: the reminder is off, or
        // today's study has moved its start to tomorrow.
        text = pick(
            u"נשלחה תזכורת לבדיקה. אין תזכורות מתוזמנות: התזכורת כבויה, או שהיא מתחילה "
            u"מחר כי היום כבר למדתם.",
            u"A test reminder was sent. No reminders are scheduled: the reminder is off, "
            u"or it starts tomorrow because you already studied today.");
    } else {
        text = pick(u"נשלחה תזכורת לבדיקה. מתוזמנות עוד %1 תזכורות.",
                    u"A test reminder was sent. %1 more reminders are scheduled.")
                   .arg(pending);
    }
    // Independent of pending, so the sentence can follow any of the three texts above. The space
    // is added here because none of them ends with one.
    if (followUp) {
        text += u' ' + pick(
                           u"ועוד אחת תגיע בעוד כדקה, כמו תזכורת רגילה — אפשר לסגור את "
                           u"האפליקציה ולחכות.",
                           u"Another one arrives in about a minute, like a regular reminder — "
                           u"you can close the app and wait.");
    }
    return text;
}

// Tells testers what is recorded and when it leaves the device. Recording anything further, or
// sending without a press, would make this text untrue in both languages.
QString S::betaNote() const {
    return pick(
        u"האפליקציה רושמת במכשיר בלבד מה עשיתם בשיעורים: הקשות, תשובות וזמנים. בלי שם "
        u"ובלי מיקום. שום דבר לא נשלח עד שתלחצו \"שליחה\".",
        u"The app records, on this device only, what you did in lessons: taps, answers "
        u"and times. No name, no location. Nothing is sent until you press \"Send\".");
}

QString S::betaCode() const {
    return pick(u"קוד בודק (מהמנחה)", u"Tester code (from the facilitator)");
}

QString S::betaEvents(int n) const {
    return pick(u"%1 אירועים נרשמו", u"%1 events recorded").arg(n);
}

QString S::betaSend() const {
    return pick(u"שליחת נתוני הבדיקה", u"Send test data");
}

QString S::betaCopy() const {
    return pick(u"העתקה", u"Copy");
}

QString S::betaCopied() const {
    return pick(u"הנתונים הועתקו", u"Data copied");
}

QString S::betaClear() const {
    return pick(u"מחיקת הנתונים", u"Delete data");
}

QString S::betaClearConfirm() const {
    return pick(u"למחוק את כל האירועים שנרשמו במכשיר?",
                u"Delete all events recorded on this device?");
}

// Quotes the label from betaCopy as the way out, so the two have to keep the same word in each
// language.
QString S::betaSendFailed() const {
    return pick(u"השליחה לא הצליחה. נסו \"העתקה\" והדביקו בוואטסאפ.",
                u"Sending failed. Try \"Copy\" and paste into WhatsApp.");
}

// The Hebrew ends in a joining hyphen and the English in a space, so the path follows directly and
// nothing should be put between them.
QString S::betaSaved(const QString& path) const {
    return pick(u"נתוני הבדיקה נשמרו ב־", u"Test data saved to ") + path;
}

QString S::aboutTagline() const {
    return pick(u"להבין יידיש", u"Understand Yiddish");
}

QString S::aboutIntro() const {
    return pick(
        u"טירוונל — מ\"טיר\", דלת ביידיש — מלמד לקרוא שיחה של הרבי ביידיש, כפי שנאמרה, "
        u"ולהבין אותה.",
        u"Tirvanel — from \"tir\", Yiddish for a door — teaches you to read a sicha of the "
        u"Rebbe in Yiddish, as it was said, and to understand it.");
}

QString S::aboutHowTitle() const {
    return pick(u"איך זה עובד", u"How it works");
}

// Ends in a colon because the two steps come next, each a label with its text: aboutStudyLabel
// with aboutStudy, then aboutPlayLabel with aboutPlay. A third step would make the "two" wrong.
QString S::aboutHow() const {
    return pick(u"השיחה מחולקת לקטעים קצרים, וכל קטע נלמד בשני שלבים:",
                u"The sicha is divided into short passages. Each passage has two steps:");
}

QString S::aboutStudyLabel() const {
    return pick(u"לימוד", u"Study");
}

// The English starts in lower case, as in aboutPlay, because it carries on from its label and is
// not a sentence of its own.
QString S::aboutStudy() const {
    return pick(
        u"קוראים את הקטע. הקשה על מילה מראה מה היא אומרת כאן. אחרי כל משפט אפשר לפתוח "
        u"תרגום של המשפט כולו.",
        u"read the passage. Tap any word to see what it means right here. After every "
        u"sentence you can open a translation of the whole sentence.");
}

QString S::aboutPlayLabel() const {
    return pick(u"משחק", u"Play");
}

QString S::aboutPlay() const {
    return pick(u"אותו קטע בלי תרגום. עונים מה פירוש המילים, ובסוף עונים על שאלת הבנה.",
                u"the same passage without translations. Choose what the words mean, and finish "
                u"with a comprehension question.");
}

QString S::aboutUnlock() const {
    return pick(u"כל קטע שעוברים פותח את הקטע הבא.",
                u"Each passage you pass unlocks the next one.");
}

QString S::aboutSichaTitle() const {
    return pick(u"השיחה", u"The sicha");
}

QString S::aboutSicha() const {
    return pick(u"משיחות ש\"פ בראשית, מבה\"ח מר־חשון ה'תשנ\"ב.",
                u"From the talks of Shabbos Parshas Bereishis, Shabbos Mevarchim MarCheshvan "
                u"5752.");
}

QString S::aboutTranslationsTitle() const {
    return pick(u"על התרגומים", u"About the translations");
}

// The quoted word has to be the same as the mark on the texts still being checked, or readers
// can't connect the two.
QString S::aboutTranslations() const {
    return pick(
        u"התרגומים, הביאורים והשאלות נכתבו במיוחד לטירוונל. חלקם עדיין בבדיקה ומסומנים "
        u"\"טיוטה\", והתווית יורדת כשהם נבדקים.",
        u"The translations, glosses and questions were written for Tirvanel. Some are "
        u"still being reviewed and are marked \"Draft\". The label is removed once they "
        u"are checked.");
}

QString S::aboutRestTitle() const {
    return pick(u"שבת ויום טוב", u"Shabbos and Yom Tov");
}

QString S::aboutRest() const {
    return pick(
        u"אין התראות ותזכורות בשבת וביום טוב. הזמנים נקבעים לפי העיר שבחרת. הרצף סופר "
        u"ימי לימוד, ולא נשבר בשבת.",
        u"No notifications or reminders on Shabbos and Yom Tov. The times are based on the "
        u"city you choose. Your streak counts study days and never breaks on Shabbos.");
}

QString S::aboutPrivacyTitle() const {
    return pick(u"פרטיות", u"Privacy");
}

QString S::aboutPrivacy() const {
    return pick(u"בלי פרסומות, בלי הרשמה, ובלי איסוף מידע. כל ההתקדמות נשמרת במכשיר שלך בלבד.",
                u"No ads, no sign-up, no data collection. All your progress stays on your device "
                u"only.");
}

QString S::aboutSite() const {
    return pick(u"אתר", u"Website");
}

QString S::aboutPrivacyLink() const {
    return pick(u"מדיניות פרטיות", u"Privacy policy");
}

QString S::aboutContact() const {
    return pick(u"יצירת קשר", u"Contact us");
}

// The English side gives the sound of the Hebrew in Latin letters, not a translation, so the two
// must keep the same words.
QString S::aboutYechi() const {
    return pick(u"יחי אדוננו מורנו ורבינו מלך המשיח לעולם ועד",
                u"Yechi Adoneinu Moreinu V'Rabbeinu Melech HaMoshiach L'olam Va'ed");
}

}  // namespace tirvanel

/*
 * Words the reading practice: the question and its feedback, the summary after a round, the list
 * of stages and the table of vowel letters. The caller does the counting and judging and passes
 * finished numbers or words, which these methods set into a sentence. Most pairs go straight to
 * pick; decodeAnswer tests lang() itself because the two languages show different data. Numbers
 * fill placeholders, while ready-made lists are joined on at the end.
 */
#include "core/strings/strings.h"

// The reading practice: a round, its summary, the reading home and the vowel
// table.

namespace tirvanel {

QString S::draftReadingNote() const {
    return pick(u"ההגייה טרם נבדקה", u"Pronunciation not yet reviewed");
}

QString S::howRead() const {
    return pick(u"איך קוראים?", u"How is it read?");
}

QString S::howReadMarked() const {
    return pick(u"איך קוראים את המילה המודגשת?", u"How is the highlighted word read?");
}

QString S::lkWord() const {
    return pick(u"לשון הקודש", u"Lashon Hakodesh");
}

QString S::next() const {
    return pick(u"המשך", u"Next");
}

// Tells the learner that a try remains, so it suits a wrong answer only while another one will be
// accepted.
QString S::secondTry() const {
    return pick(u"לא בדיוק — יש לכם עוד ניסיון", u"Not quite — you have another try");
}

// Hebrew readers get the pointed word alone, and translit is left unused. English readers get the
// sound first and the pointed word after it in brackets: "mit" with מיט gives "Read: mit (מיט)".
// The parts are joined with +, so a percent sign in either word stays as it is.
QString S::decodeAnswer(const QString& pointed, const QString& translit) const {
    if (lang() == AppLang::he) {
        return u"קוראים: "_qs + pointed;
    }
    return u"Read: "_qs + translit + u" ("_qs + pointed + u')';
}

QString S::eyAyNote(const QString& sound) const {
    return pick(u"כאן יי היא %1.", u"Here יי is %1.").arg(sound);
}

// Expects names as one finished string, separators included; an empty one leaves the bare "Appears
// in: ".
QString S::wordSources(const QString& names) const {
    return pick(u"מופיעה ב: ", u"Appears in: ") + names;
}

// The colon is part of the text here and in lettersGood, so the letters can follow directly.
QString S::allLettersGood() const {
    return pick(u"כל האותיות יושבות:", u"All letters solid:");
}

QString S::anotherRound() const {
    return pick(u"עוד סבב", u"Another round");
}

QString S::backToReading() const {
    return pick(u"לפרק הקריאה", u"Back to Reading");
}

QString S::hideWords() const {
    return pick(u"הסתרה", u"Hide");
}

QString S::lettersGood() const {
    return pick(u"יושב:", u"Got it:");
}

QString S::lettersToPractice() const {
    return pick(u"מה לחזק", u"To practice");
}

// The counterpart of roundNewWords for a round that only goes over known words. roundNewWords has
// no case of its own for zero and would say "0 new words".
QString S::roundReview() const {
    return pick(u"עוד סבב · חזרה על המילים", u"Another round · review the words");
}

QString S::roundWords() const {
    return pick(u"המילים בסבב", u"Words in this round");
}

QString S::toJourney() const {
    return pick(u"למסלול", u"Back to the path");
}

QString S::wordsMissed() const {
    return pick(u"המילים שטעיתם בהן", u"Words you missed");
}

QString S::wordsRead() const {
    return pick(u"המילים שקראתם", u"Words you read");
}

// Both parameters are ints, so a swap would compile: right comes first, and 5 with 6 gives "Right
// on the first try: 5 of 6". readingMet follows the same order.
QString S::readingFirstTry(int right, int total) const {
    return pick(u"נכונות בניסיון הראשון: %1 מתוך %2", u"Right on the first try: %1 of %2")
        .arg(right)
        .arg(total);
}

QString S::readingMet(int met, int total) const {
    return pick(u"פגשתם %1 מתוך %2 המילים בשלב", u"You have met %1 of the %2 words in this stage")
        .arg(met)
        .arg(total);
}

QString S::roundNewWords(int n) const {
    return pick(u"עוד סבב · %1 מילים חדשות", u"Another round · %1 new words").arg(n);
}

QString S::showAllWords(int n) const {
    return pick(u"הצגת כל %1 המילים", u"Show all %1 words").arg(n);
}

// Prints n unchanged, as toStage does, so the caller passes the number the learner knows the stage
// by, not an index counted from zero.
QString S::stageUnlocked(int n) const {
    return pick(u"שלב %1 נפתח!", u"Stage %1 unlocked!").arg(n);
}

QString S::toStage(int n) const {
    return pick(u"לשלב %1", u"On to stage %1").arg(n);
}

QString S::lkTable() const {
    return pick(u"לשון הקודש — בהגייה אשכנזית", u"Lashon Hakodesh — Ashkenazi reading");
}

QString S::lkTableNote() const {
    return pick(
        u"בשיחה משולבות מילים מלשון הקודש. הן נכתבות כמו בעברית, ונקראות בהגייה "
        u"אשכנזית־חב\"דית.",
        u"The sicha mixes in Lashon Hakodesh words. They keep their Hebrew spelling and "
        u"are read in Chabad Ashkenazi pronunciation.");
}

QString S::readingIdea() const {
    return pick(u"ביידיש התנועות הן אותיות", u"In Yiddish, the vowels are letters");
}

// The example rests on the dot under the first מ, which is all that the Hebrew spelling has in
// place of the Yiddish letter י. If an editor or a clean-up strips the vowel points, the sentence
// loses its sense in both languages.
QString S::readingIntro() const {
    return pick(
        u"בעברית התנועות הן ניקוד מתחת לאותיות ומעליהן. ביידיש הן אותיות שלמות בתוך "
        u"השורה: מה שבעברית נכתב מִט, ביידיש נכתב מיט.",
        u"In Hebrew, vowels are dots under and over the letters. In Yiddish they are full "
        u"letters in the line: what Hebrew writes as מִט, Yiddish writes as מיט.");
}

// The 5 and 6 are fixed in the wording, not passed in, so a change to the rule for opening a stage
// needs new text here.
QString S::readingLocked() const {
    return pick(u"נפתח אחרי 5 נכונות מתוך 6 בשלב הקודם",
                u"Opens after 5 right out of 6 in the stage before");
}

QString S::readingPractice() const {
    return pick(u"לתרגול", u"Practice");
}

QString S::readingSkip() const {
    return pick(u"אני כבר קורא יידיש — לדלג", u"I already read Yiddish — skip");
}

QString S::readingSoon() const {
    return pick(u"בקרוב", u"Coming soon");
}

QString S::vowelExample() const {
    return pick(u"דוגמה", u"Example");
}

QString S::vowelHebrew() const {
    return pick(u"בעברית", u"In Hebrew");
}

QString S::vowelNikud() const {
    return pick(u"בניקוד", u"Nikud");
}

QString S::vowelSound() const {
    return pick(u"צליל", u"Sound");
}

QString S::vowelTable() const {
    return pick(u"טבלת אותיות התנועה", u"The vowel letters");
}

QString S::vowelTableHint() const {
    return pick(u"כל אות תנועה: איך קוראים אותה, ודוגמה מהשיחה",
                u"Each vowel letter: how it sounds, with an example");
}

QString S::vowelTableNote() const {
    return pick(u"כל אות תנועה ביידיש, וסימן הניקוד שמקביל לה. ההגייה — חב\"דית.",
                u"Each Yiddish vowel letter and the nikud sign that matches it. Chabad "
                u"pronunciation.");
}

}  // namespace tirvanel

/*
 * Holds the wording of the game: the question prompts, the feedback on an answer, the buttons that
 * move on, and the title and body pairs of its guided tour. Apart from the section label, each
 * text is fixed and comes whole from pick, so the rules and numbers the tour explains are typed
 * into the sentences and not read from the game.
 */
#include "core/strings/strings.h"

// The game's texts and its guided tour.

namespace tirvanel {

QString S::whatMeans() const {
    return pick(u"מה פירוש המילה כאן?", u"What does it mean here?");
}

// A separate member from whatMeans, with no argument to choose between them: the caller decides
// whether it asks about a word or a phrase.
QString S::whatMeansPhrase() const {
    return pick(u"מה פירוש הצירוף כאן?", u"What does the phrase mean here?");
}

QString S::comprehension() const {
    return pick(u"שאלת הבנה — על הקטע כולו", u"Comprehension — the whole passage");
}

QString S::theAnswer() const {
    return pick(u"התשובה הנכונה:", u"The right answer:");
}

QString S::correct() const {
    return pick(u"נכון!", u"Correct!");
}

QString S::notQuite() const {
    return pick(u"לא בדיוק", u"Not quite");
}

QString S::check() const {
    return pick(u"המשך", u"Continue");
}

QString S::toResults() const {
    return pick(u"לתוצאות", u"Results");
}

QString S::noQuestions() const {
    return pick(u"אין עדיין מספיק מילים מתורגמות בקטע הזה למשחק.",
                u"Not enough translated words in this passage for a game yet.");
}

QString S::gtPhaseTitle() const {
    return pick(u"עכשיו — משחק", u"Now — the game");
}

QString S::gtPhaseBody() const {
    return pick(u"אותו קטע, בלי תרגום. בודקים כמה הבנתם.",
                u"The same passage, without translations. Let’s see how much you understood.");
}

QString S::gtWordTitle() const {
    return pick(u"המילה", u"The word");
}

QString S::gtWordBody() const {
    return pick(u"המילה בגדול, ומתחתיה המשפט מהקטע שבו היא מופיעה — מודגשת.",
                u"The word, large, and below it the sentence from the passage where it appears — "
                u"highlighted.");
}

QString S::gtOptionsTitle() const {
    return pick(u"בוחרים פירוש", u"Choose the meaning");
}

// The count of four options and the colours are part of both texts, so a change to how the game
// shows its options has to be carried into each language by hand.
QString S::gtOptionsBody() const {
    return pick(
        u"בוחרים את הפירוש הנכון מתוך ארבעה. נכון — ירוק; טעות — אדום, ומוצגת התשובה "
        u"הנכונה. כמה תשובות נכונות ברצף בונות מנגינה ורצף 🔥.",
        u"Choose the right meaning of four. Right turns green; wrong turns red and shows "
        u"the answer. Several right answers in a row build a tune and a streak 🔥.");
}

QString S::gtProgressTitle() const {
    return pick(u"ההתקדמות", u"Progress");
}

QString S::gtProgressBody() const {
    return pick(u"כל משבצת היא שאלה: ירוקה — נכון, אדומה — טעות.",
                u"Each segment is a question: green for right, red for wrong.");
}

QString S::gtPointsTitle() const {
    return pick(u"נקודות", u"Points");
}

// The scores, 10 up and 2 down, are typed into both languages; nothing here follows a change in
// the scoring.
QString S::gtPointsBody() const {
    return pick(
        u"על כל תשובה נכונה מקבלים 10 נקודות, ועל טעות יורדות 2. הנקודות מצטברות מכל "
        u"משחק, ומעלות אתכם בדרגה.",
        u"Each right answer is +10, a wrong one −2. Points add up from every game and "
        u"raise your rank.");
}

QString S::gtEndTitle() const {
    return pick(u"בסוף", u"At the end");
}

// Promises that one star unlocks the next passage, the same rule that starsRule and the one-star
// case of resultLine state, so the three must change together.
QString S::gtEndBody() const {
    return pick(
        u"אחרי המילים — שאלת הבנה על הקטע כולו. ואז הכוכבים: עד שלושה, לפי ההבנה. כוכב "
        u"אחד פותח את הקטע הבא.",
        u"After the words, a comprehension question on the whole passage. Then the stars: "
        u"up to three, by how well you understood. One star unlocks the next passage.");
}

// The label is appended after a prefix that ends in a space, not filled in by arg, so a percent
// sign in it stays as it is; an empty label leaves the bare prefix.
QString S::section(const QString& label) const {
    return pick(u"סעיף ", u"Section ") + label;
}

}  // namespace tirvanel

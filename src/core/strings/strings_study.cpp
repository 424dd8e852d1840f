/*
 * Supplies the study step's wording in Hebrew and English: the step names, the button labels, the
 * guided tour and the gloss card's labels. Nearly every method hands two literals to pick(),
 * Hebrew first and English second, and returns its answer without keeping any state. The tour
 * texts come in pairs of a title and a body, one pair for each stop. dictionaryForm() alone takes
 * an argument and adds to the picked text.
 */
#include "core/strings/strings.h"

// The study step's texts, its guided tour, and the gloss card.

namespace tirvanel {

QString S::passage() const {
    return pick(u"קטע", u"Passage");
}

QString S::study() const {
    return pick(u"לימוד", u"Study");
}

QString S::game() const {
    return pick(u"משחק", u"Game");
}

QString S::studyShort() const {
    return pick(u"הקישו על מילה לתרגום", u"Tap a word to see its meaning");
}

QString S::ready() const {
    return pick(u"אני מוכן — למשחק", u"I'm ready — play");
}

// The label while the translation is closed; hideSentence() is its counterpart for the open state.
// The Hebrew matches tourSentenceTitle() but the English differs, so the two cannot share one
// method.
QString S::showSentence() const {
    return pick(u"תרגום המשפט", u"Translate the sentence");
}

QString S::hideSentence() const {
    return pick(u"הסתרת תרגום המשפט", u"Hide the sentence translation");
}

QString S::tourHelp() const {
    return pick(u"הסבר על המסך", u"How this screen works");
}

QString S::passageUnavailable() const {
    return pick(u"לא ניתן לפתוח את הקטע הזה", u"This passage cannot be opened");
}

QString S::tourPhaseTitle() const {
    return pick(u"שני שלבים", u"Two steps");
}

QString S::tourPhaseBody() const {
    // Adjacent literals are joined with nothing between them, so the space that ends "study step "
    // keeps the words apart.
    return pick(u"כל קטע נלמד בשני שלבים: קודם לימוד, ואז משחק. עכשיו אתם בשלב הלימוד.",
                u"Each passage has two steps: first study, then play. You're in the study step "
                u"now.");
}

QString S::tourTextTitle() const {
    return pick(u"הקטע מהשיחה", u"The passage");
}

QString S::tourTextBody() const {
    return pick(u"זה הקטע ביידיש, במקור. על כל מילה שמסומנת בקו אפשר להקיש.",
                u"This is the passage in the original Yiddish. You can tap any underlined word.");
}

QString S::tourCardTitle() const {
    return pick(u"פירוש המילה", u"What the word means");
}

QString S::tourCardBody() const {
    return pick(
        u"בהקשה על מילה מופיע כאן מה היא אומרת: איך קוראים אותה, צורת המילון, והתרגום "
        u"שלה כאן בהקשר. ה-✕ סוגר.",
        u"Tap a word and this card shows what it means: how to read it, its dictionary "
        u"form, and its meaning here in context. The ✕ closes it.");
}

QString S::tourSentenceTitle() const {
    return pick(u"תרגום המשפט", u"Sentence translation");
}

QString S::tourSentenceBody() const {
    return pick(u"אחרי כל משפט אפשר לפתוח את התרגום של המשפט כולו, ולסגור שוב.",
                u"After each sentence you can open a translation of the whole sentence, and close "
                u"it again.");
}

QString S::tourReadyTitle() const {
    return pick(u"למשחק", u"To the game");
}

// This promises that tapped words are asked first, so a change to the order of the game's
// questions must be reflected here.
QString S::tourReadyBody() const {
    return pick(
        u"כשמרגישים מוכנים, עוברים למשחק: אותו קטע, בלי תרגום. מילים שהקשתם עליהן "
        u"יישאלו קודם.",
        u"When you feel ready, go to the game: the same passage, without translations. "
        u"Words you tapped are asked first.");
}

QString S::tourExitTitle() const {
    return pick(u"יציאה", u"Exit");
}

QString S::tourExitBody() const {
    return pick(u"חזרה למסך הבית בכל רגע.", u"Back to the home screen at any time.");
}

QString S::tourHelpTitle() const {
    return pick(u"ההסבר הזה", u"This guide");
}

QString S::tourHelpBody() const {
    return pick(u"רוצים לראות את ההסבר שוב? הקישו כאן.",
                u"Want to see this guide again? Tap here.");
}

QString S::readAs() const {
    return pick(u"קוראים:", u"Read:");
}

QString S::vowelsHow() const {
    return pick(u"איך קוראים את אותיות התנועה?", u"How to read the vowel letters");
}

QString S::pronunciation() const {
    return pick(u"הגייה", u"pronounced");
}

QString S::dictionaryForm(const QString& lemma) const {
    // U+2068 and U+2069 isolate the lemma: its direction comes from its own first strong letter,
    // so a Hebrew-script lemma after the English label cannot reorder the text around it.
    return pick(u"צורת מילון: ", u"dictionary form: ") + QChar(0x2068) + lemma + QChar(0x2069);
}

}  // namespace tirvanel

/*
 * Defines the interface texts that several screens share, as members of S. A text usually goes
 * through pick, which chooses by the object's language, and a text with a number or a name then
 * has its placeholder filled by QString::arg. Lookups by id, kind or number do not report an
 * unknown value: they end in a default text. The two names of a study text come from one constant
 * table, searched by id, with the text's own title used when the id is not listed.
 */
#include "core/strings/strings.h"

#include "core/strings/numerals.h"

#include <QStringView>
#include <algorithm>
#include <array>

// The texts shared by several screens. Each member reads as one line per
// language; texts that depend on an argument choose between whole texts.

namespace tirvanel {

namespace {

// The number of questions in a round: words tapped beyond it wait for the next.
constexpr int kRoundSize = 12;

// The names of one study text in both languages. The views own nothing, so they must point at
// string literals, which live as long as the program.
struct TextNames {
    QStringView id;
    QStringView shortHe;
    QStringView shortEn;
    QStringView sichaHe;
    QStringView sichaEn;
};

// The first entry names a text that has neither a known id nor a title.
constexpr std::array kTextNames = {
    TextNames{u"tx_bereishis_5752", u"ש\"פ בראשית", u"Bereishis", u"משיחות ש\"פ בראשית ה'תשנ\"ב",
              u"Shabbos Parshas Bereishis 5752"},
    TextNames{u"tx_lech_lecha_5752", u"ש\"פ לך לך", u"Lech Lecha", u"משיחות ש\"פ לך לך ה'תשנ\"ב",
              u"Shabbos Parshas Lech Lecha 5752"},
    TextNames{u"tx_vayeira_5751", u"ש\"פ וירא", u"Vayeira", u"משיחות ש\"פ וירא ה'תנש\"א",
              u"Shabbos Parshas Vayeira 5751"},
    // The later talks are written after the style of those weeks' talks, so
    // their names give the week alone, claiming no source.
    TextNames{u"tx_noach_5752", u"ש\"פ נח", u"Noach", u"ש\"פ נח ה'תשנ\"ב",
              u"Shabbos Parshas Noach 5752"},
    TextNames{u"tx_chayei_sarah_5752", u"ש\"פ חיי שרה", u"Chayei Sarah", u"ש\"פ חיי שרה ה'תשנ\"ב",
              u"Shabbos Parshas Chayei Sarah 5752"},
    TextNames{u"tx_toldos_5752", u"ש\"פ תולדות", u"Toldos", u"ש\"פ תולדות ה'תשנ\"ב",
              u"Shabbos Parshas Toldos 5752"},
};

// Compares ids exactly, case included. The result points into the constant table, so it stays
// valid and is not to be freed; an unknown id gives null, which callers must replace before use.
const TextNames* knownText(const QString& textId) {
    const auto* names = std::find_if(kTextNames.begin(), kTextNames.end(),
                                     [&](const TextNames& n) { return n.id == textId; });
    return names == kTextNames.end() ? nullptr : names;
}

// A title of blanks would show nothing, so it counts as no title.
bool hasTitle(const QString& work) {
    // Trimming serves this test only: a title that passes is shown with its outer blanks intact.
    return !work.trimmed().isEmpty();
}

}  // namespace

QString S::inReadingOrder(const QString& text) const {
    // Without this an empty text would come back holding an invisible mark, and would no longer
    // test as empty.
    if (text.isEmpty()) {
        return text;
    }
    // The Unicode right-to-left mark for Hebrew, the left-to-right mark for English.
    const QChar mark(rightToLeft() ? 0x200F : 0x200E);
    QString ordered = mark + text;
    // The mark put in front covers only the first line, so one is added after each line break too:
    // two lines come out as mark, first line, break, mark, second line.
    ordered.replace(u'\n', QString(u'\n') + mark);
    return ordered;
}

QString S::appName() const {
    return pick(u"טירוונל", u"Tirvanel");
}

QString S::betaTitle() const {
    return pick(u"גרסת בדיקה", u"Test version");
}

QString S::points() const {
    return pick(u"נקודות", u"points");
}

QStringList S::praise() const {
    // pick returns a single string, so a list has to test the language itself.
    if (lang_ == AppLang::he) {
        return {u"נכון!"_qs, u"יפה!"_qs, u"מצוין!"_qs, u"בדיוק!"_qs, u"כל הכבוד!"_qs};
    }
    return {u"Correct!"_qs, u"Nice!"_qs, u"Excellent!"_qs, u"Exactly!"_qs, u"Well done!"_qs};
}

QString S::combo(int n) const {
    return pick(u"%1 ברצף", u"%1 in a row").arg(n);
}

QString S::resultTitle(int stars) const {
    // Any count outside 1 to 3, zero included, invites another round.
    switch (stars) {
        case 3:
            return pick(u"מושלם", u"Perfect");
        case 2:
            return pick(u"יפה מאוד", u"Very good");
        case 1:
            return pick(u"עבר", u"Passed");
        default:
            return pick(u"עוד סיבוב?", u"One more round?");
    }
}

QString S::rankName(const QString& id) const {
    if (id == u"copper") {
        return pick(u"נחושת", u"Copper");
    }
    if (id == u"bronze") {
        return pick(u"ברונזה", u"Bronze");
    }
    if (id == u"silver") {
        return pick(u"כסף", u"Silver");
    }
    if (id == u"gold") {
        return pick(u"זהב", u"Gold");
    }
    if (id == u"platinum") {
        return pick(u"פלטינה", u"Platinum");
    }
    if (id == u"sapphire") {
        return pick(u"ספיר", u"Sapphire");
    }
    if (id == u"ruby") {
        return pick(u"אודם", u"Ruby");
    }
    // Any other id is the top rank.
    return pick(u"יהלום", u"Diamond");
}

QString S::textShortName(const QString& textId, const QString& work) const {
    const TextNames* names = knownText(textId);
    // The title counts only for an unlisted id; a listed text keeps its table name whatever title
    // is passed.
    if (names == nullptr && hasTitle(work)) {
        return work;
    }
    // From here the pointer is never null.
    names = names == nullptr ? kTextNames.data() : names;
    return pick(names->shortHe, names->shortEn);
}

QString S::sichaName(const QString& textId, const QString& work) const {
    const TextNames* names = knownText(textId);
    if (names == nullptr && hasTitle(work)) {
        return work;
    }
    names = names == nullptr ? kTextNames.data() : names;
    return pick(names->sichaHe, names->sichaEn);
}

QString S::textKind(const QString& kind) const {
    if (kind == u"igeres") {
        return pick(u"איגרת קודש", u"Igros Kodesh");
    }
    if (kind == u"maamar") {
        return pick(u"מאמר", u"Maamar");
    }
    return pick(u"שיחה", u"Sicha");
}

QString S::stationNumber(int n) const {
    // Station 21 is "כא" in Hebrew and "21" in English; from 100 on both show digits.
    return lang_ == AppLang::he ? hebrewNumeral(n) : QString::number(n);
}

QString S::readingStage(int n) const {
    return pick(u"שלב %1", u"Stage %1").arg(n);
}

QString S::readingStageName(int stage) const {
    switch (stage) {
        case 1:
            return pick(u"תנועה אחת", u"Single vowels");
        case 2:
            return pick(u"צירופים: וי, יי", u"Combinations: וי, יי");
        case 3:
            return pick(u"מילים ארוכות", u"Long words");
        default:
            return pick(u"משפטים מהשיחה", u"Sentences from the sicha");
    }
}

QString S::readingRecent(int n) const {
    // The 6 and the 5 are part of the texts and only n is filled in, so a change to the rule for
    // opening stages must be repeated here in both languages.
    return pick(u"%1 מתוך 6 האחרונות נכונות — 5 פותחות את השלב הבא",
                u"%1 of the last 6 right — 5 open the next stage")
        .arg(n);
}

QString S::version(const QString& v) const {
    return pick(u"גרסה %1", u"Version %1").arg(v);
}

QString S::calendarStreak(int n) const {
    // One day needs its own wording in both languages; zero takes the plural below.
    if (n == 1) {
        return pick(u"יום אחד ברצף", u"1 day in a row");
    }
    return pick(u"%1 ימים ברצף", u"%1 days in a row").arg(n);
}

QString S::markedFirst(int n) const {
    // With 15 words this says 12 now and 3 more; exactly 12 fit in one round and take the plain
    // plural below.
    if (n > kRoundSize) {
        return pick(u"%1 יישאלו עכשיו, עוד %2 בסבב הבא", u"%1 asked now, %2 more in the next round")
            .arg(kRoundSize)
            .arg(n - kRoundSize);
    }
    if (n == 1) {
        return pick(u"מילה אחת תישאל קודם", u"1 word will be asked first");
    }
    return pick(u"%1 מילים יישאלו קודם", u"%1 words will be asked first").arg(n);
}

}  // namespace tirvanel

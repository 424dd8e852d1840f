// Every member of S, found through its meta-object (so members added later are
// covered without touching this file), has a text in Hebrew and in English.

#include "core/strings/strings.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <array>

namespace tirvanel {
namespace {

// Properties that describe S rather than hold an interface text.
const QSet<QString> kNotTexts = {u"lang"_qs, u"rightToLeft"_qs};

// Hebrew words that a member's English text quotes on purpose (stage 2 of
// reading is named after the combinations וי and יי; the reading practice
// shows the letters it teaches); no other Hebrew letter may appear in an
// English text.
const QHash<QString, QStringList> kQuotedInEnglish = {
    {u"readingStageName"_qs, {u"וי"_qs, u"יי"_qs}},
    {u"eyAyNote"_qs, {u"יי"_qs}},
    {u"readingIntro"_qs, {u"מִט"_qs, u"מיט"_qs}},
};

const S kHebrew(AppLang::he);
const S kEnglish(AppLang::en);

bool isHebrewLetter(QChar c) {
    return c >= u'א' && c <= u'ת';
}

bool hasHebrewLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), isHebrewLetter);
}

// An English text has no Hebrew letters beyond the words it quotes.
bool isEnglish(const QString& name, QString text) {
    for (const QString& quoted : kQuotedInEnglish.value(name)) {
        text.remove(quoted);
    }
    return !hasHebrewLetter(text);
}

bool hasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool hasPlaceholder(const QString& text) {
    static const QRegularExpression placeholder(u"%\\d"_qs);
    return text.contains(placeholder);
}

// Sample arguments for a parameter type; empty for a type the test does not
// know yet (which fails, asking for samples to be added here).
QVariantList samplesFor(QMetaType type) {
    switch (type.id()) {
        case QMetaType::Int:
            // Each case of the members that switch on a small number, both
            // sides of the round size, Hebrew numerals and digits.
            return {-1, 0, 1, 2, 3, 4, 5, 12, 13, 15, 16, 21, 99, 100};
        case QMetaType::LongLong:
            return {0LL, 1LL, 2LL, 13LL, -1LL};
        case QMetaType::Double:
            return {0.0, 0.5, 1.0, 2.5};
        case QMetaType::Bool:
            return {false, true};
        case QMetaType::QString:
            // A known text id, an unknown one, nothing, and titles in both scripts.
            return {u"tx_lech_lecha_5752"_qs, u"tx_unknown_5790"_qs, QString(),
                    u"Likkutei Sichos"_qs, u"ליקוטי שיחות"_qs};
        default:
            return {};
    }
}

// Every combination of the samples of each parameter.
QList<QVariantList> argumentTuples(const QMetaMethod& method) {
    QList<QVariantList> tuples = {{}};
    for (int i = 0; i < method.parameterCount(); ++i) {
        const QVariantList samples = samplesFor(method.parameterMetaType(i));
        QList<QVariantList> longer;
        for (const QVariantList& tuple : tuples) {
            for (const QVariant& sample : samples) {
                longer.append(tuple + QVariantList{sample});
            }
        }
        tuples = longer;
    }
    return tuples;
}

// The texts a member gives: one for a text, each item for a list of texts.
QStringList textsOf(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QStringList) {
        return value.toStringList();
    }
    return {value.toString()};
}

QVariant invoke(const QMetaMethod& method, const S& strings, const QVariantList& arguments) {
    std::array<QGenericArgument, 10> generic{};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        generic.at(i) = QGenericArgument(arguments[i].typeName(), arguments[i].constData());
    }
    QVariant result(method.returnMetaType());
    const bool invoked = method.invokeOnGadget(
        const_cast<S*>(&strings), QGenericReturnArgument(method.typeName(), result.data()),
        generic[0], generic[1], generic[2], generic[3], generic[4], generic[5], generic[6],
        generic[7], generic[8], generic[9]);
    EXPECT_TRUE(invoked) << method.methodSignature().toStdString();
    return result;
}

std::string describe(const QMetaMethod& method, const QVariantList& arguments) {
    QStringList shown;
    for (const QVariant& argument : arguments) {
        shown.append(argument.metaType().id() == QMetaType::QString
                         ? u'"' + argument.toString() + u'"'
                         : argument.toString());
    }
    return QString::fromLatin1(method.name() + '(' + shown.join(u", ").toUtf8() + ')')
        .toStdString();
}

TEST(StringsComplete, FindsTheSharedMembers) {
    QSet<QString> members;
    const QMetaObject& meta = S::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        members.insert(QString::fromLatin1(meta.property(i).name()));
    }
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        members.insert(QString::fromLatin1(meta.method(i).name()));
    }
    for (const char* name :
         {"lang", "appName", "betaTitle", "points", "praise", "combo", "resultTitle", "rankName",
          "textShortName", "sichaName", "textKind", "stationNumber", "readingStage",
          "readingStageName", "readingRecent", "version", "calendarStreak", "markedFirst"}) {
        EXPECT_TRUE(members.contains(QString::fromLatin1(name))) << name;
    }
}

// The texts of a property in both languages: as many in each, none empty,
// Hebrew ones in Hebrew, English ones in English.
void checkPropertyTexts(const QString& name, const QStringList& he, const QStringList& en) {
    EXPECT_FALSE(he.isEmpty());
    EXPECT_EQ(he.size(), en.size()) << "a list has as many texts in each language";
    for (const QString& text : he) {
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_TRUE(hasHebrewLetter(text)) << text.toStdString();
    }
    for (const QString& text : en) {
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_TRUE(isEnglish(name, text)) << text.toStdString();
    }
}

TEST(StringsComplete, EveryPropertyHasBothTexts) {
    const QMetaObject& meta = S::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QString name = QString::fromLatin1(property.name());
        SCOPED_TRACE(name.toStdString());
        if (kNotTexts.contains(name)) {
            continue;
        }
        const int type = property.metaType().id();
        if (type != QMetaType::QString && type != QMetaType::QStringList) {
            ADD_FAILURE() << "a property of S is a text or a list of texts, not "
                          << property.typeName();
            continue;
        }
        EXPECT_TRUE(property.isConstant()) << "S is immutable";
        checkPropertyTexts(name, textsOf(property.readOnGadget(&kHebrew)),
                           textsOf(property.readOnGadget(&kEnglish)));
    }
}

// A method of S takes arguments of types the test has samples for, and gives
// a text or a list of texts; a text without arguments is a property instead.
bool isTextMethod(const QMetaMethod& method) {
    if (method.parameterCount() == 0) {
        ADD_FAILURE() << "a text without arguments is a CONSTANT property, not a method";
        return false;
    }
    const int returned = method.returnMetaType().id();
    if (returned != QMetaType::QString && returned != QMetaType::QStringList) {
        ADD_FAILURE() << "a method of S gives a text or a list of texts, not " << method.typeName();
        return false;
    }
    bool sampled = true;
    for (int p = 0; p < method.parameterCount(); ++p) {
        if (samplesFor(method.parameterMetaType(p)).isEmpty()) {
            ADD_FAILURE() << "no sample arguments of type " << method.parameterMetaType(p).name()
                          << ": add some to samplesFor()";
            sampled = false;
        }
    }
    return sampled;
}

// Checks the texts of one call in both languages; true when they show their
// language (a Hebrew text in Hebrew, an English one in English).
bool checkCall(const QString& name, const QVariantList& arguments, const QString& he,
               const QString& en) {
    QStringList stringArguments;
    for (const QVariant& argument : arguments) {
        if (argument.metaType().id() == QMetaType::QString) {
            stringArguments.append(argument.toString());
        }
    }
    EXPECT_FALSE(he.trimmed().isEmpty());
    EXPECT_FALSE(en.trimmed().isEmpty());
    EXPECT_FALSE(hasPlaceholder(he) || hasPlaceholder(en))
        << "unfilled placeholder: " << he.toStdString() << " / " << en.toStdString();
    if (std::none_of(stringArguments.begin(), stringArguments.end(), hasHebrewLetter)) {
        EXPECT_TRUE(isEnglish(name, en)) << en.toStdString();
    }
    // A Hebrew text without Hebrew letters is language-neutral: the English one
    // too, and either no words at all (digits) or an argument (a text's title).
    if (!hasHebrewLetter(he)) {
        EXPECT_EQ(he, en);
        EXPECT_TRUE(!hasLetter(he) || stringArguments.contains(he)) << he.toStdString();
    }
    return hasHebrewLetter(he) && isEnglish(name, en);
}

TEST(StringsComplete, EveryMethodHasBothTexts) {
    const QMetaObject& meta = S::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        SCOPED_TRACE(method.methodSignature().toStdString());
        EXPECT_EQ(method.access(), QMetaMethod::Public);
        if (!isTextMethod(method)) {
            continue;
        }
        // Some calls give the same text in both languages (a number in digits,
        // a text's own title), but every member shows its language for some.
        bool showsLanguage = false;
        for (const QVariantList& arguments : argumentTuples(method)) {
            SCOPED_TRACE(describe(method, arguments));
            const QStringList he = textsOf(invoke(method, kHebrew, arguments));
            const QStringList en = textsOf(invoke(method, kEnglish, arguments));
            ASSERT_EQ(he.size(), en.size());
            for (qsizetype t = 0; t < he.size(); ++t) {
                showsLanguage |=
                    checkCall(QString::fromLatin1(method.name()), arguments, he[t], en[t]);
            }
        }
        EXPECT_TRUE(showsLanguage)
            << "no sample gives a Hebrew text in Hebrew and an English one in English";
    }
}

}  // namespace
}  // namespace tirvanel

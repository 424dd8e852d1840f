#pragma once

#include "core/strings/app_lang.h"

#include <QtCore/qobjectdefs.h>
#include <QString>
#include <QStringList>

namespace tirvanel {

// Every interface text, in one interface language: an immutable value whose
// members each return the Hebrew text when the language is Hebrew, else the
// English one. Each text is a named member, for C++ and for QML alike: a plain
// text or a list of texts is a CONSTANT property, a text with arguments a
// Q_INVOKABLE method.
//
// To add a member: declare it here in its area's block (a Q_PROPERTY and its
// getter, or a Q_INVOKABLE method) and define it with `pick(he, en)` in the
// area's strings_<area>.cpp (the shared texts are in strings.cpp). The strings
// tests walk the meta-object, so a new member is checked in both languages
// without touching them.
class S {
    Q_GADGET

    // The language as written down ("he" or "en"); not an interface text.
    Q_PROPERTY(QString lang READ langName CONSTANT)
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)

    // Shared by several screens.
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString betaTitle READ betaTitle CONSTANT)
    Q_PROPERTY(QString points READ points CONSTANT)
    Q_PROPERTY(QStringList praise READ praise CONSTANT)

    // The daily reminder.
    Q_PROPERTY(QString reminderBody READ reminderBody CONSTANT)

    // The interface kit: tags, the guided tour, dialogs.
    Q_PROPERTY(QString draft READ draft CONSTANT)
    Q_PROPERTY(QString draftNote READ draftNote CONSTANT)
    Q_PROPERTY(QString dictionaryGloss READ dictionaryGloss CONSTANT)
    Q_PROPERTY(QString tourNext READ tourNext CONSTANT)
    Q_PROPERTY(QString tourSkip READ tourSkip CONSTANT)
    Q_PROPERTY(QString tourDone READ tourDone CONSTANT)
    Q_PROPERTY(QString close READ close CONSTANT)
    Q_PROPERTY(QString back READ back CONSTANT)

    // The rank ladder.
    Q_PROPERTY(QString ladderTitle READ ladderTitle CONSTANT)
    Q_PROPERTY(QString rankTop READ rankTop CONSTANT)

public:
    // Hebrew, the default interface language.
    S() = default;
    explicit S(AppLang lang) : lang_(lang) {}

    AppLang lang() const { return lang_; }
    QString langName() const { return appLangName(lang_); }
    bool rightToLeft() const { return lang_ == AppLang::he; }

    // Shared by several screens.
    QString appName() const;
    QString betaTitle() const;
    QString points() const;
    QStringList praise() const;  // five; the caller picks one at random

    Q_INVOKABLE QString combo(int n) const;
    Q_INVOKABLE QString resultTitle(int stars) const;
    Q_INVOKABLE QString rankName(const QString& id) const;
    // `work` is the text's own title (its source's work, possibly empty): a
    // text whose id is not known here is named by it.
    Q_INVOKABLE QString textShortName(const QString& textId, const QString& work) const;
    Q_INVOKABLE QString sichaName(const QString& textId, const QString& work) const;
    Q_INVOKABLE QString textKind(const QString& kind) const;
    Q_INVOKABLE QString stationNumber(int n) const;
    Q_INVOKABLE QString readingStage(int n) const;
    Q_INVOKABLE QString readingStageName(int stage) const;
    Q_INVOKABLE QString readingRecent(int n) const;
    Q_INVOKABLE QString version(const QString& v) const;
    Q_INVOKABLE QString calendarStreak(int n) const;
    Q_INVOKABLE QString markedFirst(int n) const;

    // The daily reminder.
    QString reminderBody() const;
    // The notification when a text is new to the learner, named by its short name.
    Q_INVOKABLE QString reminderNewSicha(const QString& shortName) const;

    // The interface kit.
    QString draft() const;
    QString draftNote() const;  // the draft tag's note when its user gives none
    QString dictionaryGloss() const;
    // The label of a word's kind, by the kind's name ("yiddish", "phrase", ...);
    // an unknown name reads as Yiddish.
    Q_INVOKABLE QString glossKind(const QString& kind) const;
    QString tourNext() const;
    QString tourSkip() const;
    QString tourDone() const;  // the tour's last button
    QString close() const;
    QString back() const;

    // The rank ladder. A rank is passed by its id and shown by its name.
    QString ladderTitle() const;
    QString rankTop() const;  // at the top of the ladder
    Q_INVOKABLE QString ladderNote(int points) const;
    Q_INVOKABLE QString rankToNext(int points, const QString& rankId) const;
    Q_INVOKABLE QString rankGained(const QString& rankId) const;

    bool operator==(const S&) const = default;

private:
    // The text of this language. Texts with arguments carry %1, %2 filled by
    // QString::arg: an int argument comes out in plain digits, no grouping.
    QString pick(QStringView he, QStringView en) const {
        return (lang_ == AppLang::he ? he : en).toString();
    }

    AppLang lang_ = AppLang::he;
};

}  // namespace tirvanel

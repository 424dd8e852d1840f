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

    // The study step.
    Q_PROPERTY(QString passage READ passage CONSTANT)
    Q_PROPERTY(QString study READ study CONSTANT)
    Q_PROPERTY(QString game READ game CONSTANT)
    Q_PROPERTY(QString studyShort READ studyShort CONSTANT)
    Q_PROPERTY(QString ready READ ready CONSTANT)
    Q_PROPERTY(QString showSentence READ showSentence CONSTANT)
    Q_PROPERTY(QString hideSentence READ hideSentence CONSTANT)
    Q_PROPERTY(QString tourHelp READ tourHelp CONSTANT)
    Q_PROPERTY(QString passageUnavailable READ passageUnavailable CONSTANT)
    Q_PROPERTY(QString tourPhaseTitle READ tourPhaseTitle CONSTANT)
    Q_PROPERTY(QString tourPhaseBody READ tourPhaseBody CONSTANT)
    Q_PROPERTY(QString tourTextTitle READ tourTextTitle CONSTANT)
    Q_PROPERTY(QString tourTextBody READ tourTextBody CONSTANT)
    Q_PROPERTY(QString tourCardTitle READ tourCardTitle CONSTANT)
    Q_PROPERTY(QString tourCardBody READ tourCardBody CONSTANT)
    Q_PROPERTY(QString tourSentenceTitle READ tourSentenceTitle CONSTANT)
    Q_PROPERTY(QString tourSentenceBody READ tourSentenceBody CONSTANT)
    Q_PROPERTY(QString tourReadyTitle READ tourReadyTitle CONSTANT)
    Q_PROPERTY(QString tourReadyBody READ tourReadyBody CONSTANT)
    Q_PROPERTY(QString tourExitTitle READ tourExitTitle CONSTANT)
    Q_PROPERTY(QString tourExitBody READ tourExitBody CONSTANT)
    Q_PROPERTY(QString tourHelpTitle READ tourHelpTitle CONSTANT)
    Q_PROPERTY(QString tourHelpBody READ tourHelpBody CONSTANT)

    // The gloss card.
    Q_PROPERTY(QString readAs READ readAs CONSTANT)
    Q_PROPERTY(QString vowelsHow READ vowelsHow CONSTANT)
    Q_PROPERTY(QString pronunciation READ pronunciation CONSTANT)

    // The game.
    Q_PROPERTY(QString whatMeans READ whatMeans CONSTANT)
    Q_PROPERTY(QString whatMeansPhrase READ whatMeansPhrase CONSTANT)
    Q_PROPERTY(QString comprehension READ comprehension CONSTANT)
    Q_PROPERTY(QString theAnswer READ theAnswer CONSTANT)
    Q_PROPERTY(QString correct READ correct CONSTANT)
    Q_PROPERTY(QString notQuite READ notQuite CONSTANT)
    Q_PROPERTY(QString check READ check CONSTANT)
    Q_PROPERTY(QString toResults READ toResults CONSTANT)
    Q_PROPERTY(QString noQuestions READ noQuestions CONSTANT)
    Q_PROPERTY(QString gtPhaseTitle READ gtPhaseTitle CONSTANT)
    Q_PROPERTY(QString gtPhaseBody READ gtPhaseBody CONSTANT)
    Q_PROPERTY(QString gtWordTitle READ gtWordTitle CONSTANT)
    Q_PROPERTY(QString gtWordBody READ gtWordBody CONSTANT)
    Q_PROPERTY(QString gtOptionsTitle READ gtOptionsTitle CONSTANT)
    Q_PROPERTY(QString gtOptionsBody READ gtOptionsBody CONSTANT)
    Q_PROPERTY(QString gtProgressTitle READ gtProgressTitle CONSTANT)
    Q_PROPERTY(QString gtProgressBody READ gtProgressBody CONSTANT)
    Q_PROPERTY(QString gtPointsTitle READ gtPointsTitle CONSTANT)
    Q_PROPERTY(QString gtPointsBody READ gtPointsBody CONSTANT)
    Q_PROPERTY(QString gtEndTitle READ gtEndTitle CONSTANT)
    Q_PROPERTY(QString gtEndBody READ gtEndBody CONSTANT)

    // The results and sharing.
    Q_PROPERTY(QString newRecord READ newRecord CONSTANT)
    Q_PROPERTY(QString accuracy READ accuracy CONSTANT)
    Q_PROPERTY(QString wordsRight READ wordsRight CONSTANT)
    Q_PROPERTY(QString comprehensionLabel READ comprehensionLabel CONSTANT)
    Q_PROPERTY(QString bestCombo READ bestCombo CONSTANT)
    Q_PROPERTY(QString forReview READ forReview CONSTANT)
    Q_PROPERTY(QString playAgain READ playAgain CONSTANT)
    Q_PROPERTY(QString nextPassage READ nextPassage CONSTANT)
    Q_PROPERTY(QString share READ share CONSTANT)
    Q_PROPERTY(QString backToStudy READ backToStudy CONSTANT)
    Q_PROPERTY(QString home READ home CONSTANT)
    Q_PROPERTY(QString starsRule READ starsRule CONSTANT)
    Q_PROPERTY(QString sharedText READ sharedText CONSTANT)
    Q_PROPERTY(QString shareFailed READ shareFailed CONSTANT)

    // The rank ladder.
    Q_PROPERTY(QString ladderTitle READ ladderTitle CONSTANT)
    Q_PROPERTY(QString rankTop READ rankTop CONSTANT)

    // The home screen, the today card and the text picker.
    Q_PROPERTY(QString chooseSicha READ chooseSicha CONSTANT)
    Q_PROPERTY(QString later READ later CONSTANT)
    Q_PROPERTY(QString newBadge READ newBadge CONSTANT)
    Q_PROPERTY(QString newSichaTitle READ newSichaTitle CONSTANT)
    Q_PROPERTY(QString readingReview READ readingReview CONSTANT)
    Q_PROPERTY(QString readingTitle READ readingTitle CONSTANT)
    Q_PROPERTY(QString resume READ resume CONSTANT)
    Q_PROPERTY(QString settings READ settings CONSTANT)
    Q_PROPERTY(QString sichos READ sichos CONSTANT)
    Q_PROPERTY(QString start READ start CONSTANT)
    Q_PROPERTY(QString station770 READ station770 CONSTANT)
    Q_PROPERTY(QString toSicha READ toSicha CONSTANT)
    Q_PROPERTY(QString allSichosDone READ allSichosDone CONSTANT)
    Q_PROPERTY(QString goalDone READ goalDone CONSTANT)
    Q_PROPERTY(QString goalRest READ goalRest CONSTANT)
    Q_PROPERTY(QString goalToday READ goalToday CONSTANT)
    Q_PROPERTY(QString nextSicha READ nextSicha CONSTANT)
    Q_PROPERTY(QString passagesDone READ passagesDone CONSTANT)
    Q_PROPERTY(QString sichaDoneTitle READ sichaDoneTitle CONSTANT)
    Q_PROPERTY(QString starsLabel READ starsLabel CONSTANT)
    Q_PROPERTY(QString streakLabel READ streakLabel CONSTANT)
    Q_PROPERTY(QString toNextSicha READ toNextSicha CONSTANT)
    Q_PROPERTY(QString hereNow READ hereNow CONSTANT)
    Q_PROPERTY(QString resumeWhereLeft READ resumeWhereLeft CONSTANT)
    Q_PROPERTY(QString sichaComplete READ sichaComplete CONSTANT)

    // The daily review of words and its line on the today card.
    Q_PROPERTY(QString reviewTitle READ reviewTitle CONSTANT)
    Q_PROPERTY(QString reviewStart READ reviewStart CONSTANT)
    Q_PROPERTY(QString reviewWelcome READ reviewWelcome CONSTANT)
    Q_PROPERTY(QString reviewDone READ reviewDone CONSTANT)
    Q_PROPERTY(QString reviewRemembered READ reviewRemembered CONSTANT)
    Q_PROPERTY(QString reviewToSeeAgain READ reviewToSeeAgain CONSTANT)
    Q_PROPERTY(QString reviewMore READ reviewMore CONSTANT)
    Q_PROPERTY(QString reviewNothing READ reviewNothing CONSTANT)
    Q_PROPERTY(QString reviewNothingDetail READ reviewNothingDetail CONSTANT)
    Q_PROPERTY(QString reviewEnoughToday READ reviewEnoughToday CONSTANT)

    // The streak calendar.
    Q_PROPERTY(QString calendarLearned READ calendarLearned CONSTANT)
    Q_PROPERTY(QString calendarLight READ calendarLight CONSTANT)
    Q_PROPERTY(QString calendarNote READ calendarNote CONSTANT)
    Q_PROPERTY(QString calendarRest READ calendarRest CONSTANT)
    Q_PROPERTY(QString calendarTitle READ calendarTitle CONSTANT)
    Q_PROPERTY(QString nextMonth READ nextMonth CONSTANT)
    Q_PROPERTY(QString prevMonth READ prevMonth CONSTANT)
    Q_PROPERTY(QStringList weekdaysShort READ weekdaysShort CONSTANT)

    // The reading practice: the round, its summary, the reading home and the
    // vowel table.
    Q_PROPERTY(QString draftReadingNote READ draftReadingNote CONSTANT)
    Q_PROPERTY(QString howRead READ howRead CONSTANT)
    Q_PROPERTY(QString howReadMarked READ howReadMarked CONSTANT)
    Q_PROPERTY(QString lkWord READ lkWord CONSTANT)
    Q_PROPERTY(QString next READ next CONSTANT)
    Q_PROPERTY(QString secondTry READ secondTry CONSTANT)
    Q_PROPERTY(QString allLettersGood READ allLettersGood CONSTANT)
    Q_PROPERTY(QString anotherRound READ anotherRound CONSTANT)
    Q_PROPERTY(QString backToReading READ backToReading CONSTANT)
    Q_PROPERTY(QString hideWords READ hideWords CONSTANT)
    Q_PROPERTY(QString lettersGood READ lettersGood CONSTANT)
    Q_PROPERTY(QString lettersToPractice READ lettersToPractice CONSTANT)
    Q_PROPERTY(QString roundReview READ roundReview CONSTANT)
    Q_PROPERTY(QString roundWords READ roundWords CONSTANT)
    Q_PROPERTY(QString toJourney READ toJourney CONSTANT)
    Q_PROPERTY(QString wordsMissed READ wordsMissed CONSTANT)
    Q_PROPERTY(QString wordsRead READ wordsRead CONSTANT)
    Q_PROPERTY(QString lkTable READ lkTable CONSTANT)
    Q_PROPERTY(QString lkTableNote READ lkTableNote CONSTANT)
    Q_PROPERTY(QString readingIdea READ readingIdea CONSTANT)
    Q_PROPERTY(QString readingIntro READ readingIntro CONSTANT)
    Q_PROPERTY(QString readingLocked READ readingLocked CONSTANT)
    Q_PROPERTY(QString readingPractice READ readingPractice CONSTANT)
    Q_PROPERTY(QString readingSkip READ readingSkip CONSTANT)
    Q_PROPERTY(QString readingSoon READ readingSoon CONSTANT)
    Q_PROPERTY(QString vowelExample READ vowelExample CONSTANT)
    Q_PROPERTY(QString vowelHebrew READ vowelHebrew CONSTANT)
    Q_PROPERTY(QString vowelNikud READ vowelNikud CONSTANT)
    Q_PROPERTY(QString vowelSound READ vowelSound CONSTANT)
    Q_PROPERTY(QString vowelTable READ vowelTable CONSTANT)
    Q_PROPERTY(QString vowelTableHint READ vowelTableHint CONSTANT)
    Q_PROPERTY(QString vowelTableNote READ vowelTableNote CONSTANT)

    // The settings screen and the city picker.
    Q_PROPERTY(QString language READ language CONSTANT)
    Q_PROPERTY(QString display READ display CONSTANT)
    Q_PROPERTY(QString themeSystem READ themeSystem CONSTANT)
    Q_PROPERTY(QString themeLight READ themeLight CONSTANT)
    Q_PROPERTY(QString themeDark READ themeDark CONSTANT)
    Q_PROPERTY(QString readingSize READ readingSize CONSTANT)
    Q_PROPERTY(QString readingSizeDefault READ readingSizeDefault CONSTANT)
    Q_PROPERTY(QString readingSizeLarge READ readingSizeLarge CONSTANT)
    Q_PROPERTY(QString readingSizeLarger READ readingSizeLarger CONSTANT)
    Q_PROPERTY(QString readingSizeLargest READ readingSizeLargest CONSTANT)
    Q_PROPERTY(QString sound READ sound CONSTANT)
    Q_PROPERTY(QString soundNote READ soundNote CONSTANT)
    Q_PROPERTY(QString celebrations READ celebrations CONSTANT)
    Q_PROPERTY(QString celebrationsNote READ celebrationsNote CONSTANT)
    Q_PROPERTY(QString city READ city CONSTANT)
    Q_PROPERTY(QString shareApp READ shareApp CONSTANT)
    Q_PROPERTY(QString about READ about CONSTANT)
    Q_PROPERTY(QString updateCheck READ updateCheck CONSTANT)
    Q_PROPERTY(QString updateChecking READ updateChecking CONSTANT)
    Q_PROPERTY(QString updateFailed READ updateFailed CONSTANT)
    Q_PROPERTY(QString updateLatest READ updateLatest CONSTANT)
    Q_PROPERTY(QString cityTitle READ cityTitle CONSTANT)
    Q_PROPERTY(QString cityNote READ cityNote CONSTANT)

    // The own place of the city picker and its form.
    Q_PROPERTY(QString cityCustom READ cityCustom CONSTANT)
    Q_PROPERTY(QString placeTitle READ placeTitle CONSTANT)
    Q_PROPERTY(QString placeNote READ placeNote CONSTANT)
    Q_PROPERTY(QString placeName READ placeName CONSTANT)
    Q_PROPERTY(QString placeLatitude READ placeLatitude CONSTANT)
    Q_PROPERTY(QString placeLatitudeHint READ placeLatitudeHint CONSTANT)
    Q_PROPERTY(QString placeLongitude READ placeLongitude CONSTANT)
    Q_PROPERTY(QString placeLongitudeHint READ placeLongitudeHint CONSTANT)
    Q_PROPERTY(QString placeZone READ placeZone CONSTANT)
    Q_PROPERTY(QString placeZoneSearch READ placeZoneSearch CONSTANT)
    Q_PROPERTY(QString placeNoZone READ placeNoZone CONSTANT)
    Q_PROPERTY(QString placeElevation READ placeElevation CONSTANT)
    Q_PROPERTY(QString placeIsrael READ placeIsrael CONSTANT)
    Q_PROPERTY(QString placeIsraelNote READ placeIsraelNote CONSTANT)
    Q_PROPERTY(QString placeCandles READ placeCandles CONSTANT)
    Q_PROPERTY(QString placeSave READ placeSave CONSTANT)
    Q_PROPERTY(QString placeCancel READ placeCancel CONSTANT)
    Q_PROPERTY(QString placeFewer READ placeFewer CONSTANT)
    Q_PROPERTY(QString placeMore READ placeMore CONSTANT)

    // The reminder invitation and the reminder settings.
    Q_PROPERTY(QString reminder READ reminder CONSTANT)
    Q_PROPERTY(QString reminderAskTitle READ reminderAskTitle CONSTANT)
    Q_PROPERTY(QString reminderAskBody READ reminderAskBody CONSTANT)
    Q_PROPERTY(QString firstCity READ firstCity CONSTANT)
    Q_PROPERTY(QString firstCityNote READ firstCityNote CONSTANT)
    Q_PROPERTY(QString reminderYes READ reminderYes CONSTANT)
    Q_PROPERTY(QString reminderLater READ reminderLater CONSTANT)
    Q_PROPERTY(QString reminderBlockedTitle READ reminderBlockedTitle CONSTANT)
    Q_PROPERTY(QString reminderBlocked READ reminderBlocked CONSTANT)
    Q_PROPERTY(QString openSettings READ openSettings CONSTANT)
    Q_PROPERTY(QString reminderOnNow READ reminderOnNow CONSTANT)
    Q_PROPERTY(QString reminderTime READ reminderTime CONSTANT)
    Q_PROPERTY(QString reminderTest READ reminderTest CONSTANT)
    Q_PROPERTY(QString reminderTestSub READ reminderTestSub CONSTANT)

    // The tester section.
    Q_PROPERTY(QString betaNote READ betaNote CONSTANT)
    Q_PROPERTY(QString betaCode READ betaCode CONSTANT)
    Q_PROPERTY(QString betaSend READ betaSend CONSTANT)
    Q_PROPERTY(QString betaCopy READ betaCopy CONSTANT)
    Q_PROPERTY(QString betaCopied READ betaCopied CONSTANT)
    Q_PROPERTY(QString betaClear READ betaClear CONSTANT)
    Q_PROPERTY(QString betaClearConfirm READ betaClearConfirm CONSTANT)
    Q_PROPERTY(QString betaSendFailed READ betaSendFailed CONSTANT)

    // Saving progress to a file and restoring it.
    Q_PROPERTY(QString backupHeading READ backupHeading CONSTANT)
    Q_PROPERTY(QString backupSave READ backupSave CONSTANT)
    Q_PROPERTY(QString backupSaveNote READ backupSaveNote CONSTANT)
    Q_PROPERTY(QString backupRestore READ backupRestore CONSTANT)
    Q_PROPERTY(QString backupRestoreNote READ backupRestoreNote CONSTANT)
    Q_PROPERTY(QString backupUndo READ backupUndo CONSTANT)
    Q_PROPERTY(QString backupUndoNote READ backupUndoNote CONSTANT)
    Q_PROPERTY(QString backupConfirmTitle READ backupConfirmTitle CONSTANT)
    Q_PROPERTY(QString backupUndoTitle READ backupUndoTitle CONSTANT)
    Q_PROPERTY(QString backupConfirmNote READ backupConfirmNote CONSTANT)
    Q_PROPERTY(QString backupReplace READ backupReplace CONSTANT)
    Q_PROPERTY(QString backupRestored READ backupRestored CONSTANT)
    Q_PROPERTY(QString backupSaveFailed READ backupSaveFailed CONSTANT)
    Q_PROPERTY(QString backupUnreadable READ backupUnreadable CONSTANT)
    Q_PROPERTY(QString backupNotBackup READ backupNotBackup CONSTANT)
    Q_PROPERTY(QString backupNewer READ backupNewer CONSTANT)
    Q_PROPERTY(QString backupDamaged READ backupDamaged CONSTANT)
    Q_PROPERTY(QString backupAsideFailed READ backupAsideFailed CONSTANT)

    // The about screen.
    Q_PROPERTY(QString aboutTagline READ aboutTagline CONSTANT)
    Q_PROPERTY(QString aboutIntro READ aboutIntro CONSTANT)
    Q_PROPERTY(QString aboutHowTitle READ aboutHowTitle CONSTANT)
    Q_PROPERTY(QString aboutHow READ aboutHow CONSTANT)
    Q_PROPERTY(QString aboutStudyLabel READ aboutStudyLabel CONSTANT)
    Q_PROPERTY(QString aboutStudy READ aboutStudy CONSTANT)
    Q_PROPERTY(QString aboutPlayLabel READ aboutPlayLabel CONSTANT)
    Q_PROPERTY(QString aboutPlay READ aboutPlay CONSTANT)
    Q_PROPERTY(QString aboutUnlock READ aboutUnlock CONSTANT)
    Q_PROPERTY(QString aboutSichaTitle READ aboutSichaTitle CONSTANT)
    Q_PROPERTY(QString aboutSicha READ aboutSicha CONSTANT)
    Q_PROPERTY(QString aboutTranslationsTitle READ aboutTranslationsTitle CONSTANT)
    Q_PROPERTY(QString aboutTranslations READ aboutTranslations CONSTANT)
    Q_PROPERTY(QString aboutRestTitle READ aboutRestTitle CONSTANT)
    Q_PROPERTY(QString aboutRest READ aboutRest CONSTANT)
    Q_PROPERTY(QString aboutPrivacyTitle READ aboutPrivacyTitle CONSTANT)
    Q_PROPERTY(QString aboutPrivacy READ aboutPrivacy CONSTANT)
    Q_PROPERTY(QString aboutSite READ aboutSite CONSTANT)
    Q_PROPERTY(QString aboutPrivacyLink READ aboutPrivacyLink CONSTANT)
    Q_PROPERTY(QString aboutContact READ aboutContact CONSTANT)
    Q_PROPERTY(QString aboutYechi READ aboutYechi CONSTANT)

    // The update banner.
    Q_PROPERTY(QString updateAction READ updateAction CONSTANT)
    Q_PROPERTY(QString updateBanner READ updateBanner CONSTANT)

public:
    // Hebrew, the default interface language.
    S() = default;
    explicit S(AppLang lang) : lang_(lang) {}

    AppLang lang() const { return lang_; }
    QString langName() const { return appLangName(lang_); }
    bool rightToLeft() const { return lang_ == AppLang::he; }
    // Each line of a text led by the interface's direction mark, so that a
    // line beginning in the other script (a Yiddish word in an English
    // explanation) still reads in the interface's order.
    QString inReadingOrder(const QString& text) const;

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
    Q_INVOKABLE QString reviewDue(int n) const;
    Q_INVOKABLE QString reviewNextIn(int days) const;
    Q_INVOKABLE QString reviewProgress(int n, int total) const;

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

    // The study step.
    QString passage() const;
    QString study() const;
    QString game() const;
    QString studyShort() const;
    QString ready() const;
    QString showSentence() const;
    QString hideSentence() const;
    QString tourHelp() const;
    // A passage that cannot be shown (unknown, or its content fails).
    QString passageUnavailable() const;
    QString tourPhaseTitle() const;
    QString tourPhaseBody() const;
    QString tourTextTitle() const;
    QString tourTextBody() const;
    QString tourCardTitle() const;
    QString tourCardBody() const;
    QString tourSentenceTitle() const;
    QString tourSentenceBody() const;
    QString tourReadyTitle() const;
    QString tourReadyBody() const;
    QString tourExitTitle() const;
    QString tourExitBody() const;
    QString tourHelpTitle() const;
    QString tourHelpBody() const;

    // The gloss card.
    QString readAs() const;
    QString vowelsHow() const;
    QString pronunciation() const;
    // The lemma inside directional isolates, so that a Yiddish word keeps its
    // own direction inside an English line.
    Q_INVOKABLE QString dictionaryForm(const QString& lemma) const;

    // The game.
    QString whatMeans() const;
    QString whatMeansPhrase() const;
    QString comprehension() const;
    QString theAnswer() const;
    QString correct() const;
    QString notQuite() const;
    QString check() const;  // the continue button
    QString toResults() const;
    QString noQuestions() const;
    QString gtPhaseTitle() const;
    QString gtPhaseBody() const;
    QString gtWordTitle() const;
    QString gtWordBody() const;
    QString gtOptionsTitle() const;
    QString gtOptionsBody() const;
    QString gtProgressTitle() const;
    QString gtProgressBody() const;
    QString gtPointsTitle() const;
    QString gtPointsBody() const;
    QString gtEndTitle() const;
    QString gtEndBody() const;
    Q_INVOKABLE QString section(const QString& label) const;

    // The results and sharing.
    QString newRecord() const;
    QString accuracy() const;
    QString wordsRight() const;
    QString comprehensionLabel() const;
    QString bestCombo() const;
    QString forReview() const;
    QString playAgain() const;
    QString nextPassage() const;
    QString share() const;
    QString backToStudy() const;
    QString home() const;
    QString starsRule() const;
    Q_INVOKABLE QString resultLine(int stars) const;
    Q_INVOKABLE QString best(int n) const;
    Q_INVOKABLE QString coverage(int covered, int total) const;
    // Another round, `n` being the askable words not asked yet.
    Q_INVOKABLE QString nextRound(int n) const;
    Q_INVOKABLE QString unlockedPassage(int n) const;
    Q_INVOKABLE QString shareCardTitle(int n) const;
    Q_INVOKABLE QString sharePoints(int n) const;
    // What goes with the shared image: the passage, the stars, the project's
    // address.
    Q_INVOKABLE QString shareResultText(int n, int stars, const QString& site) const;
    // A desktop has no share sheet: what was done instead.
    Q_INVOKABLE QString savedImage(const QString& path) const;
    QString sharedText() const;
    QString shareFailed() const;

    // The rank ladder. A rank is passed by its id and shown by its name.
    QString ladderTitle() const;
    QString rankTop() const;  // at the top of the ladder
    Q_INVOKABLE QString ladderNote(int points) const;
    Q_INVOKABLE QString rankToNext(int points, const QString& rankId) const;
    Q_INVOKABLE QString rankGained(const QString& rankId) const;

    // The home screen, the today card and the text picker.
    QString chooseSicha() const;
    QString later() const;
    QString newBadge() const;
    QString newSichaTitle() const;
    QString readingReview() const;
    QString readingTitle() const;
    QString resume() const;  // "Continue", on the pill and the resume button
    QString settings() const;
    QString sichos() const;
    QString start() const;
    QString station770() const;  // the header's line when there is one text
    QString toSicha() const;
    Q_INVOKABLE QString locked(int n) const;
    Q_INVOKABLE QString newSichaPassages(int n) const;
    Q_INVOKABLE QString passageNumber(int n) const;
    Q_INVOKABLE QString sichaOf(int n, int m) const;
    QString allSichosDone() const;
    QString goalDone() const;
    QString goalRest() const;
    QString goalToday() const;
    QString nextSicha() const;
    QString passagesDone() const;  // the passages tile's label
    QString sichaDoneTitle() const;
    QString starsLabel() const;
    QString streakLabel() const;
    QString toNextSicha() const;
    // `time` is the candle-lighting time as hours and minutes.
    Q_INVOKABLE QString candleLighting(const QString& time) const;
    // The today card's chip for a new text, named by its short name.
    Q_INVOKABLE QString newSichaChip(const QString& name) const;
    QString hereNow() const;
    QString resumeWhereLeft() const;
    QString sichaComplete() const;

    QString reviewTitle() const;
    QString reviewStart() const;
    QString reviewWelcome() const;
    QString reviewDone() const;
    QString reviewRemembered() const;
    QString reviewToSeeAgain() const;
    QString reviewMore() const;
    QString reviewNothing() const;
    QString reviewNothingDetail() const;
    QString reviewEnoughToday() const;
    Q_INVOKABLE QString pickerPassages(int done, int total) const;
    Q_INVOKABLE QString pickerSummary(int texts, int done, int total) const;

    // The streak calendar.
    QString calendarLearned() const;
    QString calendarLight() const;
    QString calendarNote() const;
    QString calendarRest() const;
    QString calendarTitle() const;
    QString nextMonth() const;
    QString prevMonth() const;
    QStringList weekdaysShort() const;  // Sunday first
    // Days learnt in the month shown.
    Q_INVOKABLE QString calendarMonth(int n) const;

    // The reading practice.
    QString draftReadingNote() const;
    QString howRead() const;
    QString howReadMarked() const;  // the word is shown inside its sentence
    QString lkWord() const;
    QString next() const;
    QString secondTry() const;
    // The right reading: Hebrew shows the pointed spelling, English the
    // transliteration with the pointed spelling after it.
    Q_INVOKABLE QString decodeAnswer(const QString& pointed, const QString& translit) const;
    Q_INVOKABLE QString eyAyNote(const QString& sound) const;
    // `names` are the short names of the texts, already joined.
    Q_INVOKABLE QString wordSources(const QString& names) const;
    QString allLettersGood() const;
    QString anotherRound() const;
    QString backToReading() const;
    QString hideWords() const;
    QString lettersGood() const;
    QString lettersToPractice() const;
    QString roundReview() const;
    QString roundWords() const;
    QString toJourney() const;
    QString wordsMissed() const;
    QString wordsRead() const;
    Q_INVOKABLE QString readingFirstTry(int right, int total) const;
    Q_INVOKABLE QString readingMet(int met, int total) const;
    Q_INVOKABLE QString roundNewWords(int n) const;
    Q_INVOKABLE QString showAllWords(int n) const;
    Q_INVOKABLE QString stageUnlocked(int n) const;
    Q_INVOKABLE QString toStage(int n) const;
    QString lkTable() const;
    QString lkTableNote() const;
    QString readingIdea() const;
    QString readingIntro() const;
    QString readingLocked() const;
    QString readingPractice() const;
    QString readingSkip() const;
    QString readingSoon() const;
    QString vowelExample() const;
    QString vowelHebrew() const;
    QString vowelNikud() const;
    QString vowelSound() const;
    QString vowelTable() const;
    QString vowelTableHint() const;
    QString vowelTableNote() const;

    // The settings screen and the city picker.
    QString language() const;
    QString display() const;
    QString themeSystem() const;
    QString themeLight() const;
    QString themeDark() const;
    QString readingSize() const;
    QString readingSizeDefault() const;
    QString readingSizeLarge() const;
    QString readingSizeLarger() const;
    QString readingSizeLargest() const;
    QString sound() const;
    QString soundNote() const;
    QString celebrations() const;
    QString celebrationsNote() const;
    QString city() const;
    QString shareApp() const;
    QString about() const;
    QString updateCheck() const;
    QString updateChecking() const;
    QString updateFailed() const;
    QString updateLatest() const;
    QString cityTitle() const;
    QString cityNote() const;
    // The share text of the app, ending with the project's address.
    Q_INVOKABLE QString shareAppText(const QString& site) const;
    // `version` may be empty: the update names no version then.
    Q_INVOKABLE QString updateReady(const QString& version) const;
    // "israel", "usa", "europe" or "australia".
    Q_INVOKABLE QString cityRegion(const QString& region) const;

    // The own place of the city picker and its form.
    QString cityCustom() const;
    QString placeTitle() const;
    QString placeNote() const;
    QString placeName() const;
    QString placeLatitude() const;
    QString placeLatitudeHint() const;
    QString placeLongitude() const;
    QString placeLongitudeHint() const;
    QString placeZone() const;
    QString placeZoneSearch() const;
    QString placeNoZone() const;
    QString placeElevation() const;
    QString placeIsrael() const;
    QString placeIsraelNote() const;
    QString placeCandles() const;
    QString placeSave() const;
    QString placeCancel() const;
    QString placeFewer() const;
    QString placeMore() const;
    QString placeLatitudeError() const;
    QString placeLongitudeError() const;
    QString placeElevationError() const;
    QString placeNameError() const;
    // "18 minutes".
    Q_INVOKABLE QString placeMinutes(int minutes) const;

    // The reminder invitation and the reminder settings.
    QString reminder() const;
    QString reminderAskTitle() const;
    QString reminderAskBody() const;
    QString firstCity() const;
    QString firstCityNote() const;
    QString reminderYes() const;
    QString reminderLater() const;
    QString reminderBlockedTitle() const;
    QString reminderBlocked() const;
    QString openSettings() const;
    QString reminderOnNow() const;
    QString reminderTime() const;
    QString reminderTest() const;
    QString reminderTestSub() const;
    // `time` as shown, "20:00".
    Q_INVOKABLE QString reminderNote(const QString& time) const;
    // How to allow notifications; Apple's phones name their switch.
    Q_INVOKABLE QString reminderBlockedBody(bool applePhone) const;
    Q_INVOKABLE QString reminderTestFailed(const QString& error) const;
    // `pending` below 0: the platform did not say how many are scheduled.
    Q_INVOKABLE QString reminderTestSent(int pending, bool followUp) const;

    // The tester section.
    QString betaNote() const;
    QString betaCode() const;
    QString betaSend() const;
    QString betaCopy() const;
    QString betaCopied() const;
    QString betaClear() const;
    QString betaClearConfirm() const;
    QString betaSendFailed() const;
    Q_INVOKABLE QString betaEvents(int n) const;
    // A desktop has no share sheet: where the data file went.
    Q_INVOKABLE QString betaSaved(const QString& path) const;

    // Saving progress to a file and restoring it.
    QString backupHeading() const;
    QString backupSave() const;
    QString backupSaveNote() const;
    QString backupRestore() const;
    QString backupRestoreNote() const;
    QString backupUndo() const;
    QString backupUndoNote() const;
    QString backupConfirmTitle() const;
    QString backupUndoTitle() const;
    QString backupConfirmNote() const;
    QString backupReplace() const;
    QString backupRestored() const;
    QString backupSaveFailed() const;
    QString backupUnreadable() const;
    QString backupNotBackup() const;
    QString backupNewer() const;
    QString backupDamaged() const;
    QString backupAsideFailed() const;
    Q_INVOKABLE QString backupSaved(const QString& path) const;
    // A value of the file that its store would not read, named by its key.
    Q_INVOKABLE QString backupBadValue(const QString& key) const;
    // What a backup holds, one fact a line; `savedAt` already written out.
    Q_INVOKABLE QString backupSummary(int learningDays, int passagesFinished, int points,
                                      const QString& savedAt) const;

    // The about screen.
    QString aboutTagline() const;
    QString aboutIntro() const;
    QString aboutHowTitle() const;
    QString aboutHow() const;
    QString aboutStudyLabel() const;
    QString aboutStudy() const;
    QString aboutPlayLabel() const;
    QString aboutPlay() const;
    QString aboutUnlock() const;
    QString aboutSichaTitle() const;
    QString aboutSicha() const;
    QString aboutTranslationsTitle() const;
    QString aboutTranslations() const;
    QString aboutRestTitle() const;
    QString aboutRest() const;
    QString aboutPrivacyTitle() const;
    QString aboutPrivacy() const;
    QString aboutSite() const;
    QString aboutPrivacyLink() const;
    QString aboutContact() const;
    QString aboutYechi() const;

    // The update banner.
    QString updateAction() const;
    QString updateBanner() const;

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

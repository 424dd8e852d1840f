#pragma once

#include "app/study/gloss_card_text.h"
#include "app/study/passage_layout_model.h"

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QSet>
#include <QStringList>
#include <QtQmlIntegration>
#include <optional>

namespace tirvanel {

class AppContext;
class PassageView;
struct PassageViewResult;
struct TextDoc;

// The study step of one passage: the selected word and its card, the words
// tapped (by gloss key, for the game to ask first), the open sentence
// translations and the guided tour. The screen binds to it; its slots are
// the screen's actions. Made by QML, it finds the application through its
// engine; tests hand it one.
class StudyController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString passageId READ passageId WRITE setPassageId NOTIFY passageChanged FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY passageChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY passageChanged FINAL)
    Q_PROPERTY(int passageNumber READ passageNumber NOTIFY passageChanged FINAL)
    Q_PROPERTY(QString phaseTitle READ phaseTitle NOTIFY phaseTitleChanged FINAL)
    Q_PROPERTY(QString firstSentenceKey READ firstSentenceKey NOTIFY passageChanged FINAL)
    Q_PROPERTY(tirvanel::PassageLayoutModel* layout READ layout CONSTANT FINAL)
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY selectionChanged FINAL)
    Q_PROPERTY(int revealSerial READ revealSerial NOTIFY selectionChanged FINAL)
    Q_PROPERTY(bool hasGloss READ hasGloss NOTIFY selectionChanged FINAL)
    Q_PROPERTY(tirvanel::GlossCardText gloss READ gloss NOTIFY glossChanged FINAL)
    Q_PROPERTY(QStringList highlighted READ highlighted NOTIFY selectionChanged FINAL)
    Q_PROPERTY(int taps READ taps NOTIFY tapsChanged FINAL)
    Q_PROPERTY(QStringList tappedKeys READ tappedKeys NOTIFY tapsChanged FINAL)
    Q_PROPERTY(QString markedLine READ markedLine NOTIFY markedLineChanged FINAL)
    Q_PROPERTY(QStringList openSentences READ openSentences NOTIFY openSentencesChanged FINAL)
    Q_PROPERTY(bool tourShown READ tourShown NOTIFY tourShownChanged FINAL)

public:
    static constexpr auto kTourKey = "tour.study";

    explicit StudyController(QObject* parent = nullptr);
    explicit StudyController(AppContext* app, QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    // Starts the study with the application's nodes; the passage opens as
    // soon as both the application and the id are known.
    void attach(AppContext* app);

    QString passageId() const { return passageId_; }
    void setPassageId(const QString& id);
    bool valid() const { return view_ != nullptr; }
    QString error() const { return error_; }
    int passageNumber() const { return passageNumber_; }
    QString phaseTitle() const;
    QString firstSentenceKey() const { return firstSentenceKey_; }
    PassageLayoutModel* layout() { return &layout_; }
    QString selectedKey() const { return selected_ ? selected_->key() : QString(); }
    int revealSerial() const { return revealSerial_; }
    bool hasGloss() const { return selectedGloss() != nullptr; }
    GlossCardText gloss() const { return card_; }
    QStringList highlighted() const;
    int taps() const { return taps_; }
    QStringList tappedKeys() const { return tappedKeys_; }
    QString markedLine() const;
    QStringList openSentences() const { return openSentences_; }
    bool tourShown() const { return tourShown_; }

    // A glossed word was tapped (by its position key "<para>:<index>");
    // a word without a gloss is not tappable and is ignored.
    Q_INVOKABLE void tapWord(const QString& positionKey);
    Q_INVOKABLE void closeCard();
    // Opens or closes a sentence's translation (by "<at>-<from>"); true when
    // it was just opened.
    Q_INVOKABLE bool toggleSentence(const QString& sentenceKey);
    Q_INVOKABLE void ready();
    Q_INVOKABLE void exit();
    Q_INVOKABLE void openVowelTable();
    Q_INVOKABLE void showTour();
    Q_INVOKABLE void endTour();
    // The tour's card step: the first Yiddish word's card, if there is one.
    Q_INVOKABLE void showSampleWord();
    // After the first frame: the text becomes known and the home screen's
    // text; on first use the tour shows.
    Q_INVOKABLE void firstFrameShown();

signals:
    void passageChanged();
    void phaseTitleChanged();
    void selectionChanged();
    void glossChanged();
    void tapsChanged();
    void markedLineChanged();
    void openSentencesChanged();
    void tourShownChanged();

private:
    void open();
    void select(const std::optional<WordPosition>& position);
    const Gloss* selectedGloss() const;
    void updateMarks();
    void updateCard();
    qint64 msSinceOpened() const;

    AppContext* app_ = nullptr;
    QString passageId_;
    const PassageView* view_ = nullptr;
    const TextDoc* doc_ = nullptr;
    QString error_;
    int passageNumber_ = 0;
    QString firstSentenceKey_;
    QDateTime opened_;
    std::optional<WordPosition> selected_;
    int revealSerial_ = 0;
    int taps_ = 0;
    QStringList tappedKeys_;
    QStringList openSentences_;
    bool tourShown_ = false;
    bool firstFrameSeen_ = false;
    GlossCardText card_;
    PassageLayoutModel layout_;
};

}  // namespace tirvanel

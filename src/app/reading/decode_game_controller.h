#pragma once

#include "app/reading/decode_summary.h"
#include "core/decoding/decode_round.h"
#include "core/random.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace tirvanel {

class AppContext;
class S;
struct DecodingContent;
struct VowelRule;
struct TextDoc;

// One reading-practice round of ten questions, in stage practice or as the
// reading review of a text, and the summary at its end. Holds the screen's
// whole state; the screen binds to it and calls its actions.
class DecodeGameController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int stage READ stage WRITE setStage NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString textSlug READ textSlug WRITE setTextSlug NOTIFY inputChanged FINAL)

    Q_PROPERTY(bool empty READ empty NOTIFY changed FINAL)
    Q_PROPERTY(bool finished READ finished NOTIFY changed FINAL)
    Q_PROPERTY(bool review READ review NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(int questionIndex READ questionIndex NOTIFY changed FINAL)
    Q_PROPERTY(int totalQuestions READ totalQuestions NOTIFY changed FINAL)
    Q_PROPERTY(QList<bool> results READ results NOTIFY changed FINAL)
    Q_PROPERTY(int progressCurrent READ progressCurrent NOTIFY changed FINAL)
    Q_PROPERTY(int roundPoints READ roundPoints NOTIFY changed FINAL)
    Q_PROPERTY(int combo READ combo NOTIFY changed FINAL)
    Q_PROPERTY(int bestCombo READ bestCombo NOTIFY changed FINAL)
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed FINAL)
    Q_PROPERTY(bool draft READ draft NOTIFY changed FINAL)
    Q_PROPERTY(bool lk READ lk NOTIFY changed FINAL)
    Q_PROPERTY(QString word READ word NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSentence READ hasSentence NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList sentence READ sentence NOTIFY changed FINAL)
    Q_PROPERTY(bool settled READ settled NOTIFY changed FINAL)
    Q_PROPERTY(QString gloss READ gloss NOTIFY changed FINAL)
    Q_PROPERTY(QString sources READ sources NOTIFY changed FINAL)
    Q_PROPERTY(QStringList options READ options NOTIFY changed FINAL)
    Q_PROPERTY(QList<int> optionStates READ optionStates NOTIFY changed FINAL)
    Q_PROPERTY(int firstMiss READ firstMiss NOTIFY changed FINAL)
    Q_PROPERTY(int chosen READ chosen NOTIFY changed FINAL)
    Q_PROPERTY(int answerIndex READ answerIndex NOTIFY changed FINAL)
    Q_PROPERTY(bool secondTry READ secondTry NOTIFY changed FINAL)
    Q_PROPERTY(bool hintShown READ hintShown NOTIFY changed FINAL)
    Q_PROPERTY(QString hint READ hint NOTIFY changed FINAL)
    Q_PROPERTY(bool feedbackOk READ feedbackOk NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackTitle READ feedbackTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackAnswer READ feedbackAnswer NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackExplain READ feedbackExplain NOTIFY changed FINAL)
    Q_PROPERTY(int feedbackPoints READ feedbackPoints NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackRun READ feedbackRun NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackButton READ feedbackButton NOTIFY changed FINAL)

    Q_PROPERTY(int celebrations READ celebrations NOTIFY celebrationsChanged FINAL)
    Q_PROPERTY(tirvanel::DecodeSummary* summary READ summary NOTIFY summaryChanged FINAL)

public:
    // The states of an option tile, in the kit's order.
    enum OptionState { Idle, Correct, Revealed, Wrong, Dimmed };
    Q_ENUM(OptionState)

    // The delay of the combo chime after the streak's own sound.
    static constexpr int kComboDelayMs = 180;

    explicit DecodeGameController(QObject* parent = nullptr);
    ~DecodeGameController() override;

    void classBegin() override {}
    // Finds the application through the engine and starts the first round.
    void componentComplete() override;

    // Starts the first round over `context` (tests call it directly).
    void attach(AppContext* context);

    int stage() const { return stage_; }
    void setStage(int stage);
    QString textSlug() const { return textSlug_; }
    void setTextSlug(const QString& slug);

    bool empty() const { return context_ != nullptr && questions_.empty(); }
    bool finished() const { return finished_; }
    bool review() const { return !textSlug_.isEmpty(); }
    QString title() const;
    int questionIndex() const { return questionIndex_; }
    int totalQuestions() const { return static_cast<int>(questions_.size()); }
    QList<bool> results() const { return results_; }
    int progressCurrent() const { return finished_ ? -1 : questionIndex_; }
    int roundPoints() const { return roundPoints_; }
    int combo() const { return combo_; }
    int bestCombo() const { return bestCombo_; }
    QString prompt() const;
    bool draft() const;
    bool lk() const;
    QString word() const;
    bool hasSentence() const;
    // The sentence's pieces in order: {text, target, rest}.
    QVariantList sentence() const;
    bool settled() const { return chosen_.has_value(); }
    QString gloss() const;
    QString sources() const;
    QStringList options() const;
    QList<int> optionStates() const;
    int firstMiss() const { return firstMiss_.value_or(-1); }
    int chosen() const { return chosen_.value_or(-1); }
    int answerIndex() const;
    bool secondTry() const { return firstMiss_.has_value() && !chosen_.has_value(); }
    bool hintShown() const;
    QString hint() const;
    bool feedbackOk() const;
    QString feedbackTitle() const;
    QString feedbackAnswer() const;
    QString feedbackExplain() const;
    int feedbackPoints() const { return lastDelta_; }
    QString feedbackRun() const;
    QString feedbackButton() const;

    int celebrations() const { return celebrations_; }
    DecodeSummary* summary() const { return summary_; }
    int firstTryRight() const { return firstTryRight_; }
    int openedStage() const { return openedStage_.value_or(0); }
    bool newBest() const { return newBest_; }
    const std::vector<DecodeQuestion>& questions() const { return questions_; }

    // The state of option `index` of the question on screen.
    OptionState stateOf(int index) const;

    Q_INVOKABLE bool canChoose(int index) const;
    Q_INVOKABLE void choose(int index);
    // The feedback bar's button: the next question, or the end of the round.
    Q_INVOKABLE void next();
    // A new round on the same screen.
    Q_INVOKABLE void again();
    // A key pressed on the screen: 1 to 4 choose, Enter and Space go on.
    // True when it did something.
    Q_INVOKABLE bool pressKey(int key);
    // Leaves the practice; settled answers are already recorded.
    Q_INVOKABLE void exit();

signals:
    void inputChanged();
    void changed();
    void celebrationsChanged();
    void summaryChanged();

private:
    void start();
    void finishRound();
    void buildSummary(int stars);
    void markTextSeen();
    void playComboLater();
    const DecodeQuestion* currentQuestion() const;
    // The rule the first wrong pick misread, while the second try is open.
    const VowelRule* missedRule() const;
    const DecodingContent& content() const;
    const TextDoc* text() const;
    const S& strings() const;

    AppContext* context_ = nullptr;
    int stage_ = 0;
    QString textSlug_;
    std::optional<Random> random_;

    std::vector<DecodeQuestion> questions_;
    int questionIndex_ = 0;
    std::optional<int> firstMiss_;
    std::optional<int> chosen_;
    QList<bool> results_;
    int roundPoints_ = 0;
    int firstTryRight_ = 0;
    int combo_ = 0;
    int bestCombo_ = 0;
    int lastDelta_ = 0;
    QString praise_;
    int celebrations_ = 0;
    std::optional<int> openedStage_;
    bool finished_ = false;
    bool newBest_ = false;
    DecodeSummary* summary_ = nullptr;
};

}  // namespace tirvanel

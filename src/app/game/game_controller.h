#pragma once

#include "app/game/round_results.h"
#include "core/content/localized.h"
#include "core/game/distractor_pool.h"
#include "core/game/game_score.h"
#include "core/game/reading_question.h"
#include "core/random.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace tirvanel {

class AppContext;
class PassageView;
struct ComprehensionQuestion;

// The game step of a passage: rounds of word questions, the comprehension
// question once per game, and the end of every round (progress, learning
// day, rank, results). It holds the screen's whole state; the screen binds
// to it and calls its actions.
class GameController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString passageId READ passageId WRITE setPassageId NOTIFY inputChanged FINAL)
    Q_PROPERTY(QStringList tapped READ tapped WRITE setTapped NOTIFY inputChanged FINAL)

    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed FINAL)
    Q_PROPERTY(int round READ round NOTIFY changed FINAL)
    Q_PROPERTY(int passageNumber READ passageNumber NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(int questionIndex READ questionIndex NOTIFY changed FINAL)
    Q_PROPERTY(int totalQuestions READ totalQuestions NOTIFY changed FINAL)
    Q_PROPERTY(QString questionKey READ questionKey NOTIFY changed FINAL)
    Q_PROPERTY(bool hasComprehension READ hasComprehension NOTIFY changed FINAL)
    Q_PROPERTY(QString header READ header NOTIFY changed FINAL)
    Q_PROPERTY(QString word READ word NOTIFY changed FINAL)
    Q_PROPERTY(QString questionText READ questionText NOTIFY changed FINAL)
    Q_PROPERTY(bool draft READ draft NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList context READ context NOTIFY changed FINAL)
    Q_PROPERTY(QStringList options READ options NOTIFY changed FINAL)
    Q_PROPERTY(int answerIndex READ answerIndex NOTIFY changed FINAL)
    Q_PROPERTY(int chosen READ chosen NOTIFY changed FINAL)
    Q_PROPERTY(QList<int> optionStates READ optionStates NOTIFY changed FINAL)
    Q_PROPERTY(bool canAnswer READ canAnswer NOTIFY changed FINAL)

    Q_PROPERTY(bool feedbackShown READ feedbackShown NOTIFY changed FINAL)
    Q_PROPERTY(bool feedbackOk READ feedbackOk NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackTitle READ feedbackTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackAnswer READ feedbackAnswer NOTIFY changed FINAL)
    Q_PROPERTY(int feedbackPoints READ feedbackPoints NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackRun READ feedbackRun NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackButton READ feedbackButton NOTIFY changed FINAL)

    Q_PROPERTY(int score READ score NOTIFY changed FINAL)
    Q_PROPERTY(int streak READ streak NOTIFY changed FINAL)
    Q_PROPERTY(QList<bool> answers READ answers NOTIFY changed FINAL)
    Q_PROPERTY(int progressCurrent READ progressCurrent NOTIFY changed FINAL)
    Q_PROPERTY(int celebrations READ celebrations NOTIFY celebrationsChanged FINAL)
    Q_PROPERTY(bool showTour READ showTour NOTIFY showTourChanged FINAL)
    Q_PROPERTY(tirvanel::RoundResults* results READ results NOTIFY resultsChanged FINAL)

public:
    enum Phase { Words, Comprehension, Results };
    Q_ENUM(Phase)

    // The states of an option tile, in the kit's order.
    enum OptionState { Idle, Correct, Revealed, Wrong, Dimmed };
    Q_ENUM(OptionState)

    // The delay of the combo chime after the streak's own sound.
    static constexpr int kComboDelayMs = 180;
    static constexpr auto kTourKey = "tour.game";

    explicit GameController(QObject* parent = nullptr);
    ~GameController() override;

    void classBegin() override {}
    // Finds the application through the engine, starts the first round and
    // schedules the tour after the first frame.
    void componentComplete() override;

    // Starts the first round over `context` (tests call it directly).
    void attach(AppContext* context);

    QString passageId() const { return passageId_; }
    void setPassageId(const QString& id);
    QStringList tapped() const { return tapped_; }
    void setTapped(const QStringList& keys);

    QString error() const { return error_; }
    Phase phase() const { return phase_; }
    int round() const { return round_; }
    int passageNumber() const { return passageNumber_; }
    QString title() const;
    int questionIndex() const { return questionIndex_; }
    int totalQuestions() const { return static_cast<int>(questions_.size()); }
    QString questionKey() const;
    bool hasComprehension() const;
    QString header() const;
    QString word() const;
    QString questionText() const;
    bool draft() const;
    // The pieces of the sentence around the asked words: {text, asked}.
    QVariantList context() const;
    QStringList options() const;
    int answerIndex() const;
    // The chosen option of the question on screen; -1 before a choice.
    int chosen() const;
    QList<int> optionStates() const;
    // The context line as styled text: the asked pieces heavy, in `ink` on
    // `back`. Built here so the screen only binds.
    Q_INVOKABLE QString contextMarkup(const QColor& ink, const QColor& back) const;
    bool canAnswer() const;

    bool feedbackShown() const;
    bool feedbackOk() const;
    QString feedbackTitle() const;
    QString feedbackAnswer() const;
    int feedbackPoints() const;
    QString feedbackRun() const;
    QString feedbackButton() const;

    int score() const { return score_.score(); }
    int streak() const { return score_.streak(); }
    const GameScore& gameScore() const { return score_; }
    QList<bool> answers() const { return answers_; }
    int progressCurrent() const { return phase_ == Words ? questionIndex_ : -1; }
    int celebrations() const { return celebrations_; }
    bool showTour() const { return showTour_; }
    RoundResults* results() const { return results_; }
    const std::vector<ReadingQuestion>& questions() const { return questions_; }
    const std::vector<Localized>& comprehensionOptions() const { return compOptions_; }

    // A word option, or the comprehension option, by the phase.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void answer(int index);
    Q_INVOKABLE void answerComprehension(int index);
    // The feedback bar's button: the next question in the words phase, the
    // results otherwise.
    Q_INVOKABLE void proceed();
    Q_INVOKABLE void next();
    Q_INVOKABLE void finish();
    // Play again: round 1 and the comprehension question asked anew.
    Q_INVOKABLE void again();
    // Another round of the same game, carrying the comprehension result.
    Q_INVOKABLE void nextRound();
    // A key pressed on the screen: 1 to 4 choose, Enter and Space go on.
    // True when it did something.
    Q_INVOKABLE bool pressKey(int key);
    Q_INVOKABLE void openTour();
    Q_INVOKABLE void endTour();
    // Leaves for home, recording nothing.
    Q_INVOKABLE void exit();

signals:
    void inputChanged();
    void changed();
    void celebrationsChanged();
    void showTourChanged();
    void resultsChanged();

private:
    void start();
    void playComboLater();
    void setShowTour(bool shown);
    void buildResults(int stars, bool newRecord, bool unlockedNext, const QString& newRankId);
    const ComprehensionQuestion* comprehensionQuestion() const;
    const ReadingQuestion* currentQuestion() const;
    QString text(const Localized& value) const;
    int rightComprehensionIndex() const;
    int msSince(const QDateTime& from) const;
    const S& strings() const;

    AppContext* context_ = nullptr;
    QString passageId_;
    QStringList tapped_;
    QString error_;
    const PassageView* view_ = nullptr;
    int passageNumber_ = 0;
    std::optional<Random> random_;
    std::optional<GlossPoolIndex> pool_;

    std::vector<ReadingQuestion> questions_;
    GameScore score_;
    std::vector<Localized> compOptions_;
    Phase phase_ = Words;
    int questionIndex_ = 0;
    std::optional<int> chosen_;
    std::optional<int> compChoice_;
    int lastDelta_ = 0;
    QList<bool> answers_;
    int celebrations_ = 0;
    int praise_ = 0;
    int round_ = 1;
    bool compAnswered_ = false;
    std::optional<bool> compResult_;
    bool showTour_ = false;
    QDateTime gameStarted_;
    QDateTime shownAt_;
    RoundResults* results_ = nullptr;
};

}  // namespace tirvanel

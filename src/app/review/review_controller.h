#pragma once

#include "core/game/distractor_pool.h"
#include "core/game/reading_question.h"
#include "core/random.h"
#include "core/review/review_card.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringList>
#include <optional>
#include <vector>

namespace tirvanel {

class AppContext;
class PassageView;
class S;

// The daily review at "/review": a round of the due cards, each asked as a
// word question of the game in the sentence where it was first met; every
// answer reschedules its card at once, and a short results view ends the
// round. It holds the screen's whole state; the screen binds to it.
class ReviewController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(Phase phase READ phase NOTIFY changed FINAL)
    Q_PROPERTY(int round READ round NOTIFY changed FINAL)
    Q_PROPERTY(QString welcome READ welcome NOTIFY changed FINAL)
    Q_PROPERTY(int questionIndex READ questionIndex NOTIFY changed FINAL)
    Q_PROPERTY(int totalQuestions READ totalQuestions NOTIFY changed FINAL)
    Q_PROPERTY(QString questionKey READ questionKey NOTIFY changed FINAL)
    Q_PROPERTY(QString progressLabel READ progressLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString header READ header NOTIFY changed FINAL)
    Q_PROPERTY(QString word READ word NOTIFY changed FINAL)
    Q_PROPERTY(bool draft READ draft NOTIFY changed FINAL)
    Q_PROPERTY(QStringList options READ options NOTIFY changed FINAL)
    Q_PROPERTY(QList<int> optionStates READ optionStates NOTIFY changed FINAL)
    Q_PROPERTY(bool canAnswer READ canAnswer NOTIFY changed FINAL)
    Q_PROPERTY(int streak READ streak NOTIFY changed FINAL)
    Q_PROPERTY(QList<bool> answers READ answers NOTIFY changed FINAL)
    Q_PROPERTY(int progressCurrent READ progressCurrent NOTIFY changed FINAL)
    Q_PROPERTY(bool feedbackShown READ feedbackShown NOTIFY changed FINAL)
    Q_PROPERTY(bool feedbackOk READ feedbackOk NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackTitle READ feedbackTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackAnswer READ feedbackAnswer NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackRun READ feedbackRun NOTIFY changed FINAL)
    Q_PROPERTY(QString feedbackButton READ feedbackButton NOTIFY changed FINAL)
    Q_PROPERTY(int remembered READ remembered NOTIFY changed FINAL)
    Q_PROPERTY(int toSeeAgain READ toSeeAgain NOTIFY changed FINAL)
    Q_PROPERTY(QString nextLine READ nextLine NOTIFY changed FINAL)
    Q_PROPERTY(bool canReviewMore READ canReviewMore NOTIFY changed FINAL)
    Q_PROPERTY(int celebrations READ celebrations NOTIFY celebrationsChanged FINAL)

public:
    enum Phase { Asking, Results, Empty };
    Q_ENUM(Phase)

    static constexpr int kComboDelayMs = 180;

    explicit ReviewController(QObject* parent = nullptr);
    ~ReviewController() override;

    void classBegin() override {}
    void componentComplete() override;
    // Starts the first round over `context` (tests call it directly).
    void attach(AppContext* context);

    Phase phase() const { return phase_; }
    int round() const { return round_; }
    QString welcome() const;
    int questionIndex() const { return index_; }
    int totalQuestions() const { return static_cast<int>(items_.size()); }
    QString questionKey() const;
    QString progressLabel() const;
    QString header() const;
    QString word() const;
    bool draft() const;
    QStringList options() const;
    QList<int> optionStates() const;
    // Where the right meaning stands among the options; -1 off a question.
    int answerIndex() const;
    bool canAnswer() const;
    int streak() const { return streak_; }
    QList<bool> answers() const { return answers_; }
    int progressCurrent() const { return phase_ == Asking ? index_ : -1; }
    bool feedbackShown() const { return phase_ == Asking && chosen_.has_value(); }
    bool feedbackOk() const;
    QString feedbackTitle() const;
    QString feedbackAnswer() const;
    QString feedbackRun() const;
    QString feedbackButton() const;
    int remembered() const;
    int toSeeAgain() const { return static_cast<int>(answers_.size()) - remembered(); }
    QString nextLine() const { return nextLine_; }
    bool canReviewMore() const { return canReviewMore_; }
    int celebrations() const { return celebrations_; }
    // The keys asked in this round, in order.
    QStringList roundKeys() const;

    // The sentence around the asked word, the word heavy in `ink` on `back`.
    Q_INVOKABLE QString contextMarkup(const QColor& ink, const QColor& back) const;
    Q_INVOKABLE void choose(int index);
    // The feedback bar's button: the next card, or the results after the last.
    Q_INVOKABLE void proceed();
    // Another round of what the day still offers.
    Q_INVOKABLE void again();
    // A key pressed on the screen: 1 to 4 choose, Enter and Space go on.
    Q_INVOKABLE bool pressKey(int key);
    // Leaves for home; the answers given are kept.
    Q_INVOKABLE void exit();

signals:
    void changed();
    void celebrationsChanged();

private:
    struct Item {
        QString key;
        MetAt met;
        const PassageView* view = nullptr;
        ReadingQuestion question;
    };

    void start();
    void finish();
    std::optional<Item> itemFor(const QString& key);
    const Item* current() const;
    QDate today() const;
    const S& strings() const;

    AppContext* context_ = nullptr;
    std::optional<Random> random_;
    std::optional<GlossPoolIndex> pool_;
    std::vector<Item> items_;
    Phase phase_ = Empty;
    int round_ = 1;
    int index_ = 0;
    std::optional<int> chosen_;
    QList<bool> answers_;
    int streak_ = 0;
    int praise_ = 0;
    int celebrations_ = 0;
    bool backlog_ = false;
    QString nextLine_;
    bool canReviewMore_ = false;
};

}  // namespace tirvanel

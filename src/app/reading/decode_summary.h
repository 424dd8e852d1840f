#pragma once

#include "core/decoding/decode_round.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace tirvanel {

class Router;
class S;
struct DecodingContent;
struct ReadingProgress;

// The summary of one finished practice round: its stars and figures, the
// stage it opened, the progress in the stage, the vowel rules that went well
// or need work, the words of the round and the ways on. Decided when the
// round ended; only the words list can be switched.
class DecodeSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the practice screen at the end of a round")
    Q_PROPERTY(int stars READ stars CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(bool newBest READ newBest CONSTANT FINAL)
    Q_PROPERTY(QString recordText READ recordText CONSTANT FINAL)
    Q_PROPERTY(QString firstTryFigure READ firstTryFigure CONSTANT FINAL)
    Q_PROPERTY(QString firstTryLabel READ firstTryLabel CONSTANT FINAL)
    Q_PROPERTY(int points READ points CONSTANT FINAL)
    Q_PROPERTY(int bestRun READ bestRun CONSTANT FINAL)
    Q_PROPERTY(int openedStage READ openedStage CONSTANT FINAL)
    Q_PROPERTY(QString unlockedText READ unlockedText CONSTANT FINAL)
    Q_PROPERTY(int confettiSize READ confettiSize CONSTANT FINAL)

    Q_PROPERTY(bool stagePractice READ stagePractice CONSTANT FINAL)
    Q_PROPERTY(QString metLine READ metLine CONSTANT FINAL)
    Q_PROPERTY(qreal metFraction READ metFraction CONSTANT FINAL)
    Q_PROPERTY(bool showRecent READ showRecent CONSTANT FINAL)
    Q_PROPERTY(QList<int> recentMarks READ recentMarks CONSTANT FINAL)
    Q_PROPERTY(QString recentLine READ recentLine CONSTANT FINAL)
    Q_PROPERTY(int nextStage READ nextStage CONSTANT FINAL)
    Q_PROPERTY(QString againLabel READ againLabel CONSTANT FINAL)

    Q_PROPERTY(QVariantList practise READ practise CONSTANT FINAL)
    Q_PROPERTY(QVariantList solid READ solid CONSTANT FINAL)
    Q_PROPERTY(QString practiseHeading READ practiseHeading CONSTANT FINAL)
    Q_PROPERTY(QString solidHeading READ solidHeading CONSTANT FINAL)

    Q_PROPERTY(bool showAll READ showAll NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList words READ words NOTIFY changed FINAL)
    Q_PROPERTY(QString wordsHeading READ wordsHeading NOTIFY changed FINAL)
    Q_PROPERTY(QString wordsToggle READ wordsToggle NOTIFY changed FINAL)

    Q_PROPERTY(QString primaryKey READ primaryKey CONSTANT FINAL)
    Q_PROPERTY(QString primaryLabel READ primaryLabel CONSTANT FINAL)
    Q_PROPERTY(QString primarySecondLine READ primarySecondLine CONSTANT FINAL)
    Q_PROPERTY(QString primaryIcon READ primaryIcon CONSTANT FINAL)

public:
    // The reviewed text, as far as the summary needs it.
    struct ReviewedText {
        QString id;
        QString work;
        QString firstPassageId;  // "" when the text has no passages
    };

    // What the practice screen knows when a round ends; the rest is derived.
    struct Round {
        int stage = 0;  // 0 in a text review
        std::optional<ReviewedText> text;
        std::vector<DecodeQuestion> questions;
        std::vector<bool> results;  // per question, right at the first try
        int stars = 0;
        int firstTryRight = 0;
        int points = 0;
        int bestRun = 0;
        int openedStage = 0;  // 0 none
        bool newBest = false;
    };

    // The confetti's sizes, in the kit's order.
    enum ConfettiSize { Small, Medium, Large };
    Q_ENUM(ConfettiSize)

    // Reads the content and the reading progress as they are now, after the
    // round's answers; `router` takes the ways on.
    DecodeSummary(Round round, const DecodingContent& content, const ReadingProgress& progress,
                  const S& strings, Router* router, QObject* parent = nullptr);
    ~DecodeSummary() override;

    int stars() const { return round_.stars; }
    QString title() const { return title_; }
    bool newBest() const { return round_.newBest; }
    QString recordText() const { return recordText_; }
    QString firstTryFigure() const;
    QString firstTryLabel() const { return firstTryLabel_; }
    int points() const { return round_.points; }
    int bestRun() const { return round_.bestRun; }
    int openedStage() const { return round_.openedStage; }
    QString unlockedText() const { return unlockedText_; }
    int confettiSize() const;

    bool stagePractice() const { return !round_.text.has_value(); }
    QString metLine() const { return metLine_; }
    qreal metFraction() const { return metFraction_; }
    bool showRecent() const { return showRecent_; }
    QList<int> recentMarks() const { return recentMarks_; }
    QString recentLine() const { return recentLine_; }
    int nextStage() const { return nextStage_; }
    QString againLabel() const { return againLabel_; }

    QVariantList practise() const { return practise_; }
    QVariantList solid() const { return solid_; }
    QString practiseHeading() const { return practiseHeading_; }
    QString solidHeading() const { return solidHeading_; }

    bool showAll() const { return showAll_; }
    QVariantList words() const;
    QString wordsHeading() const;
    QString wordsToggle() const;
    Q_INVOKABLE void toggleWords();

    QString primaryKey() const;
    QString primaryLabel() const { return primaryLabel_; }
    QString primarySecondLine() const { return primarySecondLine_; }
    QString primaryIcon() const;
    // The main button: on to the next stage, another round, or on to the text.
    Q_INVOKABLE void primary();
    Q_INVOKABLE void again();
    Q_INVOKABLE void backToReading();
    Q_INVOKABLE void toJourney();
    Q_INVOKABLE void openVowels();

signals:
    void changed();
    void againRequested();

private:
    int missedCount() const;

    Round round_;
    Router* router_;
    QString title_;
    QString recordText_;
    QString firstTryLabel_;
    QString unlockedText_;
    QString metLine_;
    qreal metFraction_ = 0;
    bool showRecent_ = false;
    QList<int> recentMarks_;
    QString recentLine_;
    int nextStage_ = 0;
    QString againLabel_;
    QVariantList practise_;
    QVariantList solid_;
    QString practiseHeading_;
    QString solidHeading_;
    bool showAll_ = false;
    QVariantList allWords_;
    QString wordsRead_;
    QString wordsMissed_;
    QString roundWords_;
    QString hideWords_;
    QString showAllWords_;
    QString primaryLabel_;
    QString primarySecondLine_;
};

}  // namespace tirvanel

#pragma once

#include "core/content/text_doc.h"
#include "core/strings/strings.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace tirvanel {

// The passage that follows another: the next one of its text, else the first
// passage of the next listed text.
struct NextPassage {
    QString id;
    int number = 0;
    bool sameText = false;
    // "Passage n · Section label" in the same text, else the next text's name.
    QString label;
};

// None after the last listed text's last passage, or when the passage's text
// is not listed.
std::optional<NextPassage> nextPassageAfter(const std::vector<const TextDoc*>& texts,
                                            const QString& passageId, const S& strings);

// Everything the results of one finished round show, decided when the round
// ended: the round itself, its record and rank, the coverage of the passage
// and where the learner can go next. Never changes.
class RoundResults : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game at the end of a round")
    Q_PROPERTY(int round READ round CONSTANT FINAL)
    Q_PROPERTY(int passageNumber READ passageNumber CONSTANT FINAL)
    Q_PROPERTY(int stars READ stars CONSTANT FINAL)
    Q_PROPERTY(int score READ score CONSTANT FINAL)
    Q_PROPERTY(int best READ best CONSTANT FINAL)
    Q_PROPERTY(bool newRecord READ newRecord CONSTANT FINAL)
    Q_PROPERTY(QString passageId READ passageId CONSTANT FINAL)
    Q_PROPERTY(QString textId READ textId CONSTANT FINAL)
    Q_PROPERTY(int unlockedNumber READ unlockedNumber CONSTANT FINAL)
    Q_PROPERTY(QString newRankId READ newRankId CONSTANT FINAL)
    Q_PROPERTY(int covered READ covered CONSTANT FINAL)
    Q_PROPERTY(int total READ total CONSTANT FINAL)
    Q_PROPERTY(int remaining READ remaining CONSTANT FINAL)
    Q_PROPERTY(bool anotherRound READ anotherRound CONSTANT FINAL)
    Q_PROPERTY(bool nextPassage READ nextPassage CONSTANT FINAL)
    Q_PROPERTY(QString nextPassageId READ nextPassageId CONSTANT FINAL)
    Q_PROPERTY(QString nextLabel READ nextLabel CONSTANT FINAL)
    Q_PROPERTY(int correct READ correct CONSTANT FINAL)
    Q_PROPERTY(int answered READ answered CONSTANT FINAL)
    Q_PROPERTY(int bestStreak READ bestStreak CONSTANT FINAL)
    Q_PROPERTY(int accuracy READ accuracy CONSTANT FINAL)
    Q_PROPERTY(int comprehension READ comprehension CONSTANT FINAL)
    Q_PROPERTY(QVariantList missed READ missed CONSTANT FINAL)
    Q_PROPERTY(QString anotherRoundText READ anotherRoundText CONSTANT FINAL)
    Q_PROPERTY(QString shareText READ shareText CONSTANT FINAL)
    Q_PROPERTY(QString rankId READ rankId CONSTANT FINAL)
    Q_PROPERTY(QString sichaName READ sichaName CONSTANT FINAL)

public:
    // A word answered wrongly: its form and its meaning in the interface language.
    struct Missed {
        QString word;
        QString meaning;
    };

    // What the game knows at the end of a round; the rest is derived.
    struct Round {
        int round = 1;
        QString passageId;
        QString textId;
        int passageNumber = 0;
        int stars = 0;
        int score = 0;
        int best = 0;
        bool newRecord = false;
        bool unlockedNext = false;  // the round gave the passage its first star
        QString newRankId;
        QString rankId;
        int asked = 0;  // gloss keys of the passage ever asked
        int total = 0;  // askable words of the passage
        int correct = 0;
        int answered = 0;
        int bestStreak = 0;
        std::optional<bool> comprehension;
        std::vector<Missed> missed;
        std::optional<NextPassage> next;
        QString sichaName;
        QString siteUrl;
    };

    RoundResults(Round round, const S& strings, QObject* parent = nullptr);

    int round() const { return round_.round; }
    int passageNumber() const { return round_.passageNumber; }
    int stars() const { return round_.stars; }
    int score() const { return round_.score; }
    int best() const { return round_.best; }
    bool newRecord() const { return round_.newRecord; }
    QString passageId() const { return round_.passageId; }
    QString textId() const { return round_.textId; }
    // The next passage's number when this round opened it and it is in the
    // same text; 0 otherwise.
    int unlockedNumber() const;
    QString newRankId() const { return round_.newRankId; }
    int covered() const;
    int total() const { return round_.total; }
    int remaining() const { return total() - covered(); }
    bool anotherRound() const { return covered() < total(); }
    // Offered from the first star on.
    bool nextPassage() const { return round_.next.has_value() && round_.stars >= 1; }
    QString nextPassageId() const { return round_.next ? round_.next->id : QString(); }
    QString nextLabel() const { return round_.next ? round_.next->label : QString(); }
    int correct() const { return round_.correct; }
    int answered() const { return round_.answered; }
    int bestStreak() const { return round_.bestStreak; }
    int accuracy() const;
    // -1 none, 0 wrong, 1 right.
    int comprehension() const;
    QVariantList missed() const;
    QString anotherRoundText() const { return anotherRoundText_; }
    QString shareText() const { return shareText_; }
    QString rankId() const { return round_.rankId; }
    QString sichaName() const { return round_.sichaName; }

private:
    Round round_;
    QString anotherRoundText_;
    QString shareText_;
};

}  // namespace tirvanel

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration>
#include <vector>

namespace tirvanel {

class Feedback;

// The sounds of a results view, from the moment it is made: a chime per
// star, 280 ms apart; then the fanfare for three stars or the completion
// sound for one or two, with the confetti when the gate allows it; the
// unlock sound when a passage opened; the fanfare again for a new rank.
// With no star there is nothing. Everything goes through the feedback gate,
// and nothing plays once the view (this object's parent) is gone.
class ResultsTimeline : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int stars READ stars WRITE setStars NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool unlocked READ unlocked WRITE setUnlocked NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool rankGained READ rankGained WRITE setRankGained NOTIFY inputsChanged FINAL)

public:
    // One step: at `at` ms play `clip`, then burst the confetti if `confetti`
    // and the gate allows a celebration.
    struct Cue {
        int at = 0;
        QString clip;
        bool confetti = false;

        bool operator==(const Cue&) const = default;
    };

    static std::vector<Cue> cues(int stars, bool unlocked, bool rankGained);

    explicit ResultsTimeline(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    // Outside QML (tests): starts the cues against `feedback` now.
    void start(Feedback* feedback);

    int stars() const { return stars_; }
    void setStars(int stars);
    bool unlocked() const { return unlocked_; }
    void setUnlocked(bool unlocked);
    bool rankGained() const { return rankGained_; }
    void setRankGained(bool gained);

signals:
    void inputsChanged();
    // The confetti may burst now.
    void celebrate();

private:
    QPointer<Feedback> feedback_;
    int stars_ = 0;
    bool unlocked_ = false;
    bool rankGained_ = false;
    bool started_ = false;
};

}  // namespace tirvanel

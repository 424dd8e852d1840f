#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration>

namespace tirvanel {

class AppContext;

// The figures of the today card and the compact bar: today's date, city and
// candle lighting, the goal, the streak, stars, points, passages and rank,
// the new-text chip and the home text's chip. Read-only: it follows the
// strings, the city, the streak, the results, the points, the clock and the
// new texts, and says so only when a figure changes.
class TodayFigures : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The text the compact bar names; the screen binds it.
    Q_PROPERTY(
        QString homeTextId READ homeTextId WRITE setHomeTextId NOTIFY homeTextIdChanged FINAL)
    Q_PROPERTY(QString hebrewDate READ hebrewDate NOTIFY changed FINAL)
    Q_PROPERTY(QString cityName READ cityName NOTIFY changed FINAL)
    Q_PROPERTY(QString candleLine READ candleLine NOTIFY changed FINAL)
    Q_PROPERTY(bool restNow READ restNow NOTIFY changed FINAL)
    Q_PROPERTY(double goalFill READ goalFill NOTIFY changed FINAL)
    Q_PROPERTY(QString goalIcon READ goalIcon NOTIFY changed FINAL)
    Q_PROPERTY(QString goalLine READ goalLine NOTIFY changed FINAL)
    Q_PROPERTY(QString goalTooltip READ goalTooltip NOTIFY changed FINAL)
    Q_PROPERTY(int streakDays READ streakDays NOTIFY changed FINAL)
    Q_PROPERTY(QString starsShown READ starsShown NOTIFY changed FINAL)
    Q_PROPERTY(int points READ points NOTIFY changed FINAL)
    Q_PROPERTY(QString passagesCard READ passagesCard NOTIFY changed FINAL)
    Q_PROPERTY(QString passagesBar READ passagesBar NOTIFY changed FINAL)
    Q_PROPERTY(QString rankId READ rankId NOTIFY changed FINAL)
    Q_PROPERTY(QString rankName READ rankName NOTIFY changed FINAL)
    Q_PROPERTY(QString rankLine READ rankLine NOTIFY changed FINAL)
    Q_PROPERTY(double rankProgress READ rankProgress NOTIFY changed FINAL)
    Q_PROPERTY(QString newChipText READ newChipText NOTIFY changed FINAL)
    Q_PROPERTY(QString newChipTextId READ newChipTextId NOTIFY changed FINAL)
    Q_PROPERTY(QString compactText READ compactText NOTIFY changed FINAL)
    Q_PROPERTY(int reviewDue READ reviewDue NOTIFY changed FINAL)
    Q_PROPERTY(QString reviewLine READ reviewLine NOTIFY changed FINAL)
    Q_PROPERTY(QString reviewWelcome READ reviewWelcome NOTIFY changed FINAL)

public:
    explicit TodayFigures(QObject* parent = nullptr);

    // Nothing can be done yet: QML has not set the properties at this point.
    void classBegin() override {}
    // Runs after QML has set the initial property values, so homeTextId is in place for the first
    // computation.
    void componentComplete() override;
    // For code that owns the application directly (tests).
    void attach(AppContext* app);

    QString homeTextId() const { return homeTextId_; }
    void setHomeTextId(const QString& id);

    QString hebrewDate() const { return figures_.hebrewDate; }
    QString cityName() const { return figures_.cityName; }
    QString candleLine() const { return figures_.candleLine; }
    bool restNow() const { return figures_.restNow; }
    double goalFill() const { return figures_.goalFill; }
    QString goalIcon() const { return figures_.goalIcon; }
    QString goalLine() const { return figures_.goalLine; }
    QString goalTooltip() const { return figures_.goalTooltip; }
    int streakDays() const { return figures_.streakDays; }
    QString starsShown() const { return figures_.starsShown; }
    int points() const { return figures_.points; }
    QString passagesCard() const { return figures_.passagesCard; }
    QString passagesBar() const { return figures_.passagesBar; }
    QString rankId() const { return figures_.rankId; }
    QString rankName() const { return figures_.rankName; }
    QString rankLine() const { return figures_.rankLine; }
    double rankProgress() const { return figures_.rankProgress; }
    QString newChipText() const { return figures_.newChipText; }
    QString newChipTextId() const { return figures_.newChipTextId; }
    QString compactText() const { return figures_.compactText; }
    // The words today's review still offers (never past the day's cap), its
    // line, and a friendly word when more were due than a day offers.
    int reviewDue() const { return figures_.reviewDue; }
    QString reviewLine() const { return figures_.reviewLine; }
    QString reviewWelcome() const { return figures_.reviewWelcome; }

signals:
    // Emitted before the figures are recomputed: a handler that reads compactText here still gets
    // the old text, and changed() follows if it differs.
    void homeTextIdChanged();
    void changed();

private:
    struct Figures {
        QString hebrewDate;
        QString cityName;
        QString candleLine;
        bool restNow = false;
        double goalFill = 0;
        QString goalIcon;
        QString goalLine;
        QString goalTooltip;
        int streakDays = 0;
        QString starsShown;
        int points = 0;
        QString passagesCard;
        QString passagesBar;
        QString rankId;
        QString rankName;
        QString rankLine;
        double rankProgress = 0;
        QString newChipText;
        QString newChipTextId;
        QString compactText;
        int reviewDue = 0;
        QString reviewLine;
        QString reviewWelcome;

        // Decides whether changed() is emitted. Being defaulted, it takes in added fields by
        // itself. The doubles are compared exactly, so the slightest move of goalFill or
        // rankProgress counts as a change.
        bool operator==(const Figures&) const = default;
    };

    // Dereferences app_ unchecked; recompute() makes that check before calling it.
    Figures compute() const;
    void recompute();

    // Not owned; null until attach(), then never changed. It has to stay alive for as long as
    // recompute() can run.
    AppContext* app_ = nullptr;
    // Kept out of Figures because it is an input with a signal of its own.
    QString homeTextId_;
    Figures figures_;
};

}  // namespace tirvanel

#pragma once

#include "core/calendar/streak_month_grid.h"

#include <QAbstractListModel>
#include <QDate>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQmlIntegration>
#include <optional>
#include <vector>

namespace tirvanel {

class AppContext;

// The streak calendar's month: its title and lines, the paging buttons'
// states and, as the model's rows, the cells of its grid (blanks before the
// 1st and after the last day included). It follows the language, the city's
// calendar, the learning days, the streak and "now" as they change.
class StreakMonth : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString streakLine READ streakLine NOTIFY changed FINAL)
    Q_PROPERTY(QString monthCountLine READ monthCountLine NOTIFY changed FINAL)
    Q_PROPERTY(int learntCount READ learntCount NOTIFY changed FINAL)
    Q_PROPERTY(bool canPrev READ canPrev NOTIFY changed FINAL)
    Q_PROPERTY(bool canNext READ canNext NOTIFY changed FINAL)
    Q_PROPERTY(QDate monthStart READ monthStart NOTIFY changed FINAL)
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY changed FINAL)
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,  // "cal-" + y-m-d without leading zeros; "" for a blank
        IsoDateRole,                 // "YYYY-MM-DD"; "" for a blank
        BlankRole,
        HebrewDayRole,
        GregorianDayRole,
        LearntRole,
        RestRole,
        LightRole,
        IsTodayRole,
        FutureRole,
        LabelRole,  // the cell's accessible name
    };

    explicit StreakMonth(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    // For code that owns the application directly (tests).
    void attach(AppContext* context);

    QString title() const { return title_; }
    QString streakLine() const { return streakLine_; }
    QString monthCountLine() const { return monthCountLine_; }
    int learntCount() const { return learnt_; }
    bool canPrev() const { return page_.canPrev(); }
    bool canNext() const { return page_.canNext(); }
    QDate monthStart() const { return page_.start; }
    QStringList weekdays() const { return weekdays_; }
    int count() const { return static_cast<int>(cells_.size()); }

    Q_INVOKABLE void prev();
    Q_INVOKABLE void next();
    // Shows the Hebrew month that contains `day` (brought into the range the
    // learner may page through).
    Q_INVOKABLE void go(QDate day);
    // Back to today's month.
    Q_INVOKABLE void reset();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();

private:
    void rebuild();
    QString hebrewFigure(int day) const;
    QString label(const StreakDay& cell) const;

    AppContext* context_ = nullptr;
    std::optional<QDate> kept_;
    StreakMonthPage page_;
    std::vector<std::optional<StreakDay>> cells_;  // none for a blank
    QString title_;
    QString streakLine_;
    QString monthCountLine_;
    QStringList weekdays_;
    AppLang lang_ = AppLang::he;
    int learnt_ = 0;
};

}  // namespace tirvanel

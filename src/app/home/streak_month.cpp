/*
 * Builds one Hebrew month of the streak calendar as a grid of cells plus the texts around it.
 * Every input, whether a provider's signal or a paging call, ends in rebuild(), which picks the
 * page, lays out blanks and days, and refreshes the texts. kept_ holds the month the learner paged
 * to; while it is empty the page follows today. data() then reads the finished cells and formats
 * their figures in the language of the last grid.
 */
#include "app/home/streak_month.h"

#include "app/app_context.h"
#include "app/state/activity_notifier.h"
#include "app/state/calendar_node.h"
#include "app/state/clock.h"
#include "app/state/settings_notifier.h"
#include "app/state/streak_node.h"
#include "core/calendar/gematria.h"
#include "core/strings/strings.h"

#include <QQmlEngine>

namespace tirvanel {

StreakMonth::StreakMonth(QObject* parent) : QAbstractListModel(parent) {}

void StreakMonth::componentComplete() {
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(AppContext::of(engine));
    }
}

void StreakMonth::attach(AppContext* context) {
    // The first context stays for good; attaching twice would double the connections and the
    // rebuilds.
    if (context_ != nullptr || context == nullptr) {
        return;
    }
    context_ = context;
    connect(context->settings(), &SettingsNotifier::langChanged, this, &StreakMonth::rebuild);
    connect(context->calendar(), &CalendarNode::calendarChanged, this, &StreakMonth::rebuild);
    connect(context->activity(), &ActivityNotifier::changed, this, &StreakMonth::rebuild);
    connect(context->streak(), &StreakNode::streakChanged, this, &StreakMonth::rebuild);
    // Today moves at midnight of the city's zone.
    connect(context->now(), &NowNotifier::nowChanged, this, &StreakMonth::rebuild);
    rebuild();
}

void StreakMonth::prev() {
    if (canPrev()) {
        // Goes through go(), so the new month is remembered in kept_ and later rebuilds stay on
        // it.
        go(page_.previousStart());
    }
}

void StreakMonth::next() {
    if (canNext()) {
        go(page_.nextStart());
    }
}

void StreakMonth::go(QDate day) {
    // An invalid date is ignored and the shown month stays as it is.
    if (!day.isValid()) {
        return;
    }
    kept_ = day;
    rebuild();
}

void StreakMonth::reset() {
    // Emptying kept_ is what returns to today, and from then on the page moves along when today
    // enters another month.
    kept_.reset();
    rebuild();
}

void StreakMonth::rebuild() {
    // Paging can be called before attach(). A day given to go() is still kept then and takes
    // effect at the first rebuild.
    if (context_ == nullptr) {
        return;
    }
    const LearningCalendar& calendar = context_->calendar()->calendar();
    const LearningDays& days = context_->activity()->days();
    // The learning calendar decides which date counts as today, and the same value serves both the
    // page and its cells.
    const QDate today = calendar.streakDate(context_->now()->now());
    page_ = streakMonthPage(kept_, today, days);
    // Keep what the learner paged to once it is brought into range, so that
    // the next step starts from the month shown.
    if (kept_) {
        kept_ = page_.start;
    }

    // Sizing the vector creates empty optionals, which are the blanks before the 1st.
    std::vector<std::optional<StreakDay>> cells(page_.leadingBlanks());
    for (const StreakDay& day : streakMonthDays(page_, calendar, days, today)) {
        cells.emplace_back(day);
    }
    // Resizing appends more empty optionals. With 2 leading blanks, 30 days and 3 trailing ones
    // the grid has 35 cells.
    cells.resize(cells.size() + page_.trailingBlanks());

    const AppLang lang = context_->settings()->settings().lang;
    const S s(lang);
    learnt_ = learntInMonth(page_, days);
    title_ = streakMonthTitle(page_, lang);
    streakLine_ = s.calendarStreak(context_->streak()->days());
    monthCountLine_ = s.calendarMonth(learnt_);
    weekdays_ = s.weekdaysShort();

    // The grid is rebuilt only when a cell or its figures change, not on
    // every minute.
    if (cells != cells_ || lang != lang_) {
        beginResetModel();
        cells_ = std::move(cells);
        // Stored inside the reset because hebrewFigure() and label() read it. A change of language
        // alone alters those roles though the cells are equal, hence its place in the condition.
        lang_ = lang;
        endResetModel();
    }
    // Sent on each rebuild, even when the grid was left alone, since the title, the streak line or
    // the paging limits may have moved.
    emit changed();
}

// Uses lang_, not the current setting, so the figures always match the grid they belong to.
QString StreakMonth::hebrewFigure(int day) const {
    return lang_ == AppLang::he ? convertNumberToHebrew(day) : QString::number(day);
}

// Joins both day figures and at most one remark. Learnt is tested first, so a rest day with
// learning is described as learnt. Outside Hebrew, Hebrew day 5 on the 12th begins "5 · 12".
QString StreakMonth::label(const StreakDay& cell) const {
    const S s(lang_);
    QString text = hebrewFigure(cell.hebrewDay) + u" · "_qs + QString::number(cell.day.day());
    if (cell.learnt) {
        text += u", "_qs + s.calendarLearned();
    } else if (cell.rest) {
        text += u", "_qs + s.calendarRest();
    } else if (cell.light) {
        text += u", "_qs + s.calendarLight();
    }
    return text;
}

int StreakMonth::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant StreakMonth::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const std::optional<StreakDay>& cell = cells_[index.row()];
    // Answered before the split below, as it is the one role with a meaning for blanks and days
    // alike.
    if (role == BlankRole) {
        return !cell.has_value();
    }
    // A blank still returns a value of the fitting type: empty strings for the text roles and
    // false for the flags. This keeps QML bindings from receiving undefined for the named roles.
    if (!cell) {
        switch (role) {
            case KeyRole:
            case IsoDateRole:
            case HebrewDayRole:
            case GregorianDayRole:
            case LabelRole:
                return QString();
            default:
                return false;
        }
    }
    const QDate day = cell->day;
    switch (role) {
        case KeyRole:
            // The parts are not padded: 5 March 2024 gives "cal-2024-3-5" here, while the ISO role
            // gives "2024-03-05".
            return u"cal-%1-%2-%3"_qs.arg(day.year()).arg(day.month()).arg(day.day());
        case IsoDateRole:
            return day.toString(Qt::ISODate);
        case HebrewDayRole:
            return hebrewFigure(cell->hebrewDay);
        case GregorianDayRole:
            return QString::number(day.day());
        case LearntRole:
            return cell->learnt;
        case RestRole:
            return cell->rest;
        case LightRole:
            return cell->light;
        case IsTodayRole:
            return cell->isToday;
        case FutureRole:
            return cell->future;
        case LabelRole:
            return label(*cell);
        default:
            return {};
    }
}

// These names are what QML delegates bind to, so renaming one here means changing the delegates
// that use it.
QHash<int, QByteArray> StreakMonth::roleNames() const {
    return {
        {KeyRole, "key"},
        {IsoDateRole, "isoDate"},
        {BlankRole, "blank"},
        {HebrewDayRole, "hebrewDay"},
        {GregorianDayRole, "gregorianDay"},
        {LearntRole, "learnt"},
        {RestRole, "rest"},
        {LightRole, "light"},
        {IsTodayRole, "isToday"},
        {FutureRole, "future"},
        {LabelRole, "label"},
    };
}

}  // namespace tirvanel

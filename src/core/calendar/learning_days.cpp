/*
 * Converts the set of studied days to and from its stored list of texts, passing each text read
 * through one strict parser.
 */
#include "core/calendar/learning_days.h"

namespace tirvanel {

// Exactly "YYYY-MM-DD": QDate::fromString alone would also take "2025-6-1".
std::optional<QDate> parseDay(const QString& text) {
    // The length is tested first, so the fixed positions read below exist.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') {
        return std::nullopt;
    }
    for (const int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        // isDigit also accepts digits of other scripts; the bound at '9' leaves only ASCII ones.
        if (!text[i].isDigit() || text[i].unicode() > u'9') {
            return std::nullopt;
        }
    }
    // "2025-02-30" passes the shape checks but is no real date.
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid()) {
        return std::nullopt;
    }
    return day;
}

Loaded<LearningDays> learningDaysFromStored(const QStringList& stored) {
    Loaded<LearningDays> loaded;
    for (const QString& text : stored) {
        if (const auto day = parseDay(text)) {
            // A repeated day collapses into one entry.
            loaded.value.insert(*day);
        } else {
            loaded.intact = false;
        }
    }
    return loaded;
}

QStringList learningDaysToStored(const LearningDays& days) {
    QStringList stored;
    stored.reserve(static_cast<qsizetype>(days.size()));
    for (const QDate& day : days) {
        stored.append(day.toString(Qt::ISODate));
    }
    return stored;
}

}  // namespace tirvanel

/*
 * Keeps the event log as one string list in the preference store, under a single key. log() reads
 * the whole list, appends an entry serialized as JSON, trims the list and writes it back; count()
 * and events() read the same list afresh, so no copy is held in memory. The session id does live
 * in the object, and ties together the entries of one run.
 */
#include "app/telemetry/telemetry.h"

#include "app/prefs/preference_store.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace tirvanel {

Telemetry::Telemetry(PreferenceStore* store, Clock clock, bool enabled, QObject* parent)
    : QObject(parent), store_(store), clock_(std::move(clock)), enabled_(enabled) {}

QString Telemetry::sessionId() {
    if (session_.isEmpty()) {
        const qint64 micros = clock_.now().toMSecsSinceEpoch() * 1000;
        // Kept once made, so later calls return the same text. A clock at 1000 ms gives 1000000,
        // which is "lfls" in base 36.
        session_ = QString::number(micros, 36);
    }
    return session_;
}

void Telemetry::log(const QString& event, const boost::json::object& fields) {
    if (!enabled_) {
        return;
    }
    boost::json::object entry;
    const QString at = clock_.now().toUTC().toString(Qt::ISODateWithMs);
    entry["t"] = at.toStdString();
    entry["s"] = sessionId().toStdString();
    entry["e"] = event.toStdString();
    for (const auto& field : fields) {
        if (!field.value().is_null()) {
            entry[field.key()] = field.value();
        }
    }
    QStringList stored = store_->stringList(QString::fromLatin1(kKey)).value_or(QStringList{});
    stored.append(QString::fromStdString(boost::json::serialize(entry)));
    if (stored.size() > kMaxEvents) {
        // The oldest entries are at the front, so a list of 20003 loses its first three.
        stored.erase(stored.begin(), stored.begin() + (stored.size() - kMaxEvents));
    }
    store_->setStringList(QString::fromLatin1(kKey), stored);
}

int Telemetry::count() const {
    return static_cast<int>(
        store_->stringList(QString::fromLatin1(kKey)).value_or(QStringList{}).size());
}

// A single undecodable entry voids the whole result, while a list the store does not return gives
// an empty vector.
std::optional<std::vector<boost::json::object>> Telemetry::events() const {
    std::vector<boost::json::object> events;
    for (const QString& text :
         store_->stringList(QString::fromLatin1(kKey)).value_or(QStringList{})) {
        boost::system::error_code error;
        boost::json::value value = boost::json::parse(text.toStdString(), error);
        if (error || !value.is_object()) {
            return std::nullopt;
        }
        events.push_back(std::move(value.as_object()));
    }
    return events;
}

}  // namespace tirvanel

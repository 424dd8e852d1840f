#pragma once

#include "app/state/clock.h"

#include <QObject>
#include <QString>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace tirvanel {

class PreferenceStore;

// The tester event log: in tester builds, what a tester does in lessons is
// kept on the device ("betaEvents", one compact JSON object per event, oldest
// first, the newest 20000 kept). Otherwise nothing is recorded and the key is
// never written, so callers log unconditionally.
class Telemetry : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxEvents = 20000;
    static constexpr auto kKey = "betaEvents";

    Telemetry(PreferenceStore* store, Clock clock, bool enabled, QObject* parent = nullptr);

    bool enabled() const { return enabled_; }

    // Appends {"t", "s", "e", then the fields in the caller's order}; a field
    // whose value is null is left out.
    void log(const QString& event, const boost::json::object& fields = {});

    int count() const;
    // The stored events decoded; none when an entry is not a JSON object.
    std::optional<std::vector<boost::json::object>> events() const;

    // One id per run, made from the clock on first use: microseconds since
    // the epoch in base 36.
    QString sessionId();

private:
    PreferenceStore* store_;
    Clock clock_;
    bool enabled_;
    QString session_;
};

}  // namespace tirvanel

#pragma once

#include "app/state/clock.h"
#include "core/strings/app_lang.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <boost/json/object.hpp>
#include <functional>
#include <optional>
#include <vector>

namespace tirvanel {

class PreferenceStore;

// The tester event log: in tester builds, what a tester does in lessons is
// kept on the device ("betaEvents", one compact JSON object per event, oldest
// first, the newest 20000 kept). Otherwise nothing is recorded and the key is
// never written, so callers log unconditionally. The log is handed over as
// one JSON document (exportDocument), with the tester's code ("betaTester").
class Telemetry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled CONSTANT FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(
        QString testerCode READ testerCode WRITE setTesterCode NOTIFY testerCodeChanged FINAL)

public:
    static constexpr int kMaxEvents = 20000;
    static constexpr auto kKey = "betaEvents";
    static constexpr auto kTesterKey = "betaTester";

    // What the export says besides the events.
    struct ExportFacts {
        QString content;                // the content bundle's version
        std::function<AppLang()> lang;  // the interface language at the time
        QString platform;               // empty: platformName()
    };

    Telemetry(PreferenceStore* store, Clock clock, bool enabled, ExportFacts facts = {},
              QObject* parent = nullptr);

    static Telemetry* create(QQmlEngine* engine, QJSEngine*);

    // The operating system the app runs on, as Qt names it ("linux",
    // "windows", "macos", "android", "ios", ...).
    static QString platformName();

    bool enabled() const { return enabled_; }

    // Appends {"t", "s", "e", then the fields in the caller's order}; a field
    // whose value is null is left out.
    void log(const QString& event, const boost::json::object& fields = {});

    int count() const;
    // The stored events decoded; none when an entry is not a JSON object.
    std::optional<std::vector<boost::json::object>> events() const;

    // The document handed over: format, tester, platform, content, lang,
    // exportedAt and the events, indented one blank per level. Empty when
    // the stored events cannot be read.
    Q_INVOKABLE QString exportDocument() const;
    // "tirvanel-" + the tester code (or "tester" without one) + ".json".
    Q_INVOKABLE QString exportFileName() const;
    // Forgets every recorded event.
    Q_INVOKABLE void clear();

    // The stored code; "" when none or unreadable. Stored trimmed.
    QString testerCode() const;
    void setTesterCode(const QString& code);

    // One id per run, made from the clock on first use: microseconds since
    // the epoch in base 36.
    QString sessionId();

    // The store was replaced whole (a restored backup): the log and the code
    // are read again by whoever shows them.
    void reload();

signals:
    void countChanged();
    void testerCodeChanged();

private:
    PreferenceStore* store_;
    Clock clock_;
    bool enabled_;
    ExportFacts facts_;
    QString session_;
};

}  // namespace tirvanel

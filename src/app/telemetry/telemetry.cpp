/*
 * Records events as compact JSON strings in one list of the preference store and turns that list
 * into an indented document on request. log() stamps each entry with the time and session id and
 * rewrites the whole list; count(), events() and exportDocument() read the store afresh, so no
 * copy can go stale. The session id lives in this object alone. The enabled flag gates log() only:
 * a disabled instance still counts, exports and clears what the store holds.
 */
#include "app/telemetry/telemetry.h"

#include "app/app_context.h"
#include "app/prefs/preference_store.h"

#include <QSysInfo>
#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <string>

namespace tirvanel {

namespace {

// Writes `value` with each level indented by one more blank than its parent
// and ": " after keys; empty objects and arrays stay on one line. Scalars are
// written by Boost.JSON as they were stored.
void writeIndented(std::string& out, const boost::json::value& value, int depth) {
    // Breaks the line and indents by `level` blanks: the object {"a":[1]} at depth 0 puts "a"
    // after one blank, 1 after two, the ] after one and the } at the margin.
    const auto newline = [&out](int level) {
        out += '\n';
        out.append(static_cast<std::size_t>(level), ' ');
    };
    if (value.is_object()) {
        const auto& object = value.get_object();
        if (object.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (const auto& member : object) {
            if (!first) {
                out += ',';
            }
            first = false;
            newline(depth + 1);
            out += boost::json::serialize(boost::json::value(member.key()));
            out += ": ";
            writeIndented(out, member.value(), depth + 1);
        }
        newline(depth);
        out += '}';
    } else if (value.is_array()) {
        const auto& array = value.get_array();
        if (array.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const auto& item : array) {
            if (!first) {
                out += ',';
            }
            first = false;
            newline(depth + 1);
            writeIndented(out, item, depth + 1);
        }
        newline(depth);
        out += ']';
    } else {
        out += boost::json::serialize(value);
    }
}

QString utcText(const QDateTime& at) {
    return at.toUTC().toString(Qt::ISODateWithMs);
}

}  // namespace

Telemetry::Telemetry(PreferenceStore* store, Clock clock, bool enabled, ExportFacts facts,
                     QObject* parent)
    : QObject(parent),
      store_(store),
      clock_(std::move(clock)),
      enabled_(enabled),
      facts_(std::move(facts)) {
    if (facts_.platform.isEmpty()) {
        facts_.platform = platformName();
    }
}

Telemetry* Telemetry::create(QQmlEngine* engine, QJSEngine*) {
    Telemetry* telemetry = AppContext::of(engine)->telemetry();
    // Without explicit C++ ownership the QML engine would claim the returned singleton and delete
    // it with itself.
    QJSEngine::setObjectOwnership(telemetry, QJSEngine::CppOwnership);
    return telemetry;
}

QString Telemetry::platformName() {
    // The system the binary was built for is the one it runs on. Qt's product
    // type would name the Linux distribution instead of the system.
#if defined(Q_OS_ANDROID)
    return u"android"_qs;
#elif defined(Q_OS_IOS)
    return u"ios"_qs;
#elif defined(Q_OS_MACOS)
    return u"macos"_qs;
#elif defined(Q_OS_WIN)
    return u"windows"_qs;
#elif defined(Q_OS_LINUX)
    return u"linux"_qs;
#else
    return QSysInfo::kernelType();
#endif
}

QString Telemetry::sessionId() {
    // A clock at 1000 ms gives 1000000 microseconds, written "lfls". clear() and reload() leave
    // the id alone, so it lasts as long as this object.
    if (session_.isEmpty()) {
        const qint64 micros = clock_.now().toMSecsSinceEpoch() * 1000;
        session_ = QString::number(micros, 36);
    }
    return session_;
}

void Telemetry::log(const QString& event, const boost::json::object& fields) {
    if (!enabled_) {
        return;
    }
    boost::json::object entry;
    entry["t"] = utcText(clock_.now()).toStdString();
    entry["s"] = sessionId().toStdString();
    entry["e"] = event.toStdString();
    // Runs after the stamps, so a field keyed t, s or e would overwrite one; callers must use
    // other names.
    for (const auto& field : fields) {
        if (!field.value().is_null()) {
            entry[field.key()] = field.value();
        }
    }
    QStringList stored = store_->stringList(QString::fromLatin1(kKey)).value_or(QStringList{});
    stored.append(QString::fromStdString(boost::json::serialize(entry)));
    // Appending puts the newest last, so the surplus is cut from the front: 20001 entries lose the
    // first one. The count then stays at 20000, yet countChanged is still emitted.
    if (stored.size() > kMaxEvents) {
        stored.erase(stored.begin(), stored.begin() + (stored.size() - kMaxEvents));
    }
    store_->setStringList(QString::fromLatin1(kKey), stored);
    emit countChanged();
}

int Telemetry::count() const {
    return static_cast<int>(
        store_->stringList(QString::fromLatin1(kKey)).value_or(QStringList{}).size());
}

std::optional<std::vector<boost::json::object>> Telemetry::events() const {
    std::vector<boost::json::object> events;
    for (const QString& text :
         store_->stringList(QString::fromLatin1(kKey)).value_or(QStringList{})) {
        boost::system::error_code error;
        boost::json::value value = boost::json::parse(text.toStdString(), error);
        // One bad entry fails the whole read instead of being skipped, so an export cannot
        // silently lack events.
        if (error || !value.is_object()) {
            return std::nullopt;
        }
        events.push_back(std::move(value.as_object()));
    }
    return events;
}

QString Telemetry::exportDocument() const {
    auto decoded = events();
    // Empty text means unreadable entries; a log without entries still gives a full document with
    // "events": [].
    if (!decoded) {
        return {};
    }
    boost::json::object document;
    document["format"] = 1;
    document["tester"] = testerCode().toStdString();
    document["platform"] = facts_.platform.toStdString();
    document["content"] = facts_.content.toStdString();
    document["lang"] = appLangName(facts_.lang ? facts_.lang() : AppLang::he).toStdString();
    document["exportedAt"] = utcText(clock_.now()).toStdString();
    boost::json::array list;
    list.reserve(decoded->size());
    for (auto& event : *decoded) {
        list.emplace_back(std::move(event));
    }
    document["events"] = std::move(list);
    std::string out;
    writeIndented(out, document, 0);
    return QString::fromStdString(out);
}

QString Telemetry::exportFileName() const {
    const QString code = testerCode();
    return u"tirvanel-"_qs + (code.isEmpty() ? u"tester"_qs : code) + u".json"_qs;
}

void Telemetry::clear() {
    const bool had = store_->contains(QString::fromLatin1(kKey));
    store_->remove(QString::fromLatin1(kKey));
    if (had) {
        emit countChanged();
    }
}

QString Telemetry::testerCode() const {
    return store_->string(QString::fromLatin1(kTesterKey)).value_or(QString()).trimmed();
}

void Telemetry::setTesterCode(const QString& code) {
    const QString trimmed = code.trimmed();
    // Compares with the raw stored text, so a stored " a" is rewritten when "a" is set. An absent
    // code equals nothing, not even empty text, so setting "" then stores it and signals.
    if (store_->string(QString::fromLatin1(kTesterKey)) == trimmed) {
        return;
    }
    store_->setString(QString::fromLatin1(kTesterKey), trimmed);
    emit testerCodeChanged();
}

void Telemetry::reload() {
    // Signals are enough, since count() and testerCode() read the store on each call.
    emit countChanged();
    emit testerCodeChanged();
}

}  // namespace tirvanel

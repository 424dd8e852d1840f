#pragma once

#include "app/prefs/memory_preference_store.h"

#include <QSet>
#include <QStringList>

namespace tirvanel::test {

// An in-memory store that logs every write as "key=text" in call order, so a
// test can tell "wrote nothing" from "wrote the same value again". Keys in
// `unreadable` answer nullopt from the typed getters while contains() stays
// true, as a value of the wrong type does in the file store.
class RecordingPreferenceStore final : public PreferenceStore {
public:
    QStringList writes;
    QSet<QString> unreadable;

    bool contains(const QString& key) const override { return memory_.contains(key); }
    std::optional<QString> string(const QString& key) const override {
        return readable(key) ? memory_.string(key) : std::nullopt;
    }
    std::optional<qint64> integer(const QString& key) const override {
        return readable(key) ? memory_.integer(key) : std::nullopt;
    }
    std::optional<bool> boolean(const QString& key) const override {
        return readable(key) ? memory_.boolean(key) : std::nullopt;
    }
    std::optional<QStringList> stringList(const QString& key) const override {
        return readable(key) ? memory_.stringList(key) : std::nullopt;
    }
    std::optional<QString> raw(const QString& key) const override { return memory_.raw(key); }
    QStringList keys() const override { return memory_.keys(); }

    void setString(const QString& key, const QString& value) override {
        memory_.setString(key, value);
        logWrite(key);
    }
    void setInteger(const QString& key, qint64 value) override {
        memory_.setInteger(key, value);
        logWrite(key);
    }
    void setBoolean(const QString& key, bool value) override {
        memory_.setBoolean(key, value);
        logWrite(key);
    }
    void setStringList(const QString& key, const QStringList& value) override {
        memory_.setStringList(key, value);
        logWrite(key);
    }
    void remove(const QString& key) override {
        memory_.remove(key);
        writes.append(key + u" removed"_qs);
    }
    void flush() override {}

    // Sets up what an earlier run left, without logging it as a write.
    void preset(const QString& key, const QString& text) { memory_.setRaw(key, text); }

private:
    bool readable(const QString& key) const { return !unreadable.contains(key); }
    void logWrite(const QString& key) { writes.append(key + u'=' + *memory_.raw(key)); }

    MemoryPreferenceStore memory_;
};

}  // namespace tirvanel::test

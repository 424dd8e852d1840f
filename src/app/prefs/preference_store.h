#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tirvanel {

// The learner's key-value store. Values come back typed: a getter answers
// nullopt when the key is missing or when what is stored cannot be read as
// that type (use contains() to tell the two apart, and keepAside() to save
// the unreadable text before a default replaces it).
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool contains(const QString& key) const = 0;
    virtual std::optional<QString> string(const QString& key) const = 0;
    virtual std::optional<qint64> integer(const QString& key) const = 0;
    virtual std::optional<bool> boolean(const QString& key) const = 0;
    virtual std::optional<QStringList> stringList(const QString& key) const = 0;
    // What is stored under the key, as text, whatever its type.
    virtual std::optional<QString> raw(const QString& key) const = 0;
    // Every key stored, sorted.
    virtual QStringList keys() const = 0;

    // Setters change the value at once for every reader; the disk follows
    // within one event-loop turn.
    virtual void setString(const QString& key, const QString& value) = 0;
    virtual void setInteger(const QString& key, qint64 value) = 0;
    virtual void setBoolean(const QString& key, bool value) = 0;
    virtual void setStringList(const QString& key, const QStringList& value) = 0;
    virtual void remove(const QString& key) = 0;

    // Writes what is pending now (on quit); a no-op when nothing is.
    virtual void flush() = 0;

    // Copies the raw text under `key` aside, so that a default written over
    // an unreadable value never destroys the learner's data: to
    // `key + ".unreadable"`, or when that name is taken, to the first free one
    // of `key + ".unreadable.2"`, ".3", ... A copy never replaces another,
    // and a text already kept under one of these names is not copied again.
    // Returns whether a copy was made.
    bool keepAside(const QString& key);

    // The name of the copy-th copy of `key` kept aside (copy 1 is
    // `key + ".unreadable"`).
    static QString asideKey(const QString& key, int copy = 1);
};

}  // namespace tirvanel

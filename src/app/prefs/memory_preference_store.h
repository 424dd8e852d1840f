#pragma once

#include "app/prefs/preference_store.h"

#include <QHash>

namespace tirvanel {

// A preference store in memory, for tests. It keeps every value in the same
// text form as the file store and reads it back the same way.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool contains(const QString& key) const override;
    std::optional<QString> string(const QString& key) const override;
    std::optional<qint64> integer(const QString& key) const override;
    std::optional<bool> boolean(const QString& key) const override;
    std::optional<QStringList> stringList(const QString& key) const override;
    std::optional<QString> raw(const QString& key) const override;
    QStringList keys() const override;

    void setString(const QString& key, const QString& value) override;
    void setInteger(const QString& key, qint64 value) override;
    void setBoolean(const QString& key, bool value) override;
    void setStringList(const QString& key, const QStringList& value) override;
    void remove(const QString& key) override;
    void flush() override {}

    // Stores `text` as it stands, as a damaged file or an older version
    // would have left it, for tests of values that cannot be read.
    void setRaw(const QString& key, const QString& text);

private:
    QHash<QString, QString> texts_;
};

}  // namespace tirvanel

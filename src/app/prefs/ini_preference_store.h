#pragma once

#include "app/prefs/preference_store.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

class QSettings;

namespace tirvanel {

// The preference store in an INI file through QSettings. INI keeps no types,
// so every value is stored as a string in its one text form
// (preference_text.h) and parsed strictly when read; a value the file holds
// in any other form (a QSettings list, "@Invalid()", ...) reads as nullopt
// from every typed getter. Keys stay flat: "/" and "\" never make groups.
//
// Changes are visible at once; they reach the disk in one atomic write
// (temporary file and rename) at the next event-loop turn, or at flush(). A
// write that fails (a folder that cannot be made, a full disk) keeps the
// values in memory and the last whole file on disk, logs one warning for a
// run of failures, and is tried again with the next change, flush() or the
// destructor.
class IniPreferenceStore final : public PreferenceStore {
public:
    // Opens the store at `filePath`, creating its folder but never the file;
    // opening leaves nothing behind (it makes and removes one probe file to
    // see that the folder takes new files). Answers nullptr and a one-line
    // `error` naming the path when the folder cannot be created or cannot
    // take a new file, the file cannot be read or written, or QSettings
    // cannot read it.
    static std::unique_ptr<IniPreferenceStore> open(const QString& filePath, QString* error);

    IniPreferenceStore(const IniPreferenceStore&) = delete;
    IniPreferenceStore& operator=(const IniPreferenceStore&) = delete;
    ~IniPreferenceStore() override;  // flushes

    bool contains(const QString& key) const override;
    std::optional<QString> string(const QString& key) const override;
    std::optional<qint64> integer(const QString& key) const override;
    std::optional<bool> boolean(const QString& key) const override;
    std::optional<QStringList> stringList(const QString& key) const override;
    std::optional<QString> raw(const QString& key) const override;
    // The keys this store reads: keys in an INI group (possible only in a
    // file edited by hand) are not among them.
    QStringList keys() const override;

    void setString(const QString& key, const QString& value) override;
    void setInteger(const QString& key, qint64 value) override;
    void setBoolean(const QString& key, bool value) override;
    void setStringList(const QString& key, const QStringList& value) override;
    void remove(const QString& key) override;
    void flush() override;

    // The absolute path of the file.
    const QString& filePath() const { return filePath_; }
    // Writes tried since opening, failed ones included: tests count them to
    // see that the changes of one event-loop turn make one write.
    int writeCount() const { return writeCount_; }

private:
    explicit IniPreferenceStore(const QString& filePath);

    // The stored string under `key`; nullopt when missing or not a string.
    std::optional<QString> text(const QString& key) const;
    void put(const QString& key, const QString& text);
    void scheduleWrite();
    // Writes every value held; false when the file was not written whole.
    bool writeFile();
    bool writeWhole(const QList<std::pair<QString, QVariant>>& held);

    QString filePath_;
    std::unique_ptr<QSettings> settings_;
    bool dirty_ = false;
    bool writeScheduled_ = false;
    bool lastWriteFailed_ = false;
    int writeCount_ = 0;
};

}  // namespace tirvanel

#include "app/prefs/ini_preference_store.h"

#include "app/prefs/preference_text.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QtDebug>
#include <optional>

namespace tirvanel {

namespace {

constexpr unsigned long kLockSettleMs = 20;

// QSettings would also write by itself at the next turn after a change; the
// store decides when to write (and counts and checks its writes), so that
// request is dropped.
class StoreSettings final : public QSettings {
public:
    using QSettings::QSettings;

protected:
    bool event(QEvent* event) override {
        return event->type() == QEvent::UpdateRequest || QSettings::event(event);
    }
};

// QSettings reads "a/b" as key b in group a (and "\" likewise): escape both,
// and "%" so that the mapping stays one to one.
QString settingsKey(const QString& key) {
    QString escaped;
    escaped.reserve(key.size());
    for (const QChar c : key) {
        if (c == u'%') {
            escaped += QStringLiteral("%25");
        } else if (c == u'/') {
            escaped += QStringLiteral("%2F");
        } else if (c == u'\\') {
            escaped += QStringLiteral("%5C");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// The store's key of a QSettings key: settingsKey() undone.
QString storeKey(const QString& stored) {
    QString key;
    key.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QStringView code = QStringView(stored).mid(i, 3);
        if (code == u"%25") {
            key += u'%';
        } else if (code == u"%2F") {
            key += u'/';
        } else if (code == u"%5C") {
            key += u'\\';
        } else {
            key += stored[i];
            continue;
        }
        i += 2;
    }
    return key;
}

// The text of a value this store did not write as a string.
QString textForm(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            return {};
        case QMetaType::QStringList:
            return value.toStringList().join(QStringLiteral(", "));
        case QMetaType::QByteArray:
            return QString::fromUtf8(value.toByteArray());
        default:
            return value.toString();
    }
}

// A writer killed while it created its lock file leaves the file empty, and
// QSettings then waits on every write until the lock is 30 s old. A lock that
// names no one, and still names no one a moment later, is cleared once here.
void clearBrokenLock(const QString& path) {
    const QString lockPath = path + QStringLiteral(".lock");
    if (!QFileInfo::exists(lockPath)) {
        return;
    }
    QLockFile lock(lockPath);
    if (lock.tryLock(0)) {  // also takes over a lock whose process is gone
        lock.unlock();
        return;
    }
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock.getLockInfo(&pid, &host, &app)) {
        return;  // held by a live writer: QSettings waits for it as it should
    }
    // Its writer fills the file right after creating it; give it that moment.
    QThread::msleep(kLockSettleMs);
    if (!lock.getLockInfo(&pid, &host, &app)) {
        QFile::remove(lockPath);
    }
}

// QSettings writes through a new file beside the old one (and a lock file),
// renamed over it: a folder that cannot take a new file cannot be written to,
// however writable the file in it is. The probe is removed again, so opening
// leaves the folder as it found it.
std::optional<QString> newFileRefused(const QString& path) {
    QTemporaryFile probe(path + QStringLiteral(".probe-XXXXXX"));
    probe.setAutoRemove(true);
    if (!probe.open()) {
        return probe.errorString();
    }
    if (probe.write("probe\n") != 6 || !probe.flush()) {
        return probe.errorString();
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<IniPreferenceStore> IniPreferenceStore::open(const QString& filePath,
                                                             QString* error) {
    const QFileInfo info(filePath);
    const QString path = info.absoluteFilePath();
    const auto fail = [&](const QString& text) {
        if (error != nullptr) {
            *error = text;
        }
        return std::unique_ptr<IniPreferenceStore>();
    };
    if (!QDir().mkpath(info.absolutePath())) {
        return fail(QStringLiteral("cannot create the folder of %1").arg(path));
    }
    if (info.isDir()) {
        return fail(QStringLiteral("%1 is a folder, not a file").arg(path));
    }
    if (info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        }
        file.close();
        // Opened for writing without truncating or creating: nothing changes.
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
            return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        }
    }
    if (const std::optional<QString> refused = newFileRefused(path)) {
        return fail(QStringLiteral("cannot write in the folder of %1: %2").arg(path, *refused));
    }
    clearBrokenLock(path);
    std::unique_ptr<IniPreferenceStore> store(new IniPreferenceStore(path));
    switch (store->settings_->status()) {
        case QSettings::NoError:
            return store;
        case QSettings::FormatError:
            return fail(QStringLiteral("cannot read %1: not a valid INI file").arg(path));
        case QSettings::AccessError:
            break;
    }
    return fail(QStringLiteral("cannot read %1").arg(path));
}

IniPreferenceStore::IniPreferenceStore(const QString& filePath)
    : filePath_(filePath),
      settings_(std::make_unique<StoreSettings>(filePath, QSettings::IniFormat)) {}

IniPreferenceStore::~IniPreferenceStore() {
    flush();
}

bool IniPreferenceStore::contains(const QString& key) const {
    return !key.isEmpty() && settings_->contains(settingsKey(key));
}

std::optional<QString> IniPreferenceStore::text(const QString& key) const {
    if (key.isEmpty()) {
        return std::nullopt;
    }
    const QVariant value = settings_->value(settingsKey(key));
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<QString> IniPreferenceStore::string(const QString& key) const {
    return text(key);
}

std::optional<qint64> IniPreferenceStore::integer(const QString& key) const {
    const std::optional<QString> stored = text(key);
    return stored ? integerFromText(*stored) : std::nullopt;
}

std::optional<bool> IniPreferenceStore::boolean(const QString& key) const {
    const std::optional<QString> stored = text(key);
    return stored ? booleanFromText(*stored) : std::nullopt;
}

std::optional<QStringList> IniPreferenceStore::stringList(const QString& key) const {
    const std::optional<QString> stored = text(key);
    return stored ? stringListFromText(*stored) : std::nullopt;
}

std::optional<QString> IniPreferenceStore::raw(const QString& key) const {
    if (!contains(key)) {
        return std::nullopt;
    }
    return textForm(settings_->value(settingsKey(key)));
}

QStringList IniPreferenceStore::keys() const {
    QStringList keys;
    for (const QString& stored : settings_->allKeys()) {
        // An unescaped "/" is a group, which the store never writes.
        if (!stored.contains(u'/')) {
            keys.append(storeKey(stored));
        }
    }
    keys.sort();
    return keys;
}

void IniPreferenceStore::setString(const QString& key, const QString& value) {
    put(key, value);
}

void IniPreferenceStore::setInteger(const QString& key, qint64 value) {
    put(key, integerText(value));
}

void IniPreferenceStore::setBoolean(const QString& key, bool value) {
    put(key, booleanText(value));
}

void IniPreferenceStore::setStringList(const QString& key, const QStringList& value) {
    put(key, stringListText(value));
}

void IniPreferenceStore::put(const QString& key, const QString& text) {
    if (key.isEmpty()) {
        qWarning("preferences: a value without a key is not stored");
        return;
    }
    const QString stored = settingsKey(key);
    const QVariant current = settings_->value(stored);
    if (current.typeId() == QMetaType::QString && current.toString() == text) {
        return;  // unchanged: no write
    }
    settings_->setValue(stored, text);
    scheduleWrite();
}

void IniPreferenceStore::remove(const QString& key) {
    if (!contains(key)) {
        return;
    }
    settings_->remove(settingsKey(key));
    scheduleWrite();
}

void IniPreferenceStore::scheduleWrite() {
    dirty_ = true;
    if (writeScheduled_) {
        return;
    }
    writeScheduled_ = true;
    // settings_ as the context drops the call if the store is gone by then.
    QTimer::singleShot(0, settings_.get(), [this] {
        writeScheduled_ = false;
        flush();
    });
}

void IniPreferenceStore::flush() {
    if (!dirty_) {
        return;
    }
    ++writeCount_;
    if (writeFile()) {
        dirty_ = false;
        lastWriteFailed_ = false;
        return;
    }
    if (!lastWriteFailed_) {
        qWarning(
            "preferences: cannot write %s; the changes stay in memory and are tried again "
            "with the next change",
            qUtf8Printable(filePath_));
    }
    lastWriteFailed_ = true;
}

bool IniPreferenceStore::writeFile() {
    QList<std::pair<QString, QVariant>> held;
    for (const QString& key : settings_->allKeys()) {
        held.append({key, settings_->value(key)});
    }
    if (writeWhole(held)) {
        return true;
    }
    // QSettings merges its changes into what the disk holds: with the file
    // removed (or cut) it writes only the changes since its last write, and
    // reads back the rest as gone. Every value held goes back in, and the
    // whole is written again.
    for (const QString& key : settings_->allKeys()) {
        settings_->remove(key);
    }
    for (const auto& [key, value] : held) {
        settings_->setValue(key, value);
    }
    return writeWhole(held);
}

bool IniPreferenceStore::writeWhole(const QList<std::pair<QString, QVariant>>& held) {
    // The INI form writes a key and its value on one line after "[General]":
    // at least one byte per UTF-16 unit, at most six (a "\\x" or "%U" escape),
    // plus quotes, "=" and the line end.
    qint64 least = held.isEmpty() ? 0 : qint64(sizeof("[General]"));
    qint64 most = 64;
    for (const auto& [key, value] : held) {
        const qint64 units = key.size() + textForm(value).size();
        least += units + 2;
        most += 6 * units + 4;
    }
    // QSettings (Qt 6.4) misses a full disk on the last buffered write of its
    // temporary file and renames the cut file over the good one, reporting
    // no error. So a write starts only when the disk holds the largest file
    // it can make (the old file stays until the rename), and a file shorter
    // than the smallest it can make counts as failed.
    const QStorageInfo volume(QFileInfo(filePath_).absolutePath());
    if (volume.isValid() && volume.isReady() && volume.bytesAvailable() < most) {
        return false;
    }
    // QSettings keeps the first error it met for good, so settings_->status()
    // cannot tell about a later write. A fresh QSettings on the same file
    // shares its pending changes; its sync() writes them and its status is
    // about this write alone.
    QSettings writer(filePath_, QSettings::IniFormat);
    writer.setAtomicSyncRequired(true);
    writer.sync();
    return writer.status() == QSettings::NoError && QFileInfo(filePath_).size() >= least;
}

}  // namespace tirvanel

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tirvanel::prefs_test {

// The path of the helper executable (prefs_test_helper.cpp).
QString helperPath();

struct HelperResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the helper to its end (at most 30 s).
HelperResult runHelper(const QStringList& arguments);

// Runs the helper in a mount namespace of its own, with a fresh tmpfs mounted
// at `mountPoint` with `mountOptions` (e.g. "size=64k"): a full or small file
// system that root meets too. Nullopt when this machine does not let the
// test make one (not root, no unshare): the caller skips.
std::optional<HelperResult> runHelperOnTmpfs(const QString& mountPoint, const QString& mountOptions,
                                             const QStringList& arguments);

// The raw texts under `keys` as another process reads them from `file`
// (nullopt for a missing key); empty when the helper failed.
std::optional<QList<std::optional<QString>>> rawOnDisk(const QString& file,
                                                       const QStringList& keys);

}  // namespace tirvanel::prefs_test

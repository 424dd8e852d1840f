#pragma once

#include "core/content/content_bundle.h"

#include <QByteArrayView>
#include <QString>

namespace tirvanel {

// Parses a UTF-8 JSON document (an initial byte order mark is skipped),
// requires an object at the top and reads it as a ContentBundle. Throws
// ContentError: for invalid JSON with the offset, line and column where the
// parse failed; for a format error with its JSON path.
ContentBundle readBundle(QByteArrayView utf8Json);

// readBundle on the bytes of a read-only mapping of a file. The pages of what
// has been read are given back to the system as the read goes (they fault in
// again from the file if read again), so that the file does not stay in the
// process's memory beside the records it becomes.
ContentBundle readMappedBundle(QByteArrayView mapped);

// readBundle on the contents of a file (mapped when it can be); a file that cannot be read throws
// ContentError naming the file.
ContentBundle readBundleFile(const QString& path);

}  // namespace tirvanel

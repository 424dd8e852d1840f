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

// readBundle on the contents of a file; a file that cannot be read throws
// ContentError naming the file.
ContentBundle readBundleFile(const QString& path);

}  // namespace tirvanel

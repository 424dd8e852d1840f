/*
 * Builds the what() text as "path: message", or the message alone without a path, and keeps both
 * parts for the accessors.
 */
#include "core/content/content_error.h"

namespace tirvanel {
namespace {

std::string describe(const QString& path, const QString& message) {
    return (path.isEmpty() ? message : path + u": "_qs + message).toStdString();
}

}  // namespace

ContentError::ContentError(QString path, QString message)
    : std::runtime_error(describe(path, message)),
      path_(std::move(path)),
      message_(std::move(message)) {}

}  // namespace tirvanel

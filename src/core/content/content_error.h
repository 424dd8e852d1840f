#pragma once

#include <QString>
#include <stdexcept>

namespace tirvanel {

// A content bundle that does not follow its format: a failed read, or a value
// that is only checked when it is used (a paragraph, a word index, an id's
// form). `path` names the place as a JSON path ("texts[0].sections[1].label",
// "(root)"); it is empty when no place in the document is known, and then
// what() is the message alone.
class ContentError : public std::runtime_error {
public:
    ContentError(QString path, QString message);

    const QString& path() const noexcept { return path_; }
    const QString& message() const noexcept { return message_; }

private:
    QString path_;
    QString message_;
};

}  // namespace tirvanel

#include "core/content/bundle_reader.h"

#include "core/content/block_arena.h"
#include "core/content/content_error.h"
#include "core/content/json_fields.h"
#include "core/content/sliced_bundle_reader.h"

#include <QFile>
#include <QtGlobal>
#include <algorithm>
#include <boost/json/parse.hpp>
#include <boost/json/stream_parser.hpp>
#include <functional>
#include <optional>
#include <string_view>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tirvanel {
namespace {

namespace json = boost::json;

// Boost.JSON 1.81 reports a parse error without its place, so the text is fed
// again piece by piece to find the byte the parser rejects. Runs on failure
// only: one pass to find the failing block, a second to reach it, then bytes.
std::size_t errorOffset(std::string_view text) {
    constexpr std::size_t block = 4096;
    json::stream_parser parser;
    json::error_code error;
    std::size_t blockStart = 0;
    for (; blockStart < text.size(); blockStart += block) {
        const std::size_t n = std::min(block, text.size() - blockStart);
        const std::size_t used = parser.write_some(text.data() + blockStart, n, error);
        if (error) {
            break;
        }
        if (used < n) {
            return blockStart + used;  // text after a complete document
        }
    }
    if (!error) {
        return text.size();  // the document ends too early
    }
    parser.reset();
    error = {};
    parser.write_some(text.data(), blockStart, error);
    for (std::size_t i = blockStart; i < text.size(); ++i) {
        if (parser.write_some(text.data() + i, 1, error) < 1 || error) {
            return i;
        }
    }
    return text.size();
}

QString describeParseError(std::string_view text, const json::error_code& error) {
    const std::size_t offset = errorOffset(text);
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;  // counts code points, not UTF-8 continuation bytes
        }
    }
    return u"invalid JSON at offset %1 (line %2, column %3): %4"_qs.arg(offset)
        .arg(line)
        .arg(column)
        .arg(QString::fromStdString(error.message()));
}

// Gives back the pages wholly inside `part`, which lies in a read-only file
// mapping.
void releasePages(std::string_view part) {
#ifdef Q_OS_UNIX
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(part.data());
    const std::uintptr_t begin = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + part.size()) / page * page;
    if (begin < end) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }
#else
    Q_UNUSED(part);
#endif
}

ContentBundle readText(QByteArrayView utf8Json, const std::function<void(std::string_view)>& done) {
    const detail::StringPool pool;
    std::string_view text(utf8Json.data(), static_cast<std::size_t>(utf8Json.size()));
    const std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) {
        text.remove_prefix(bom.size());
    }
    // Piece by piece first: the tree of the whole document would take several
    // times the file's size. Any failure there is read again as a whole below,
    // so that the error is the one of the first fault in the document.
    try {
        if (std::optional<ContentBundle> bundle = detail::readBundleInSlices(text, done)) {
            return std::move(*bundle);
        }
    } catch (const ContentError&) {  // reported by the whole read below
    }
    // The document lives in one arena and is freed at once when the records are
    // built; a small document takes small blocks.
    detail::BlockArena arena(
        std::clamp<std::size_t>(text.size(), 4096, detail::BlockArena::defaultBlockSize));
    json::error_code error;
    const json::value document = json::parse(text, error, &arena);
    if (error) {
        throw ContentError(QString(), describeParseError(text, error));
    }
    if (!document.is_object()) {
        throw ContentError(u"(root)"_qs, u"expected an object"_qs);
    }
    return ContentBundle::fromJson(document);
}

}  // namespace

ContentBundle readBundle(QByteArrayView utf8Json) {
    return readText(utf8Json, {});
}

ContentBundle readMappedBundle(QByteArrayView mapped) {
    return readText(mapped, releasePages);
}

ContentBundle readBundleFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ContentError(QString(), u"cannot read %1: %2"_qs.arg(path, file.errorString()));
    }
    const qint64 size = file.size();
    if (size > 0) {
        if (const uchar* mapped = file.map(0, size)) {
            return readMappedBundle(QByteArrayView(mapped, size));
        }
    }
    const QByteArray contents = file.readAll();  // files that cannot be mapped (pipes, empty files)
    if (file.error() != QFileDevice::NoError) {
        throw ContentError(QString(), u"cannot read %1: %2"_qs.arg(path, file.errorString()));
    }
    return readBundle(contents);
}

}  // namespace tirvanel

/*
 * Turns a text's sections into paragraph keys and back into ranges, texts and labels.
 * paragraphKey() is the one place that builds a key, so the list that paragraphKeys() cuts from
 * and the map of paragraphsByKey() agree on its form.
 */
#include "core/text/paragraph_keys.h"

#include "core/content/content_error.h"

#include <QSet>

namespace tirvanel {
namespace {

// Every paragraph key once, in document order. A section id used twice
// repeats keys; each keeps its first position, as in paragraphsByKey's map.
QStringList allKeys(const TextDoc& text) {
    QStringList keys;
    QSet<QString> seen;
    for (const TextSection& section : text.sections) {
        for (std::size_t i = 0; i < section.paragraphs.size(); ++i) {
            // The loop counts from 0 and keys from 1: the first paragraph of section "a" is "a:1".
            QString key = paragraphKey(section.id, i + 1);
            if (!seen.contains(key)) {
                seen.insert(key);
                keys.append(std::move(key));
            }
        }
    }
    return keys;
}

}  // namespace

QString paragraphKey(const QString& sectionId, std::size_t n) {
    return sectionId + u':' + QString::number(n);
}

OrderedMap<QString> paragraphsByKey(const TextDoc& text) {
    OrderedMap<QString> result;
    for (const TextSection& section : text.sections) {
        for (std::size_t i = 0; i < section.paragraphs.size(); ++i) {
            result.insert(paragraphKey(section.id, i + 1), section.paragraph(i));
        }
    }
    return result;
}

QStringList paragraphKeys(const TextDoc& text, const Passage& passage) {
    const QStringList keys = allKeys(text);
    const qsizetype from = keys.indexOf(passage.from);
    const qsizetype to = keys.indexOf(passage.to);
    // A missing `to` is -1 and so falls under `to < from`. With positions 2 and 4, mid(2, 3) takes
    // both ends.
    if (from < 0 || to < from) {
        return {};
    }
    return keys.mid(from, to - from + 1);
}

QString sectionLabel(const TextDoc& text, const QString& key) {
    // Without a colon, indexOf() gives -1 and left() keeps the whole key as the section id.
    const QStringView sectionId = QStringView(key).left(key.indexOf(u':'));
    for (const TextSection& section : text.sections) {
        if (section.id == sectionId) {
            return section.label;
        }
    }
    throw ContentError(
        QString(), u"paragraph key \"%1\" names no section of text \"%2\""_qs.arg(key, text.id));
}

}  // namespace tirvanel

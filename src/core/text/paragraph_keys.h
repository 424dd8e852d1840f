#pragma once

#include "core/content/ordered_map.h"
#include "core/content/text_doc.h"

#include <QString>
#include <QStringList>
#include <cstddef>

namespace tirvanel {

// The paragraph key "<section id>:<n>", n counted from 1 within the section.
QString paragraphKey(const QString& sectionId, std::size_t n);

// Paragraph key to paragraph text, in document order. Reads every paragraph:
// one that is not a string throws its ContentError.
OrderedMap<QString> paragraphsByKey(const TextDoc& text);

// The keys of the passage's paragraphs in document order, from its `from`
// through its `to` (across sections when it spans them); empty when either key
// is not the text's or `to` comes before `from`. Only counts paragraphs, so a
// paragraph that is not a string throws only when its text is read.
QStringList paragraphKeys(const TextDoc& text, const Passage& passage);

// The label of the first section whose id is the key's part before its first
// ":". Throws ContentError naming the key when no section has that id.
QString sectionLabel(const TextDoc& text, const QString& key);

}  // namespace tirvanel

#pragma once

#include <QString>
#include <QtGlobal>

namespace tirvanel {

// How large the learner wants the reading text: the passage, the gloss card,
// the game's word and options and the practice words. Smallest first.
enum class ReadingSize { standard, large, larger, largest };

// Stored as "default", "large", "larger" or "largest".
QString readingSizeName(ReadingSize size);
bool isReadingSizeName(const QString& name);
// Any other text means the default size.
ReadingSize readingSizeFromName(const QString& name);

// The factor each size multiplies the reading text by.
qreal readingSizeFactor(ReadingSize size);

// The desktop's own text scale, taken as the reading text's base: the
// platform font's point size against the size the platform ships with. A
// desktop set to smaller text keeps the designed sizes; a very large one is
// capped so that the largest reading size still fits a phone's width.
qreal desktopTextScale(qreal platformPointSize, qreal platformDefaultPointSize);

inline constexpr qreal kMaxDesktopTextScale = 1.5;

}  // namespace tirvanel

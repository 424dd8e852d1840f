/*
 * Maps each reading size to its stored name and scale factor, and turns the platform's font size
 * into a bounded scale. The three name functions repeat the same four texts, so a new or renamed
 * size must be changed in all of them, or a stored choice reads back as standard.
 */
#include "core/settings/reading_size.h"

#include <cmath>

namespace tirvanel {

QString readingSizeName(ReadingSize size) {
    switch (size) {
        case ReadingSize::larger:
            return u"larger"_qs;
        case ReadingSize::large:
            return u"large"_qs;
        case ReadingSize::largest:
            return u"largest"_qs;
        case ReadingSize::standard:
            break;
    }
    return u"default"_qs;
}

// Needed beside readingSizeFromName, which gives standard for "default" and for unknown text
// alike.
bool isReadingSizeName(const QString& name) {
    return name == u"default" || name == u"larger" || name == u"large" || name == u"largest";
}

ReadingSize readingSizeFromName(const QString& name) {
    if (name == u"larger") {
        return ReadingSize::larger;
    }
    if (name == u"large") {
        return ReadingSize::large;
    }
    if (name == u"largest") {
        return ReadingSize::largest;
    }
    return ReadingSize::standard;
}

qreal readingSizeFactor(ReadingSize size) {
    switch (size) {
        case ReadingSize::large:
            return 1.15;
        case ReadingSize::larger:
            return 1.3;
        case ReadingSize::largest:
            return 1.5;
        case ReadingSize::standard:
            break;
    }
    return 1.0;
}

qreal desktopTextScale(qreal platformPointSize, qreal platformDefaultPointSize) {
    // A font given in pixels only (point size -1) or a broken default says nothing.
    if (!(platformPointSize > 0) || !(platformDefaultPointSize > 0) ||
        !std::isfinite(platformPointSize) || !std::isfinite(platformDefaultPointSize)) {
        return 1.0;
    }
    // 13 points against 10 gives 1.3, while 8 against 10 is raised to 1.0 and 20 against 10 is
    // held at 1.5.
    return qBound(1.0, platformPointSize / platformDefaultPointSize, kMaxDesktopTextScale);
}

}  // namespace tirvanel

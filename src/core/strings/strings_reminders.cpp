#include "core/strings/strings.h"

// The daily reminder's notification texts.

namespace tirvanel {

QString S::reminderBody() const {
    return pick(u"הקטע של היום מחכה לך.", u"Today's passage is waiting for you.");
}

QString S::reminderNewSicha(const QString& shortName) const {
    // The name follows the text as it stands: QString::arg would also read
    // any "%1" inside a text's title.
    return pick(u"שיחה חדשה מחכה לכם: ", u"A new sicha is waiting for you: ") + shortName;
}

}  // namespace tirvanel

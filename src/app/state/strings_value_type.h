#pragma once

#include "core/content/localized.h"
#include "core/strings/strings.h"

#include <QtQml/qqmlregistration.h>

namespace tirvanel {

// The core's value types, as QML sees them (the core itself knows no QML).
struct StringsForeign {
    Q_GADGET
    QML_FOREIGN(tirvanel::S)
    QML_VALUE_TYPE(strings)
};

struct LocalizedForeign {
    Q_GADGET
    QML_FOREIGN(tirvanel::Localized)
    QML_VALUE_TYPE(localized)
};

}  // namespace tirvanel

#pragma once

// How content values print: a text as a JSON string, an absent value as null
// (never left out), a Localized as {"he": string|null, "en": string|null}.

#include "core/content/localized.h"

#include <QString>
#include <boost/json/value.hpp>
#include <optional>

namespace tirvanel::cli {

boost::json::value toJson(const QString& text);
boost::json::value toJson(const std::optional<QString>& text);
boost::json::value toJson(const Localized& text);
boost::json::value toJson(const std::optional<Localized>& text);

}  // namespace tirvanel::cli

#pragma once

#include <boost/json/object.hpp>
#include <boost/json/string_view.hpp>

#include <string_view>

namespace tirvanel::synth {

// A two-language text; an empty side is left out, as authors do.
inline boost::json::object localized(std::string_view he, std::string_view en) {
    boost::json::object out;
    if (!he.empty()) {
        out["he"] = boost::json::string_view(he.data(), he.size());
    }
    if (!en.empty()) {
        out["en"] = boost::json::string_view(en.data(), en.size());
    }
    return out;
}

}  // namespace tirvanel::synth

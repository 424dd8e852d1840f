/*
 * Writes out a chain of path steps as text by following the parent pointers up to the root, then
 * printing the gathered steps in the opposite order.
 */
#include "core/content/json_path.h"

#include <boost/json/serialize.hpp>
#include <boost/json/string_view.hpp>
#include <string>
#include <vector>

namespace tirvanel::detail {

QString JsonPath::toString() const {
    std::vector<const JsonPath*> steps;
    for (const JsonPath* step = this; step->kind_ != Kind::root; step = step->parent_) {
        steps.push_back(step);
    }
    if (steps.empty()) {
        return u"(root)"_qs;
    }
    std::string text;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const JsonPath& step = **it;
        switch (step.kind_) {
            case Kind::key:
                // A key that opens the path gets no dot: key "a" then "b" gives `a.b`, index 0
                // then "b" gives `[0].b`.
                if (!text.empty()) {
                    text += '.';
                }
                text += step.text_;
                break;
            case Kind::index:
                text += '[' + std::to_string(step.index_) + ']';
                break;
            case Kind::mapKey:
                // Serializing adds the quotes and escapes any quote inside the key.
                text += '[' + boost::json::serialize(boost::json::string_view(step.text_)) + ']';
                break;
            case Kind::root:
                break;
        }
    }
    return QString::fromStdString(text);
}

}  // namespace tirvanel::detail

// `texts BUNDLE`: the listed texts in listing order, one JSON line each.

#include "command.h"
#include "json_output.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_error.h"
#include "core/content/text_listing.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace tirvanel::cli {
namespace {

// Reads a bundle from the path in the first argument, walks its listed texts and prints a JSON
// line for each, with the ids of its passages in stored order. The slug is computed before the
// line is built, so a text whose slug throws prints no line and ends the run with an error naming
// its place in the bundle.
int run(const Invocation& invocation, Output& out) {
    const ContentBundle bundle = readBundleFile(invocation.arguments[0]);
    for (const TextDoc* text : listedTexts(bundle)) {
        QString slug;
        try {
            slug = text->slug();
        } catch (const ContentError& error) {
            // The position in bundle.texts, not in the listing: the third stored text gives
            // texts[2].id even when listed first. This relies on the listing holding pointers into
            // that same vector.
            const auto index = text - bundle.texts.data();
            throw ContentError(u"texts[%1].id"_qs.arg(index), error.message());
        }
        boost::json::array passages;
        passages.reserve(text->passages.size());
        for (const Passage& passage : text->passages) {
            passages.push_back(toJson(passage.id));
        }
        out.jsonLine(boost::json::object{
            {"id", toJson(text->id)},
            {"slug", toJson(slug)},
            {"kind", toJson(text->kind)},
            {"work", toJson(text->work)},
            {"passages", std::move(passages)},
        });
    }
    return 0;
}

}  // namespace

extern const Command textsCommand = {
    .name = "texts",
    .arguments = "BUNDLE",
    .summary = "the listed texts in listing order, as JSON Lines",
    .positionalCount = 1,
    .options = {},
    .run = run,
};

}  // namespace tirvanel::cli

// Any bytes given as a content bundle: the reader either refuses them with an
// error that names the place (a JSON path, or the offset of invalid JSON), or
// gives a bundle whose every passage builds its view (or fails naming the
// place) and which lints without a crash. What the piecewise reader accepts,
// the reader of the whole document accepts too, with the same counts.

#include "lint.h"

#include "core/content/bundle_reader.h"
#include "core/content/content_error.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/passage_view.h"

#include <QByteArrayView>
#include <QString>
#include <boost/json/parse.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace {

using namespace tirvanel;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::size_t passageCount(const ContentBundle& bundle) {
    std::size_t count = 0;
    for (const TextDoc& text : bundle.texts) {
        count += text.passages.size();
    }
    return count;
}

// The same document read as one tree gives a bundle of the same shape.
void wholeReadAgrees(std::string_view text, const ContentBundle& bundle) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    boost::json::error_code error;
    const boost::json::value document = boost::json::parse(text, error);
    require(!error && document.is_object());
    const ContentBundle whole = ContentBundle::fromJson(document);
    require(whole.texts.size() == bundle.texts.size());
    require(passageCount(whole) == passageCount(bundle));
    require(whole.lexemes.size() == bundle.lexemes.size());
    require(whole.version == bundle.version);
    require(whole.dictionary.lemmas.size() == bundle.dictionary.lemmas.size());
    require(whole.dictionary.forms.size() == bundle.dictionary.forms.size());
    require(whole.reading.words.size() == bundle.reading.words.size());
}

// What the study screen asks of a view: every word's gloss and key, and the
// sentence around each glossed word or phrase.
void useView(const PassageView& view) {
    for (const PassageWord& word : view.allWords()) {
        const Gloss* gloss = view.glossAt(word.position);
        if (gloss == nullptr) {
            continue;
        }
        (void)gloss->key();
        const std::vector<WordPosition> single{word.position};
        const std::vector<WordPosition>& positions = gloss->positions ? *gloss->positions : single;
        require(!view.contextOf(std::span<const WordPosition>(positions)).empty());
    }
    (void)view.question();
    (void)view.wordCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<ContentBundle> bundle;
    try {
        bundle.emplace(readBundle(QByteArrayView(text.data(), static_cast<qsizetype>(size))));
    } catch (const ContentError& error) {
        require(!error.path().isEmpty() || error.message().startsWith(u"invalid JSON at offset "));
        return 0;
    }
    wholeReadAgrees(text, *bundle);
    const Lexicon lexicon(bundle->lexemes);
    for (const TextDoc& doc : bundle->texts) {
        for (const Passage& passage : doc.passages) {
            try {
                useView(PassageView::build(*bundle, doc, passage, lexicon));
            } catch (const ContentError& error) {
                require(!error.path().isEmpty());
            }
        }
    }
    (void)cli::lintBundle(*bundle);
    return 0;
}

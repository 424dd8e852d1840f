/*
 * Builds passage views from the content bundle on request and keeps them by passage id. view()
 * finds the passage, builds its view with the shared lexicon and stores the result; the lexicon
 * and gloss pool are likewise made once, on first use.
 */
#include "app/state/passage_views.h"

#include "core/content/content_error.h"
#include "core/gloss/gloss_pool.h"

#include <utility>

namespace tirvanel {

PassageViews::PassageViews(std::shared_ptr<const ContentBundle> bundle)
    : bundle_(std::move(bundle)) {}

const Lexicon& PassageViews::lexicon() {
    if (!lexicon_) {
        lexicon_.emplace(bundle_->lexemes);
    }
    return *lexicon_;
}

const TextDoc* PassageViews::textOfPassage(const QString& passageId) const {
    return bundle_->textOfPassage(passageId);
}

const PassageViewResult& PassageViews::view(const QString& passageId) {
    // Failures are cached as well, so an id that failed returns the same error without another
    // build.
    if (const auto cached = views_.constFind(passageId); cached != views_.constEnd()) {
        return **cached;
    }
    // The result lives on the heap, so references already returned stay valid when views_ grows.
    auto result = std::make_shared<PassageViewResult>();
    const TextDoc* text = textOfPassage(passageId);
    const Passage* passage = nullptr;
    if (text != nullptr) {
        for (const Passage& candidate : text->passages) {
            if (candidate.id == passageId) {
                passage = &candidate;
                break;
            }
        }
    }
    // Covers both an id that belongs to no text and a text without the passage.
    if (passage == nullptr) {
        result->error = u"no passage "_qs + passageId;
    } else {
        try {
            result->view.emplace(PassageView::build(*bundle_, *text, *passage, lexicon()));
        } catch (const ContentError& failure) {
            // Shown by the screen that asked; the rest of the app goes on.
            result->error = QString::fromUtf8(failure.what());
        }
    }
    return *views_.insert(passageId, std::move(result)).value();
}

const std::vector<Localized>& PassageViews::glossPool() {
    if (!glossPool_) {
        glossPool_ = tirvanel::glossPool(*bundle_);
    }
    return *glossPool_;
}

}  // namespace tirvanel

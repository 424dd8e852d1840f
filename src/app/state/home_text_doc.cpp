/*
 * Chooses the home screen's text from the catalogue, the learner's selection and the stars, and
 * caches the result as a pointer. The first read of text() fills the cache, and the id and index
 * are both derived from it. Later changes of selection or progress go through recompute(), which
 * signals only when the chosen text differs.
 */
#include "app/state/home_text_doc.h"

#include "app/app_context.h"
#include "app/state/home_text_notifier.h"
#include "app/state/texts_provider.h"

#include <algorithm>
#include <utility>

namespace tirvanel {

HomeTextDoc::HomeTextDoc(const TextsProvider* texts, const HomeTextNotifier* selection,
                         StarsOf starsOf, QObject* parent)
    : QObject(parent), texts_(texts), selection_(selection), starsOf_(std::move(starsOf)) {
    connect(selection_, &HomeTextNotifier::changed, this, &HomeTextDoc::recompute);
}

HomeTextDoc* HomeTextDoc::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->homeTextDoc();
}

const TextDoc* HomeTextDoc::text() const {
    // Tests whether a choice was made, not whether a text was found: a null result for an empty
    // catalogue is cached too.
    if (!text_) {
        text_ = choose();
    }
    return *text_;
}

QString HomeTextDoc::textId() const {
    const TextDoc* shown = text();
    return shown != nullptr ? shown->id : QString();
}

int HomeTextDoc::textIndex() const {
    const Catalogue& catalogue = texts_->texts();
    // With an empty catalogue the search ends at once and the row is -1.
    const auto found = std::find(catalogue.begin(), catalogue.end(), text());
    return found == catalogue.end() ? -1 : static_cast<int>(found - catalogue.begin());
}

void HomeTextDoc::progressChanged() {
    const std::optional<QString>& selected = selection_->selected();
    if (selected && textById(texts_->texts(), *selected) != nullptr) {
        return;
    }
    recompute();
}

const TextDoc* HomeTextDoc::choose() const {
    return homeTextDoc(texts_->texts(), selection_->selected(), starsOf_);
}

void HomeTextDoc::recompute() {
    if (!text_) {
        return;  // nobody has read it yet; the first read computes it
    }
    const TextDoc* next = choose();
    if (next != *text_) {
        text_ = next;
        emit changed();
    }
}

}  // namespace tirvanel

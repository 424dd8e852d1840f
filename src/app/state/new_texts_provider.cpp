/*
 * Derives two lists from the catalogue and the known texts: the new texts, and those of them not
 * yet announced. Each provider fills its list in its constructor and recomputes it on a signal,
 * handing the result to replace(), which drops an equal list. The second list is computed from the
 * first, so the first provider must exist before it.
 */
#include "app/state/new_texts_provider.h"

#include "app/app_context.h"
#include "app/state/known_texts_notifier.h"
#include "app/state/texts_provider.h"

#include <utility>

namespace tirvanel {

QStringList DerivedTextList::ids() const {
    QStringList ids;
    ids.reserve(count());
    for (const TextDoc* text : texts_) {
        ids.append(text->id);
    }
    return ids;
}

void DerivedTextList::replace(Catalogue texts) {
    if (texts == texts_) {
        return;
    }
    texts_ = std::move(texts);
    emit changed();
}

NewTextsProvider::NewTextsProvider(const TextsProvider* texts, const KnownTextsNotifier* known,
                                   QObject* parent)
    : DerivedTextList(parent), catalogue_(texts), known_(known) {
    recompute();
    // The catalogue never changes during a run; only the known texts do.
    connect(known_, &KnownTextsNotifier::changed, this, &NewTextsProvider::recompute);
}

NewTextsProvider* NewTextsProvider::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->newTexts();
}

void NewTextsProvider::recompute() {
    replace(tirvanel::newTexts(catalogue_->texts(), known_->value()));
}

UnannouncedTextsProvider::UnannouncedTextsProvider(const KnownTextsNotifier* known,
                                                   const NewTextsProvider* newTexts,
                                                   QObject* parent)
    : DerivedTextList(parent), known_(known), newTexts_(newTexts) {
    recompute();
    // Needed beside the connection below: announcing a text can change this list while the new
    // texts stay the same, and then only this signal arrives. When both signals arrive, the second
    // recompute finds an equal list and stays silent.
    connect(known_, &KnownTextsNotifier::changed, this, &UnannouncedTextsProvider::recompute);
    connect(newTexts_, &NewTextsProvider::changed, this, &UnannouncedTextsProvider::recompute);
}

UnannouncedTextsProvider* UnannouncedTextsProvider::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->unannouncedTexts();
}

void UnannouncedTextsProvider::recompute() {
    replace(tirvanel::unannouncedTexts(newTexts_->texts(), known_->value()));
}

}  // namespace tirvanel

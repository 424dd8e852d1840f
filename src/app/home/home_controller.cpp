/*
 * Gathers what the home screen shows from the application's providers into cached fields and two
 * list models. attach() wires the providers' change signals to recompute(), which reads everything
 * afresh, refills the fields and both models, and only then emits changed(). The invokable methods
 * hardly touch that cache: they ask the router, the home text or the known texts to act, and the
 * fields move at the next recompute(). Until a context is attached nothing is computed and those
 * methods do nothing or return an empty string.
 */
#include "app/home/home_controller.h"

#include "app/app_context.h"
#include "app/router/router.h"
#include "app/state/home_text_doc.h"
#include "app/state/home_text_notifier.h"
#include "app/state/known_texts_notifier.h"
#include "app/state/new_texts_provider.h"
#include "app/state/progress_notifier.h"
#include "app/state/reading_progress_notifier.h"
#include "app/state/strings_provider.h"
#include "app/state/texts_provider.h"

#include <QQmlEngine>
#include <algorithm>

namespace tirvanel {

namespace {

// Reduces the reading progress to the figures a journey needs. Stage stars are folded with max, so
// stages with 1, 3 and 2 stars give 3, not their sum.
ReadingFigures readingFigures(const ReadingProgress& progress, const QString& textId) {
    ReadingFigures figures;
    for (const auto& [stage, stars] : progress.stars) {
        figures.bestStageStars = std::max(figures.bestStageStars, stars);
    }
    figures.points = progress.points;
    figures.started = progress.started();
    figures.skipped = progress.skipped;
    const auto review = progress.review.find(textId);
    // Review stars are kept per text, unlike the other figures here; a text without an entry
    // counts as 0.
    figures.reviewStars = review == progress.review.end() ? 0 : review->second;
    return figures;
}

}  // namespace

HomeController::HomeController(QObject* parent) : QObject(parent) {}

// QML calls this once the object's properties are set. An object created without an engine stays
// unattached until attach() is called directly.
void HomeController::componentComplete() {
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(AppContext::of(engine));
    }
}

void HomeController::attach(AppContext* context) {
    // Only the first context is taken. A second pass would connect each signal again and run
    // recompute() several times per change.
    if (context_ != nullptr || context == nullptr) {
        return;
    }
    context_ = context;
    const auto rebuild = [this] { recompute(); };
    // Passing this as the receiver ties the lambda to the controller's lifetime, so Qt drops the
    // connections when it is destroyed.
    connect(context->strings(), &StringsProvider::changed, this, rebuild);
    connect(context->homeTextDoc(), &HomeTextDoc::changed, this, rebuild);
    connect(context->progress(), &ProgressNotifier::changed, this, rebuild);
    connect(context->readingProgress(), &ReadingProgressNotifier::changed, this, rebuild);
    connect(context->newTexts(), &DerivedTextList::changed, this, rebuild);
    connect(context->unannouncedTexts(), &DerivedTextList::changed, this, rebuild);
    // The signals report later changes only, so the first state has to be computed here.
    recompute();
}

// Needs context_ to be set, which holds because only attach() and the connections it makes lead
// here.
void HomeController::recompute() {
    const S& s = context_->strings()->s();
    const Catalogue& catalogue = context_->texts()->texts();
    const ProgressNotifier* progress = context_->progress();
    const StarsOf starsOf = [progress](const QString& id) { return progress->starsOf(id); };
    const TextDoc* home = context_->homeTextDoc()->text();

    // Taken before textId_ is overwritten, to tell at the end whether the home text is another
    // one.
    const QString previousId = textId_;
    textCount_ = static_cast<int>(catalogue.size());
    textIndex_ = home == nullptr ? -1 : context_->homeTextDoc()->textIndex();
    textId_ = home == nullptr ? QString() : home->id;
    work_ = home == nullptr ? QString() : home->work;
    kind_ = home == nullptr ? QString() : home->kind;
    textIsNew_ = home != nullptr && context_->newTexts()->contains(home->id);
    stationLine_ =
        textCount_ == 1 ? s.station770() : u"770 · "_qs + s.sichaOf(textIndex_ + 1, textCount_);

    JourneyInput input;
    input.home = home;
    // Without a home text textIndex_ is -1; the journey input gets 0 instead.
    input.index = std::max(textIndex_, 0);
    input.reading = readingFigures(context_->readingProgress()->value(), textId_);
    input.resultOf = [progress](const QString& id) {
        const PassageProgress result = progress->progressOf(id);
        return PassageResult{.stars = result.stars, .points = result.points};
    };
    // Looks through the whole catalogue, not just the home text, and stops at the first passage
    // with a star.
    input.anyPassageStarred = std::any_of(catalogue.begin(), catalogue.end(), [&](auto* text) {
        return std::any_of(text->passages.begin(), text->passages.end(),
                           [&](const Passage& passage) { return starsOf(passage.id) >= 1; });
    });
    journey_ = buildJourney(input, s);
    // The model gets its own copy; journey_ keeps its nodes because open() and the resume label
    // index into them.
    nodes_.setNodes(journey_.nodes);

    ctaLabel_ = journey_.anyDone ? s.resume() : s.start();
    resumeLabel_.clear();
    // A negative index means no current node, and the label then stays empty.
    if (journey_.currentIndex >= 0) {
        const JourneyNode& current =
            journey_.nodes[static_cast<std::size_t>(journey_.currentIndex)];
        const QString where = current.passageId    ? s.passageNumber(current.number)
                              : current.reviewSlug ? s.readingReview()
                                                   : s.readingTitle();
        resumeLabel_ = s.resume() + u" · "_qs + where;
    }

    // With 3 texts, index 1 has a next one (2 < 3) and index 2 has none. The first test matters
    // when no home text exists: -1 + 1 would otherwise pick the first text.
    const bool hasNext = textIndex_ >= 0 && textIndex_ + 1 < textCount_;
    const TextDoc* next = hasNext ? catalogue[static_cast<std::size_t>(textIndex_ + 1)] : nullptr;
    nextTextId_ = next == nullptr ? QString() : next->id;
    nextWork_ = next == nullptr ? QString() : next->work;

    const Catalogue& unannounced = context_->unannouncedTexts()->texts();
    announcePending_ = !unannounced.empty();
    const auto announced = std::find_if(catalogue.begin(), catalogue.end(),
                                        [this](auto* text) { return text->id == announcedId_; });
    // A waiting text comes first, then the one kept by markAnnounced(). If that id is not in the
    // catalogue either, the announce fields become empty.
    const TextDoc* announce = announcePending_               ? unannounced.front()
                              : announced != catalogue.end() ? *announced
                                                             : nullptr;
    announceTextId_ = announce == nullptr ? QString() : announce->id;
    announceKind_ = announce == nullptr ? QString() : s.textKind(announce->kind);
    announceWork_ = announce == nullptr ? QString() : announce->work;
    announceLine_ = announce == nullptr
                        ? QString()
                        : s.newSichaPassages(static_cast<int>(announce->passages.size()));

    const NewTextsProvider* newTexts = context_->newTexts();
    std::vector<SichaPickerEntry> entries = sichaPickerEntries(
        catalogue, starsOf, [newTexts](const QString& id) { return newTexts->contains(id); },
        textId_, s);
    // Must come before the next line, which moves the entries away.
    pickerSummary_ = sichaPickerSummary(entries, s);
    picker_.setEntries(std::move(entries));

    // Sent once the fields and both models agree, so a listener never reads a half-updated state.
    emit changed();
    // computed_ is still false on the first run, which keeps the initial text from being reported
    // as a change.
    if (computed_ && textId_ != previousId) {
        emit homeTextChanged();
    }
    computed_ = true;
}

// The index counts in journey_.nodes, which has the same order as the rows of the model; one out
// of range gives an empty string.
QString HomeController::open(int index) {
    if (context_ == nullptr || index < 0 || index >= static_cast<int>(journey_.nodes.size())) {
        return {};
    }
    const JourneyNode& node = journey_.nodes[static_cast<std::size_t>(index)];
    if (node.state == NodeState::locked) {
        // The message gets the number before the node's own: a locked node 4 passes 3.
        return context_->strings()->s().locked(node.number - 1);
    }
    // The order of the tests decides the page: a review slug wins, then a passage id on a node
    // without a glyph, and what remains opens the general reading page.
    if (node.reviewSlug) {
        context_->router()->go(u"/reading/review/"_qs + *node.reviewSlug);
    } else if (!node.glyph && node.passageId) {
        context_->router()->go(u"/read/"_qs + *node.passageId);
    } else {
        context_->router()->go(u"/reading"_qs);
    }
    return {};
}

void HomeController::showText(const QString& id) {
    if (context_ != nullptr) {
        context_->homeText()->select(id);
    }
}

// Worked out at each call and not cached, so changed() does not deliver a new value; the caller
// has to ask again.
QString HomeController::resumeTextId() const {
    if (context_ == nullptr) {
        return {};
    }
    const ProgressNotifier* progress = context_->progress();
    const TextDoc* text = resumeText(context_->texts()->texts(), [progress](const QString& id) {
        return progress->starsOf(id);
    });
    return text == nullptr ? QString() : text->id;
}

void HomeController::markAnnounced() {
    if (context_ == nullptr) {
        return;
    }
    const QStringList ids = context_->unannouncedTexts()->ids();
    if (!ids.isEmpty()) {
        // Set before announced() is called, because a recompute() set off by that call already
        // needs this id to keep the announce fields filled. An empty list leaves the earlier id in
        // place.
        announcedId_ = ids.front();
        context_->knownTexts()->announced(ids);
    }
}

}  // namespace tirvanel

/*
 * Runs the study step of one passage, joining the application, a passage id and the user's actions
 * into the state a screen binds to. componentComplete() attaches the application, and open() fills
 * in what depends on the passage once application and id are both there. Taps, the tour and
 * closing the card change the selection through select(); updateMarks() and updateCard() then
 * derive the word marks and the card from it. view_ is null for a passage that could not be
 * opened, and actions that need the text then do nothing. The keys collected from taps go along
 * when ready() moves on to the game.
 */
#include "app/study/study_controller.h"

#include "app/app_context.h"
#include "app/feedback/feedback.h"
#include "app/platform/haptics.h"
#include "app/router/router.h"
#include "app/state/home_text_notifier.h"
#include "app/state/known_texts_notifier.h"
#include "app/state/passage_views.h"
#include "app/state/strings_provider.h"
#include "app/telemetry/telemetry.h"
#include "core/content/content_error.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <boost/json/object.hpp>

namespace tirvanel {

namespace {

boost::json::string json(const QString& text) {
    return boost::json::string(text.toStdString());
}

// "<para>:<index>" back into a position; none when it is not one.
std::optional<WordPosition> positionOf(const QString& key) {
    // The last colon splits the key, so a paragraph key may contain colons itself. "a:b:4" gives
    // word 4 of "a:b", while ":4" (no paragraph) and "a:x" (no number) give none.
    const qsizetype colon = key.lastIndexOf(u':');
    if (colon <= 0) {
        return std::nullopt;
    }
    bool ok = false;
    const int index = key.mid(colon + 1).toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return WordPosition{index, key.left(colon)};
}

// The item this object was declared in, if any.
QQuickItem* itemOf(QObject* object) {
    for (QObject* up = object->parent(); up != nullptr; up = up->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(up)) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

StudyController::StudyController(QObject* parent) : QObject(parent) {}

StudyController::StudyController(AppContext* app, QObject* parent) : QObject(parent) {
    attach(app);
}

void StudyController::componentComplete() {
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr) {
        return;
    }
    // Comes before the wait for a frame, because firstFrameShown() does nothing without an
    // application.
    attach(AppContext::of(engine));
    QQuickItem* item = itemOf(this);
    const auto afterFirstFrame = [this](QQuickWindow* window) {
        // Drawn possibly on the render thread: the call is queued to this one.
        connect(window, &QQuickWindow::frameSwapped, this, &StudyController::firstFrameShown,
                Qt::SingleShotConnection);
        // Asks for a frame, so that frameSwapped arrives even when the scene has nothing else to
        // redraw.
        window->update();
    };
    if (item == nullptr) {
        QTimer::singleShot(0, this, &StudyController::firstFrameShown);
    } else if (item->window() != nullptr) {
        afterFirstFrame(item->window());
    } else {
        connect(
            item, &QQuickItem::windowChanged, this,
            [afterFirstFrame](QQuickWindow* window) {
                if (window != nullptr) {
                    afterFirstFrame(window);
                }
            },
            Qt::SingleShotConnection);
    }
}

void StudyController::attach(AppContext* app) {
    // Only the first application counts, so the language connection below is made once.
    if (app_ != nullptr || app == nullptr) {
        return;
    }
    app_ = app;
    connect(app_->strings(), &StringsProvider::changed, this, [this] {
        layout_.setLanguage(app_->strings()->s().lang());
        updateCard();
        emit phaseTitleChanged();
        emit markedLineChanged();
    });
    layout_.setLanguage(app_->strings()->s().lang());
    open();
}

void StudyController::setPassageId(const QString& id) {
    if (id == passageId_) {
        return;
    }
    passageId_ = id;
    open();
}

// Called by attach() and setPassageId(), in either order; until both have supplied their part it
// only announces passageChanged. The per-passage state starts afresh here, while the tour and
// first-frame flags carry over to the next passage.
void StudyController::open() {
    if (app_ == nullptr || passageId_.isEmpty()) {
        emit passageChanged();
        return;
    }
    opened_ = app_->clock().now();
    selected_.reset();
    revealSerial_ = 0;
    taps_ = 0;
    tappedKeys_.clear();
    openSentences_.clear();
    firstSentenceKey_.clear();
    passageNumber_ = 0;

    PassageViews& views = app_->passageViews();
    doc_ = views.textOfPassage(passageId_);
    const PassageViewResult& result = views.view(passageId_);
    // Points into the result obtained from PassageViews instead of copying the view, so it relies
    // on that result staying in place.
    view_ = result.view ? &*result.view : nullptr;
    error_ = result.error;
    if (view_ != nullptr) {
        try {
            passageNumber_ = view_->passage().number();
        } catch (const ContentError& failure) {
            // A passage whose number cannot be read counts as not opened: valid() turns false and
            // the message is served by error().
            view_ = nullptr;
            error_ = QString::fromUtf8(failure.what());
        }
    }
    layout_.reset(view_);
    layout_.setOpenSentences({});
    if (view_ != nullptr && !view_->paragraphs().empty()) {
        const QString& first = view_->paragraphs().front().key;
        const Sentence* found = nullptr;
        for (const Sentence& sentence : view_->doc().sentences) {
            // Finds the smallest start whatever the listing order; the strict comparison keeps the
            // earlier listed of two equal ones. Starts 5, 0, 0 give the first 0.
            if (sentence.at == first && (found == nullptr || sentence.from < found->from)) {
                found = &sentence;
            }
        }
        firstSentenceKey_ = found != nullptr ? sentenceKey(*found) : QString();
    }
    updateMarks();
    updateCard();
    // The signals wait until the members above are set, so a handler of the first one already
    // reads the new passage's selection, taps and sentences.
    emit passageChanged();
    emit phaseTitleChanged();
    emit selectionChanged();
    emit tapsChanged();
    emit markedLineChanged();
    emit openSentencesChanged();

    if (view_ != nullptr) {
        int yiddish = 0;
        for (const PassageWord& word : view_->allWords()) {
            const Gloss* gloss = view_->glossAt(word.position);
            // Counts words, not distinct glosses: one Yiddish gloss met at three positions adds 3.
            yiddish += gloss != nullptr && gloss->yiddish ? 1 : 0;
        }
        app_->telemetry()->log(
            u"study_open"_qs,
            {{"p", json(passageId_)}, {"words", view_->wordCount()}, {"yiddish", yiddish}});
    }
}

QString StudyController::phaseTitle() const {
    if (app_ == nullptr || passageNumber_ == 0) {
        return {};
    }
    return app_->strings()->s().passage() + u' ' + QString::number(passageNumber_);
}

QStringList StudyController::highlighted() const {
    QStringList keys;
    if (const Gloss* gloss = selectedGloss()) {
        if (gloss->positions) {
            for (const WordPosition& position : *gloss->positions) {
                keys.append(position.key());
            }
        }
        // The selected word belongs to the result even if its gloss has no positions or leaves it
        // out. Selecting a:3 with positions a:3 and a:4 gives both keys; with no positions it
        // gives a:3 alone.
        if (!keys.contains(selected_->key())) {
            keys.append(selected_->key());
        }
    }
    return keys;
}

QString StudyController::markedLine() const {
    if (app_ == nullptr || tappedKeys_.isEmpty()) {
        return {};
    }
    return app_->strings()->s().markedFirst(static_cast<int>(tappedKeys_.size()));
}

const Gloss* StudyController::selectedGloss() const {
    return view_ != nullptr && selected_ ? view_->glossAt(*selected_) : nullptr;
}

void StudyController::tapWord(const QString& positionKey) {
    const std::optional<WordPosition> position = positionOf(positionKey);
    const Gloss* gloss = view_ != nullptr && position ? view_->glossAt(*position) : nullptr;
    if (gloss == nullptr) {
        return;
    }
    // app_ needs no check here: a gloss requires view_, which open() sets only after finding an
    // application.
    app_->haptics()->selectionClick();
    app_->feedback()->playTap();
    ++taps_;

    QString word;
    for (const Paragraph& paragraph : view_->paragraphs()) {
        if (paragraph.key == position->para) {
            word = paragraph.words.value(position->index);
        }
    }
    const QString key = gloss->key();
    app_->telemetry()->log(u"tap"_qs, {{"p", json(passageId_)},
                                       {"word", json(word)},
                                       {"key", json(key)},
                                       {"yiddish", gloss->yiddish},
                                       {"draft", gloss->draft}});
    // Worked out before the append and used again for the signal below. Tapping one new Yiddish
    // word twice adds 2 to taps_ but a single key, and sends markedLineChanged once; other glosses
    // count as taps only.
    const bool newKey = gloss->yiddish && !tappedKeys_.contains(key);
    if (newKey) {
        tappedKeys_.append(key);
    }
    select(position);
    emit tapsChanged();
    if (newKey) {
        emit markedLineChanged();
    }
}

void StudyController::select(const std::optional<WordPosition>& position) {
    selected_ = position;
    if (position) {
        // Grows even when the same word is selected again and selectedKey stays equal, so a
        // repeated selection is still visible to bindings. Closing the card leaves it alone.
        ++revealSerial_;
    }
    updateMarks();
    updateCard();
    emit selectionChanged();
}

void StudyController::closeCard() {
    if (!selected_) {
        return;
    }
    select(std::nullopt);
}

bool StudyController::toggleSentence(const QString& key) {
    if (view_ == nullptr) {
        return false;
    }
    const bool opening = !openSentences_.contains(key);
    if (opening) {
        openSentences_.append(key);
    } else {
        openSentences_.removeAll(key);
    }
    // The list keeps the order of opening, while the layout takes a set. The marks are rebuilt
    // next because an open sentence also shades its words.
    layout_.setOpenSentences(QSet<QString>(openSentences_.begin(), openSentences_.end()));
    updateMarks();
    emit openSentencesChanged();
    return opening;
}

// Builds the marks afresh from the selection and the open sentences, so no caller has to undo an
// earlier mark.
void StudyController::updateMarks() {
    PassageMarks marks;
    if (selectedGloss() != nullptr) {
        for (const QString& key : highlighted()) {
            // Dereferenced unchecked: this relies on WordPosition::key() giving a form that
            // positionOf() can read back.
            marks.highlighted.insert(*positionOf(key));
        }
    }
    marks.selected = selected_;
    if (view_ != nullptr) {
        for (const Sentence& sentence : view_->doc().sentences) {
            if (openSentences_.contains(sentenceKey(sentence))) {
                // Both ends belong to the sentence: from 3 to 5 shades words 3, 4 and 5.
                for (int index = sentence.from; index <= sentence.to; ++index) {
                    marks.sentenceWords.insert(WordPosition{index, sentence.at});
                }
            }
        }
    }
    layout_.setMarks(marks);
}

void StudyController::updateCard() {
    // A closed card keeps its last texts, so that it can fade out showing them.
    const Gloss* gloss = selectedGloss();
    if (gloss == nullptr || app_ == nullptr) {
        return;
    }
    GlossCardText next = glossCardText(*gloss, app_->strings()->s());
    // Equal texts send no signal, for example when the same word is tapped twice.
    if (next != card_) {
        card_ = std::move(next);
        emit glossChanged();
    }
}

// Reads the application's clock, so callers check app_ first.
qint64 StudyController::msSinceOpened() const {
    return opened_.msecsTo(app_->clock().now());
}

void StudyController::ready() {
    if (app_ == nullptr) {
        return;
    }
    app_->telemetry()->log(u"study_done"_qs, {{"p", json(passageId_)},
                                              {"taps", taps_},
                                              {"distinct", tappedKeys_.size()},
                                              {"ms", msSinceOpened()}});
    // The keys travel with the route in the order in which they were first tapped.
    app_->router()->go(u"/read/"_qs + passageId_ + u"/game"_qs, tappedKeys_);
}

void StudyController::exit() {
    if (app_ == nullptr) {
        return;
    }
    // Leaving also works for a passage that failed to open; only the event is left out.
    if (view_ != nullptr) {
        app_->telemetry()->log(u"study_quit"_qs,
                               {{"p", json(passageId_)}, {"taps", taps_}, {"ms", msSinceOpened()}});
    }
    app_->router()->go(u"/"_qs);
}

void StudyController::openVowelTable() {
    if (app_ != nullptr) {
        // Over the study page, so that going back finds the page as it was.
        app_->router()->push(u"/reading/vowels"_qs);
    }
}

void StudyController::showTour() {
    if (!tourShown_ && view_ != nullptr) {
        tourShown_ = true;
        emit tourShownChanged();
    }
}

void StudyController::endTour() {
    if (app_ == nullptr) {
        return;
    }
    // Stored even when no tour is showing, so a later first frame does not start one.
    app_->prefs()->setBoolean(QString::fromLatin1(kTourKey), true);
    if (tourShown_) {
        tourShown_ = false;
        emit tourShownChanged();
    }
    // The tour's sample word may have left a card open.
    closeCard();
}

void StudyController::showSampleWord() {
    if (view_ == nullptr) {
        return;
    }
    for (const PassageWord& word : view_->allWords()) {
        const Gloss* gloss = view_->glossAt(word.position);
        if (gloss != nullptr && gloss->yiddish) {
            // Goes straight to select(), so the sample counts neither as a tap nor as a key for
            // the game.
            select(word.position);
            return;
        }
    }
}

void StudyController::firstFrameShown() {
    if (firstFrameSeen_ || app_ == nullptr) {
        return;
    }
    // Set only once an application is there, so a call that comes too early does not use up the
    // single run.
    firstFrameSeen_ = true;
    // doc_ may be set although the view failed; the text is then still recorded, and showTour()
    // itself refuses without a view.
    if (doc_ != nullptr) {
        app_->knownTexts()->seen(doc_->id);
        app_->homeText()->select(doc_->id);
    }
    // Opened by a link to its game, the screen lies hidden under it: no tour
    // then, which would take the keys from the game.
    const QQuickItem* item = itemOf(this);
    const bool shown = item == nullptr || item->isVisible();
    if (shown && !app_->prefs()->boolean(QString::fromLatin1(kTourKey)).value_or(false)) {
        showTour();
    }
}

}  // namespace tirvanel

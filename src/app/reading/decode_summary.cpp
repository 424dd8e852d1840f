/*
 * Turns the outcome of a finished round into ready-made text, numbers and lists for a results
 * screen. The constructor does nearly all the work: it reads the content, the progress and the
 * strings once and stores what it derives, so the getters below only combine stored values. After
 * that the one thing that changes is whether the word list shows the whole round or just the
 * misses. The slots at the end either send the router to a path or emit againRequested, leaving
 * the new round to whoever listens.
 */
#include "app/reading/decode_summary.h"

#include "app/router/router.h"
#include "core/content/decoding_content.h"
#include "core/decoding/reading_progress.h"
#include "core/decoding/round_summary.h"
#include "core/decoding/stages.h"
#include "core/strings/strings.h"

#include <QVariantMap>
#include <algorithm>

namespace tirvanel {

namespace {

// The row of marks has this length even when fewer answers exist.
constexpr int kRecentShown = 6;
// Upper limit for the number of new words promised on the button for another round.
constexpr int kRoundWords = 10;

// A text with no value in this language becomes an empty string, which callers test for or pass on
// as it is.
QString textOf(const Localized& value, AppLang lang) {
    return value.of(lang).value_or(QString());
}

// The pointing sign's name and the sound; a rule without such a name (a
// letter that is no pointed vowel) shows its sound alone.
QString soundLine(const VowelRule& rule, AppLang lang) {
    const QString nikud = textOf(rule.nikud, lang);
    return nikud.isEmpty() ? rule.sound : nikud + u" · "_qs + rule.sound;
}

// Elements of a vector<bool> are proxies, so the plain bool loop variable makes each one a real
// bool before it is wrapped in a QVariant.
QVariantList boolList(const std::vector<bool>& values) {
    QVariantList list;
    for (const bool value : values) {
        list.append(value);
    }
    return list;
}

}  // namespace

// The argument is moved into round_, so the body must read round_ and not round. round_ also has
// to be set before stagePractice() is asked, since that looks at round_.text. The router is
// borrowed, not owned, and is kept for the slots.
DecodeSummary::DecodeSummary(Round round, const DecodingContent& content,
                             const ReadingProgress& progress, const S& strings, Router* router,
                             QObject* parent)
    : QObject(parent), round_(std::move(round)), router_(router) {
    const AppLang lang = strings.lang();
    const int questions = static_cast<int>(round_.questions.size());
    title_ = strings.resultTitle(round_.stars);
    recordText_ = u"★ "_qs + strings.newRecord();
    firstTryLabel_ = strings.readingFirstTry(round_.firstTryRight, questions);
    unlockedText_ = round_.openedStage > 0 ? strings.stageUnlocked(round_.openedStage) : QString();

    // Six marks whatever the mode: a review shows no stage panel.
    const std::vector<bool> recent =
        stagePractice() ? recentSix(progress, round_.stage) : std::vector<bool>();
    // 1 is right, 0 is wrong and -1 is a place not yet filled: the answers right, wrong give 1, 0,
    // -1, -1, -1, -1.
    for (int i = 0; i < kRecentShown; ++i) {
        recentMarks_.append(i < static_cast<int>(recent.size())
                                ? (recent[static_cast<std::size_t>(i)] ? 1 : 0)
                                : -1);
    }
    // In a text review this block is skipped, so the stage fields keep their defaults and
    // nextStage_ stays 0.
    if (stagePractice()) {
        const int total = static_cast<int>(stage(content, round_.stage).size());
        const int met = stageWordsMet(content, progress, round_.stage);
        metLine_ = strings.readingMet(met, total);
        // The cast avoids integer division, and a stage without words gives 0 instead of dividing
        // by zero. 6 words met of 8 give 0.75.
        metFraction_ = total > 0 ? static_cast<qreal>(met) / total : 0;
        // The namespace is spelled out here and for nextStage below because the member functions
        // of the same names would otherwise hide the free ones.
        showRecent_ = tirvanel::showRecent(content, progress, round_.stage);
        recentLine_ =
            strings.readingRecent(static_cast<int>(std::count(recent.begin(), recent.end(), true)));
        nextStage_ = tirvanel::nextStage(content, progress, round_.stage).value_or(0);
        // With 18 of 23 words met the label promises 5 new words, with 3 of 23 met it promises 10.
        // Once all are met it offers a review.
        againLabel_ = met < total ? strings.roundNewWords(std::min(kRoundWords, total - met))
                                  : strings.roundReview();
    }

    const RuleSplit rules = splitRules(resultsByRule(content, round_.questions, round_.results));
    for (const RuleResults& result : rules.practise) {
        const VowelRule& rule = *content.vowels.find(result.key);
        practise_.append(QVariantMap{
            {u"key"_qs, rule.key},
            {u"glyph"_qs, rule.glyph},
            {u"line"_qs, strings.inReadingOrder(soundLine(rule, lang))},
            {u"results"_qs, boolList(result.results)},
            {u"name"_qs, strings.inReadingOrder(textOf(rule.name, lang))},
            {u"missed"_qs, true},
        });
    }
    for (const RuleResults& result : rules.solid) {
        const VowelRule& rule = *content.vowels.find(result.key);
        solid_.append(QVariantMap{{u"key"_qs, rule.key}, {u"glyph"_qs, rule.glyph}});
    }
    practiseHeading_ = rules.practise.empty() ? QString() : strings.lettersToPractice();
    // The wording depends on the other list: with nothing to practise, all the letters went well.
    // With no solid rules the heading stays empty.
    if (!rules.solid.empty()) {
        solidHeading_ = rules.practise.empty() ? strings.allLettersGood() : strings.lettersGood();
    }

    const bool english = lang == AppLang::en;
    for (std::size_t q = 0; q < round_.questions.size(); ++q) {
        const DecodeWord& word = round_.questions[q].word;
        const QString gloss = textOf(word.gloss, lang);
        // The gloss is blanked when it only repeats the word. A question without a result counts
        // as not right, which agrees with missedCount().
        allWords_.append(QVariantMap{
            {u"word"_qs, word.word},
            {u"reading"_qs, english ? word.translit : word.pointed},
            {u"gloss"_qs, gloss == word.word ? QString() : gloss},
            {u"right"_qs, q < round_.results.size() && round_.results[q]},
        });
    }
    // Until the learner flips it, a round without misses lists all its words.
    showAll_ = missedCount() == 0;
    // No reference to the strings is kept, so both states of the list get their labels now, in the
    // language the round ended in.
    wordsRead_ = strings.wordsRead();
    wordsMissed_ = strings.wordsMissed();
    roundWords_ = strings.roundWords();
    hideWords_ = strings.hideWords();
    showAllWords_ = strings.showAllWords(questions);

    // A text comes first, then a next stage, then another round. primaryKey(), primaryIcon() and
    // primary() test in the same order and must change together with this, or the button would say
    // one thing and do another.
    if (round_.text) {
        primaryLabel_ = strings.toSicha();
        primarySecondLine_ = strings.textShortName(round_.text->id, round_.text->work);
    } else if (nextStage_ > 0) {
        primaryLabel_ = strings.toStage(nextStage_);
        primarySecondLine_ = strings.readingStageName(nextStage_);
    } else {
        primaryLabel_ = strings.anotherRound();
    }
}

DecodeSummary::~DecodeSummary() = default;

QString DecodeSummary::firstTryFigure() const {
    return QString::number(round_.firstTryRight) + u'/' + QString::number(round_.questions.size());
}

// Three stars or more give Large, two give Medium, and one or none gives Small.
int DecodeSummary::confettiSize() const {
    return round_.stars >= 3 ? Large : round_.stars == 2 ? Medium : Small;
}

// Counted from the questions and not from the false results, so a question without a result is a
// miss: 10 questions with 8 right give 2.
int DecodeSummary::missedCount() const {
    return static_cast<int>(round_.questions.size()) -
           static_cast<int>(std::count(round_.results.begin(), round_.results.end(), true));
}

// The misses are filtered from the full list on each call, so they keep the order of the round.
QVariantList DecodeSummary::words() const {
    if (showAll_) {
        return allWords_;
    }
    QVariantList missed;
    for (const QVariant& word : allWords_) {
        if (!word.toMap().value(u"right"_qs).toBool()) {
            missed.append(word);
        }
    }
    return missed;
}

QString DecodeSummary::wordsHeading() const {
    if (!showAll_ && missedCount() == 0) {
        return {};  // the list is empty: only the button to show it remains
    }
    if (missedCount() == 0) {
        return wordsRead_;
    }
    return showAll_ ? roundWords_ : wordsMissed_;
}

QString DecodeSummary::wordsToggle() const {
    return showAll_ ? hideWords_ : showAllWords_;
}

// The list, its heading and the button text all depend on showAll_, and this one signal makes
// bindings read them again.
void DecodeSummary::toggleWords() {
    showAll_ = !showAll_;
    emit changed();
}

QString DecodeSummary::primaryKey() const {
    if (round_.text) {
        return u"decode-to-sicha"_qs;
    }
    return nextStage_ > 0 ? u"decode-next-stage"_qs : u"decode-again"_qs;
}

QString DecodeSummary::primaryIcon() const {
    return round_.text || nextStage_ > 0 ? u"arrow"_qs : u"replay"_qs;
}

void DecodeSummary::primary() {
    if (round_.text) {
        // A text without passages has nowhere to open: the path instead.
        router_->go(round_.text->firstPassageId.isEmpty()
                        ? u"/"_qs
                        : u"/read/"_qs + round_.text->firstPassageId);
    } else if (nextStage_ > 0) {
        router_->go(u"/reading/stage/"_qs + QString::number(nextStage_));
    } else {
        // The summary cannot start a round itself; the receiver of the signal does.
        emit againRequested();
    }
}

void DecodeSummary::again() {
    emit againRequested();
}

void DecodeSummary::backToReading() {
    router_->go(u"/reading"_qs);
}

void DecodeSummary::toJourney() {
    router_->go(u"/"_qs);
}

void DecodeSummary::openVowels() {
    router_->push(u"/reading/vowels"_qs);
}

}  // namespace tirvanel

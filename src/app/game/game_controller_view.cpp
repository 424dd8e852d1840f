/*
 * Derives what the question screen binds to from the phase, the picked options and the score, and
 * changes none of them. Most getters ask for the current word question first, then for the
 * comprehension question, and fall back to an empty value, -1 or false when neither applies.
 * Nothing is cached here, so code that alters the state must emit changed() for the screen to read
 * the new values. options(), answerIndex() and chosen() share one index base, which is what lets
 * optionStates() compare them.
 */
#include "app/game/game_controller.h"

#include "app/app_context.h"
#include "app/state/strings_provider.h"
#include "core/gloss/passage_view.h"

#include <QVariantMap>
#include <stdexcept>

// What the screen shows of the controller's state: the question on screen,
// its tiles and the verdict bar.
namespace tirvanel {

namespace {

// The state of one tile once `chosen` was picked and `right` is the answer.
GameController::OptionState tileState(int tile, std::optional<int> chosen, int right) {
    // Before a pick every tile looks the same, so the answer is not given away.
    if (!chosen) {
        return GameController::Idle;
    }
    // With right = 2 and chosen = 0, tile 0 is Wrong, tile 2 Revealed and tiles 1 and 3 Dimmed;
    // with chosen = 2, tile 2 is Correct and the others Dimmed.
    if (tile == right) {
        return *chosen == right ? GameController::Correct : GameController::Revealed;
    }
    return tile == *chosen ? GameController::Wrong : GameController::Dimmed;
}

}  // namespace

QString GameController::title() const {
    // context_ starts out null, and the title stays empty until it is set.
    if (context_ == nullptr) {
        return {};
    }
    return strings().passage() + u' ' + QString::number(passageNumber_);
}

QString GameController::questionKey() const {
    if (phase_ == Words && currentQuestion() != nullptr) {
        // The key carries the index but not the round, so question 0 gives "q0" in any round.
        return u"q"_qs + QString::number(questionIndex_);
    }
    if (phase_ == Comprehension && comprehensionQuestion() != nullptr) {
        return u"comp"_qs;
    }
    // "none" also covers a words or comprehension phase that has no question to show.
    return phase_ == Results ? u"results"_qs : u"none"_qs;
}

bool GameController::hasComprehension() const {
    return comprehensionQuestion() != nullptr;
}

QString GameController::header() const {
    if (const ReadingQuestion* question = currentQuestion()) {
        // A question that asks about several positions at once gets the phrase wording.
        return question->positions.size() > 1 ? strings().whatMeansPhrase() : strings().whatMeans();
    }
    if (phase_ == Comprehension && hasComprehension()) {
        return strings().comprehension();
    }
    return {};
}

QString GameController::word() const {
    const ReadingQuestion* question = currentQuestion();
    return question != nullptr ? question->word : QString();
}

QString GameController::questionText() const {
    const ComprehensionQuestion* question = comprehensionQuestion();
    return phase_ == Comprehension && question != nullptr ? text(question->question) : QString();
}

bool GameController::draft() const {
    if (const ReadingQuestion* question = currentQuestion()) {
        return question->gloss.draft;
    }
    const ComprehensionQuestion* question = comprehensionQuestion();
    return phase_ == Comprehension && question != nullptr && question->draft;
}

QVariantList GameController::context() const {
    const ReadingQuestion* question = currentQuestion();
    QVariantList pieces;
    if (question == nullptr) {
        return pieces;
    }
    try {
        // view_ is used without a null check, so a question may be current only while view_ is
        // set.
        for (const ContextSegment& segment : view_->contextOf(question->positions)) {
            pieces.append(
                QVariantMap{{u"text"_qs, segment.text}, {u"asked"_qs, segment.highlighted}});
        }
    } catch (const std::invalid_argument&) {
        // A question always names words of its own view; without them the
        // card simply shows no sentence.
    }
    return pieces;
}

QString GameController::contextMarkup(const QColor& ink, const QColor& back) const {
    QString markup;
    for (const QVariant& piece : context()) {
        const QVariantMap map = piece.toMap();
        // Escaping comes before the span is added, so an ampersand or angle bracket in the
        // sentence shows as text instead of being read as markup.
        const QString text = map.value(u"text"_qs).toString().toHtmlEscaped();
        if (map.value(u"asked"_qs).toBool()) {
            // The three-argument arg() fills all places in one pass, so a "%1" within the sentence
            // is not taken for a placeholder, as it could be with chained calls. HexRgb leaves out
            // the colours' alpha.
            markup +=
                u"<span style=\"font-weight:800; color:%1; background-color:%2\">%3</span>"_qs.arg(
                    ink.name(QColor::HexRgb), back.name(QColor::HexRgb), text);
        } else {
            markup += text;
        }
    }
    return markup;
}

QStringList GameController::options() const {
    QStringList texts;
    if (const ReadingQuestion* question = currentQuestion()) {
        for (const Localized& option : question->options) {
            texts.append(text(option));
        }
    } else if (phase_ == Comprehension) {
        for (const Localized& option : compOptions_) {
            texts.append(text(option));
        }
    }
    return texts;
}

int GameController::answerIndex() const {
    if (const ReadingQuestion* question = currentQuestion()) {
        return question->answerIndex;
    }
    return phase_ == Comprehension ? rightComprehensionIndex() : -1;
}

int GameController::chosen() const {
    if (phase_ == Words) {
        return chosen_.value_or(-1);
    }
    // The results phase reports -1 even though compChoice_ may still hold a pick.
    return phase_ == Comprehension ? compChoice_.value_or(-1) : -1;
}

QList<int> GameController::optionStates() const {
    const int count = static_cast<int>(options().size());
    const int right = answerIndex();
    const std::optional<int> picked = phase_ == Words ? chosen_ : compChoice_;
    QList<int> states;
    states.reserve(count);
    for (int i = 0; i < count; ++i) {
        states.append(tileState(i, picked, right));
    }
    return states;
}

bool GameController::canAnswer() const {
    // A question takes one pick: once chosen() is 0 or more, answering is closed.
    return phase_ != Results && chosen() < 0 && !options().isEmpty();
}

bool GameController::feedbackShown() const {
    if (phase_ == Words) {
        return chosen_.has_value();
    }
    if (phase_ == Comprehension) {
        // With no word questions and no comprehension question there is nothing to pick, so the
        // bar shows at once and its button offers the way to the results.
        return compChoice_.has_value() || (questions_.empty() && !hasComprehension());
    }
    return false;
}

bool GameController::feedbackOk() const {
    if (phase_ == Words) {
        const ReadingQuestion* question = currentQuestion();
        // An empty chosen_ never equals a number, so this is false before a pick.
        return question != nullptr && chosen_ == question->answerIndex;
    }
    return score_.comprehension().value_or(true);
}

QString GameController::feedbackTitle() const {
    if (context_ == nullptr) {
        return {};
    }
    if (phase_ == Words) {
        if (!feedbackOk()) {
            return strings().theAnswer();
        }
        const QStringList praise = strings().praise();
        // value() gives an empty string when praise_ lies outside the list, where indexing would
        // not be checked.
        return praise.value(praise_);
    }
    return score_.comprehension().value_or(true) ? strings().correct() : strings().notQuite();
}

QString GameController::feedbackAnswer() const {
    const ReadingQuestion* question = currentQuestion();
    // The answer is spelled out only after a wrong pick; a right one already shows it on its tile.
    if (question == nullptr || !chosen_ || feedbackOk()) {
        return {};
    }
    // The index is not checked, so answerIndex must lie within the question's options.
    return text(question->options[static_cast<std::size_t>(question->answerIndex)]);
}

int GameController::feedbackPoints() const {
    return phase_ == Words && chosen_ && feedbackOk() ? lastDelta_ : 0;
}

QString GameController::feedbackRun() const {
    // A run is announced from a streak of 3 on.
    if (phase_ != Words || context_ == nullptr || score_.streak() <= 2) {
        return {};
    }
    return strings().combo(score_.streak());
}

QString GameController::feedbackButton() const {
    if (context_ == nullptr) {
        return {};
    }
    return phase_ == Words ? strings().check() : strings().toResults();
}

}  // namespace tirvanel

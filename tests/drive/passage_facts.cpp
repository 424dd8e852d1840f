/*
 * Works out, from the content bundle alone, the right answers to the questions a passage can give.
 * The constructor finds the passage, builds its view and turns each askable word into the strings
 * a question shows; answerTo and rightComprehension then match against those strings or hand them
 * out. An unknown passage id leaves the view empty, so valid() has to hold before firstWordKey()
 * or rightComprehension() is called, as both dereference it.
 */
#include "passage_facts.h"

#include "core/game/question_builder.h"

#include <map>

namespace tirvanel::test {
namespace {

// The interface runs in English here: an option shows `en`, else `he`.
QString shown(const Localized& value) {
    return value.of(AppLang::en).value_or(QString());
}

}  // namespace

// lexicon_ reads through bundle_, which works because the class declares bundle_ first; swapping
// the two members would dereference a null pointer.
PassageFacts::PassageFacts(std::shared_ptr<const ContentBundle> bundle, const QString& passageId)
    : bundle_(std::move(bundle)), lexicon_(bundle_->lexemes) {
    const TextDoc* doc = bundle_->textOfPassage(passageId);
    if (doc == nullptr) {
        return;
    }
    for (const Passage& passage : doc->passages) {
        if (passage.id == passageId) {
            view_.emplace(PassageView::build(*bundle_, *doc, passage, lexicon_));
        }
    }
    if (!view_) {
        return;
    }
    std::map<WordPosition, QString> words;
    for (const PassageWord& word : view_->allWords()) {
        words[word.position] = word.word;
    }
    for (const AskableWord& item : askable(*view_)) {
        QStringList surface;
        // A gloss over several words lists their positions, and the question shows them joined by
        // spaces; without a list the item's own position stands alone.
        for (const WordPosition& position :
             item.gloss.positions.value_or(std::vector<WordPosition>{item.position})) {
            surface.append(words[position]);
        }
        asked_.push_back(
            Asked{item.position.key(), surface.join(u' '), shown(item.gloss.gloss), item.key});
    }
}

std::optional<PassageFacts::Answer> PassageFacts::answerTo(const QString& word,
                                                           const QStringList& options) const {
    std::optional<Answer> found;
    for (const Asked& candidate : asked_) {
        if (candidate.word != word) {
            continue;
        }
        for (int i = 0; i < options.size(); ++i) {
            if (options[i] == candidate.meaning) {
                // The same word may be stored with several meanings. If two of them match
                // different options the answer is ambiguous and none is given.
                if (found && found->option != i) {
                    return std::nullopt;
                }
                found = Answer{i, &candidate};
            }
        }
    }
    return found;
}

QString PassageFacts::rightComprehension() const {
    const ComprehensionQuestion* question = view_->question();
    if (question == nullptr || question->answerIndex < 0 ||
        question->answerIndex >= static_cast<int>(question->options.size())) {
        return {};
    }
    return shown(question->options[static_cast<std::size_t>(question->answerIndex)]);
}

}  // namespace tirvanel::test

#pragma once

#include "core/content/content_bundle.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/passage_view.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace tirvanel::test {

// What the shipped content says about a passage: its askable words, how each
// is written in a question, and what it means, in the English interface.
class PassageFacts {
public:
    struct Asked {
        QString position;  // word position key of its (first) word
        QString word;      // as a question shows it
        QString meaning;   // as its right option shows it
        QString key;       // gloss key, as coverage stores it
    };

    PassageFacts(std::shared_ptr<const ContentBundle> bundle, const QString& passageId);

    bool valid() const { return view_.has_value(); }
    const std::vector<Asked>& askableWords() const { return asked_; }
    QString firstWordKey() const { return view_->allWords().front().position.key(); }

    // The askable word a question asks, told by its word and the option
    // texts: the one option that gives its meaning. None when no option, or
    // more than one, does.
    struct Answer {
        int option;
        const Asked* asked;
    };
    std::optional<Answer> answerTo(const QString& word, const QStringList& options) const;

    // The comprehension option that is right, by its shown text.
    QString rightComprehension() const;

private:
    std::shared_ptr<const ContentBundle> bundle_;
    Lexicon lexicon_;
    std::optional<PassageView> view_;
    std::vector<Asked> asked_;
};

}  // namespace tirvanel::test

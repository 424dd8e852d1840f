#pragma once

#include "core/content/content_bundle.h"
#include "core/gloss/lexicon.h"
#include "core/gloss/passage_view.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tirvanel {

// A passage's view, or why it cannot be shown (an unknown id, or content
// that reads but fails when the view is built).
struct PassageViewResult {
    std::optional<PassageView> view;
    QString error;
};

// The glossing nodes over the bundle: the lexicon, the text of a passage,
// the view of each passage (built once, then kept) and the gloss pool. The
// bundle never changes during a run, so nothing here is ever rebuilt.
class PassageViews {
public:
    explicit PassageViews(std::shared_ptr<const ContentBundle> bundle);

    const Lexicon& lexicon();
    const TextDoc* textOfPassage(const QString& passageId) const;
    const PassageViewResult& view(const QString& passageId);
    const std::vector<Localized>& glossPool();

private:
    std::shared_ptr<const ContentBundle> bundle_;
    std::optional<Lexicon> lexicon_;
    std::optional<std::vector<Localized>> glossPool_;
    QHash<QString, std::shared_ptr<const PassageViewResult>> views_;
};

}  // namespace tirvanel

/*
 * A read-only list model over text pointers gathered once from the bundle. Nothing changes after
 * construction, so no change signals are sent and `count` can be constant.
 */
#include "app/state/texts_provider.h"

#include "app/app_context.h"
#include "core/content/content_error.h"
#include "core/content/text_listing.h"

#include <QStringList>
#include <utility>

namespace tirvanel {

// `bundle_` is declared before `texts_` and so is initialized first; the list must be built from
// the member, as the parameter is empty once moved from.
TextsProvider::TextsProvider(std::shared_ptr<const ContentBundle> bundle, QObject* parent)
    : QAbstractListModel(parent), bundle_(std::move(bundle)), texts_(listedTexts(*bundle_)) {}

TextsProvider* TextsProvider::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->texts();
}

int TextsProvider::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant TextsProvider::data(const QModelIndex& index, int role) const {
    // Also checks that the row is in range, which the unchecked subscript below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const TextDoc& text = *texts_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case IdRole:
            return text.id;
        case SlugRole:
            try {
                return text.slug();
            } catch (const ContentError&) {
                return QString();  // an id too short for a slug has none to show
            }
        case KindRole:
            return text.kind;
        case WorkRole:
            return text.work;
        // The ids keep the text's passage order, the form `ProgressNotifier::isOpen` takes
        // together with an index.
        case PassagesRole: {
            QStringList ids;
            ids.reserve(static_cast<qsizetype>(text.passages.size()));
            for (const Passage& passage : text.passages) {
                ids.append(passage.id);
            }
            return ids;
        }
        default:
            return {};
    }
}

QHash<int, QByteArray> TextsProvider::roleNames() const {
    return {{IdRole, "textId"},
            {SlugRole, "slug"},
            {KindRole, "kind"},
            {WorkRole, "work"},
            {PassagesRole, "passages"}};
}

}  // namespace tirvanel

/*
 * Exposes the laid-out passage to QML as two levels of list models: the outer one has a row per
 * block, and each run block carries an inner model with a row per chunk. A reset rebuilds both
 * levels, while marks, language and open sentences are kept as state and announced only through
 * dataChanged on the rows they touch. Marks flow from the outer model into every run, and they
 * survive a reset because new runs receive the stored ones. Blocks and run pointers are parallel
 * vectors, so the same row indexes both.
 */
#include "app/study/passage_layout_model.h"

namespace tirvanel {

namespace {

// A right-to-left mark first, so that a chunk lays out right to left even
// when it holds no Hebrew letter (digits, punctuation).
const QChar kRightToLeftMark(0x200F);

}  // namespace

// A sentence at paragraph "p3" starting at word 12 becomes "p3-12". The end is not part of the
// key, so sentences starting at the same word share one and open together.
QString sentenceKey(const Sentence& sentence) {
    return sentence.at + u'-' + QString::number(sentence.from);
}

// Members initialise in declaration order, so chunks_ is already filled when marks_ takes its size
// from it. Both vectors must keep the same length, since a row indexes both.
PassageRunModel::PassageRunModel(std::vector<LaidChunk> chunks, QObject* parent)
    : QAbstractListModel(parent), chunks_(std::move(chunks)), marks_(chunks_.size()) {}

// A valid parent means a row's children, and a flat list has none.
int PassageRunModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(chunks_.size());
}

QVariant PassageRunModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const LaidChunk& chunk = chunks_[row];
    const ChunkMarks& marks = marks_[row];
    switch (role) {
        case TextRole:
            return QString(kRightToLeftMark + chunk.lead + chunk.core + chunk.trail);
        case LeadRole:
            return chunk.lead;
        case CoreRole:
            return chunk.core;
        case TrailRole:
            return chunk.trail;
        case KeyRole:
            return chunk.position ? chunk.position->key() : QString();
        case GlossedRole:
            return chunk.glossed;
        case DraftRole:
            return chunk.draft;
        case HighlightedRole:
            return marks.highlighted;
        case ShadedRole:
            return marks.shaded;
        case SpaceShadedRole:
            return marks.spaceShaded;
        case SelectedRole:
            return marks.selected;
        default:
            return {};
    }
}

QHash<int, QByteArray> PassageRunModel::roleNames() const {
    return {{TextRole, "text"},        {LeadRole, "lead"},
            {CoreRole, "core"},        {TrailRole, "trail"},
            {KeyRole, "key"},          {GlossedRole, "glossed"},
            {DraftRole, "draft"},      {HighlightedRole, "highlighted"},
            {ShadedRole, "shaded"},    {SpaceShadedRole, "spaceShaded"},
            {SelectedRole, "selected"}};
}

// Recomputes every chunk's marks but stores and announces just the differences. The predecessor is
// updated before the early continue, because an unchanged chunk still decides whether the space
// after it is shaded.
void PassageRunModel::setMarks(const PassageMarks& marks) {
    const LaidChunk* previous = nullptr;
    for (std::size_t row = 0; row < chunks_.size(); ++row) {
        const ChunkMarks next = marksOf(marks, chunks_[row], previous);
        previous = &chunks_[row];
        if (next == marks_[row]) {
            continue;
        }
        // Stored before the signal, since views read data() again while handling it.
        marks_[row] = next;
        const QModelIndex at = index(static_cast<int>(row));
        emit dataChanged(at, at, {HighlightedRole, ShadedRole, SpaceShadedRole, SelectedRole});
    }
}

PassageLayoutModel::PassageLayoutModel(QObject* parent) : QAbstractListModel(parent) {}

int PassageLayoutModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant PassageLayoutModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const LaidBlock& block = blocks_[row];
    const Sentence* sentence = block.sentence;
    switch (role) {
        case KindRole:
            switch (block.kind) {
                case LaidBlock::Kind::header:
                    return u"header"_qs;
                case LaidBlock::Kind::run:
                    return u"run"_qs;
                case LaidBlock::Kind::sentence:
                    return u"sentence"_qs;
            }
            return {};
        case LabelRole:
            return block.label;
        case NameRole:
            return block.name;
        case WordsRole:
            // Null for headers and sentence blocks, whose entry in runs_ is null. The cast stores
            // the run under the general QObject pointer type, which QML can use directly.
            return QVariant::fromValue(static_cast<QObject*>(runs_[row]));
        case ParagraphEndRole:
            return block.paragraphEnd;
        case SentenceKeyRole:
            return sentence != nullptr ? sentenceKey(*sentence) : QString();
        case TranslationRole:
            // Follows lang_, so a language change must announce this role.
            return sentence != nullptr ? sentence->gloss.of(lang_).value_or(QString()) : QString();
        case DraftRole:
            return sentence != nullptr && sentence->draftIn(lang_);
        case OpenRole:
            return sentence != nullptr && open_.contains(sentenceKey(*sentence));
        default:
            return {};
    }
}

QHash<int, QByteArray> PassageLayoutModel::roleNames() const {
    return {{KindRole, "kind"},
            {LabelRole, "label"},
            {NameRole, "name"},
            {WordsRole, "words"},
            {ParagraphEndRole, "paragraphEnd"},
            {SentenceKeyRole, "sentenceKey"},
            {TranslationRole, "translation"},
            {DraftRole, "draft"},
            {OpenRole, "open"}};
}

PassageRunModel* PassageLayoutModel::runAt(int row) const {
    return row >= 0 && row < count() ? runs_[static_cast<std::size_t>(row)] : nullptr;
}

// Replaces all blocks and run models between the begin and end of a model reset, so views never
// see the two vectors out of step. The view must stay alive until the next reset, because the
// sentence blocks still point into its text.
void PassageLayoutModel::reset(const PassageView* view) {
    const int before = count();
    beginResetModel();
    for (PassageRunModel* run : runs_) {
        if (run != nullptr) {
            // Deferred, because delegates may still be bound to the old run until the views have
            // handled the reset.
            run->deleteLater();
        }
    }
    runs_.clear();
    blocks_ = view != nullptr ? layOutPassage(*view) : std::vector<LaidBlock>{};
    for (LaidBlock& block : blocks_) {
        PassageRunModel* run = nullptr;
        if (block.kind == LaidBlock::Kind::run) {
            // The run model holds the chunks; the block keeps its own copy
            // only for the layout's readers.
            run = new PassageRunModel(block.chunks, this);
            // New runs start with blank marks, so the stored ones are applied here; setMarks on
            // the layout would return early if asked for equal marks again.
            run->setMarks(marks_);
        }
        runs_.push_back(run);
    }
    endResetModel();
    // Changed content at an equal count is covered by the model reset; this signal serves only the
    // count property.
    if (count() != before) {
        emit countChanged();
    }
}

// The stored copy serves both as the check for no change and as the starting marks for runs made
// by a later reset.
void PassageLayoutModel::setMarks(const PassageMarks& marks) {
    if (marks == marks_) {
        return;
    }
    marks_ = marks;
    for (PassageRunModel* run : runs_) {
        if (run != nullptr) {
            run->setMarks(marks_);
        }
    }
}

// Only sentence blocks hold text that depends on the language here, so headers and runs are not
// announced.
void PassageLayoutModel::setLanguage(AppLang lang) {
    if (lang == lang_) {
        return;
    }
    lang_ = lang;
    announceSentences(TranslationRole);
}

void PassageLayoutModel::setOpenSentences(const QSet<QString>& keys) {
    if (keys == open_) {
        return;
    }
    open_ = keys;
    announceSentences(OpenRole);
}

// Announces one role on the sentence blocks alone. A new translation also brings DraftRole along,
// because the draft state is asked per language as well.
void PassageLayoutModel::announceSentences(Role role) {
    for (std::size_t row = 0; row < blocks_.size(); ++row) {
        if (blocks_[row].sentence != nullptr) {
            const QModelIndex at = index(static_cast<int>(row));
            emit dataChanged(at, at,
                             role == TranslationRole ? QList<int>{TranslationRole, DraftRole}
                                                     : QList<int>{role});
        }
    }
}

}  // namespace tirvanel

/*
 * Turns the catalogue and the learner's stars into the rows of the sicha picker and serves them to
 * QML. sichaPickerEntries() builds plain values with counts, flags and finished label texts,
 * sichaPickerSummary() adds up their counts, and the model only stores the result. The entries are
 * a snapshot: a change of stars, language or home text shows only after they are built again and
 * passed to setEntries().
 */
#include "app/home/sicha_picker_model.h"

#include <algorithm>

namespace tirvanel {

// The cast comes before the division, so 3 of 4 passages give 0.75 where integer division would
// give 0. A text without passages returns early and avoids dividing by zero.
double SichaPickerEntry::fraction() const {
    if (passageCount <= 0) {
        return 0.0;
    }
    return std::clamp(static_cast<double>(doneCount) / passageCount, 0.0, 1.0);
}

std::vector<SichaPickerEntry> sichaPickerEntries(const Catalogue& catalogue, const StarsOf& starsOf,
                                                 const std::function<bool(const QString&)>& isNew,
                                                 const QString& homeTextId, const S& s) {
    std::vector<SichaPickerEntry> entries;
    entries.reserve(catalogue.size());
    for (const TextDoc* text : catalogue) {
        SichaPickerEntry entry;
        entry.textId = text->id;
        entry.work = text->work;
        entry.kind = text->kind;
        entry.kindLabel = s.textKind(text->kind);
        // The entry is not in the list yet, so the size is the number of texts before it, and
        // adding 1 makes the first text number 1.
        entry.ordinal = s.stationNumber(static_cast<int>(entries.size()) + 1);
        entry.passageCount = static_cast<int>(text->passages.size());
        // One star is enough for a passage to count as done: stars of 0, 1 and 3 give 2.
        entry.doneCount = static_cast<int>(
            std::count_if(text->passages.begin(), text->passages.end(),
                          [&](const Passage& passage) { return starsOf(passage.id) >= 1; }));
        entry.isNew = isNew(text->id);
        entry.isCurrent = text->id == homeTextId;
        // The order of these tests is the tag's priority. A new text that is also the home text is
        // tagged "new", while isCurrent stays true for views that need it. A text matching none
        // keeps both tag fields empty.
        if (entry.isNew) {
            entry.tag = s.newBadge();
            entry.tagKind = u"new"_qs;
        } else if (entry.isCurrent) {
            entry.tag = s.hereNow();
            entry.tagKind = u"here"_qs;
        } else if (entry.complete()) {
            entry.tag = s.sichaComplete();
            entry.tagKind = u"complete"_qs;
        }
        entry.progressLine = s.pickerPassages(entry.doneCount, entry.passageCount);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Counts passages over all texts, not finished texts: entries of 2 of 5 and 5 of 5 pass 2 texts, 7
// done and 10 in total. An empty list passes zeros.
QString sichaPickerSummary(const std::vector<SichaPickerEntry>& entries, const S& s) {
    int done = 0;
    int total = 0;
    for (const SichaPickerEntry& entry : entries) {
        done += entry.doneCount;
        total += entry.passageCount;
    }
    return s.pickerSummary(static_cast<int>(entries.size()), done, total);
}

int SichaPickerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant SichaPickerModel::data(const QModelIndex& index, int role) const {
    // After this check the index belongs to this model and its row lies within entries_, so the
    // access below needs no test of its own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const SichaPickerEntry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case TextIdRole:
            return entry.textId;
        case WorkRole:
            return entry.work;
        case KindRole:
            return entry.kind;
        case KindLabelRole:
            return entry.kindLabel;
        case OrdinalRole:
            return entry.ordinal;
        case DoneCountRole:
            return entry.doneCount;
        case PassageCountRole:
            return entry.passageCount;
        case IsNewRole:
            return entry.isNew;
        case IsCurrentRole:
            return entry.isCurrent;
        case CompleteRole:
            // Derived from the two counts at each request, as is the fraction, so neither can
            // drift from them.
            return entry.complete();
        case FractionRole:
            return entry.fraction();
        case TagRole:
            return entry.tag;
        case TagKindRole:
            return entry.tagKind;
        case ProgressLineRole:
            return entry.progressLine;
        default:
            return {};
    }
}

QHash<int, QByteArray> SichaPickerModel::roleNames() const {
    return {{TextIdRole, "textId"},
            {WorkRole, "work"},
            {KindRole, "kind"},
            {KindLabelRole, "kindLabel"},
            {OrdinalRole, "ordinal"},
            {DoneCountRole, "doneCount"},
            {PassageCountRole, "passageCount"},
            {IsNewRole, "isNew"},
            {IsCurrentRole, "isCurrent"},
            {CompleteRole, "complete"},
            {FractionRole, "fraction"},
            {TagRole, "tag"},
            {TagKindRole, "tagKind"},
            {ProgressLineRole, "progressLine"}};
}

void SichaPickerModel::setEntries(std::vector<SichaPickerEntry> entries) {
    // The comparison covers every field, so a rebuild that changed nothing on display does not
    // reset the view. A single differing field, such as one progress line, resets the whole list.
    if (entries == entries_) {
        return;
    }
    // Compared before the move, while entries_ still holds the old rows.
    const bool countChanges = entries.size() != entries_.size();
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
    if (countChanges) {
        // Sent after the reset has ended, so a handler that reads count gets the new number.
        emit countChanged();
    }
}

}  // namespace tirvanel

#pragma once

#include "core/catalogue/home_text_choice.h"
#include "core/strings/strings.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>
#include <functional>
#include <vector>

namespace tirvanel {

// One catalogue text as the sicha picker lists it.
struct SichaPickerEntry {
    QString textId;
    QString work;
    QString kind;
    QString kindLabel;
    QString ordinal;    // its place in the catalogue, as S.stationNumber writes it
    int doneCount = 0;  // passages with at least one star
    int passageCount = 0;
    bool isNew = false;
    bool isCurrent = false;  // the home text
    QString tag;             // at most one tag: new, else here, else complete
    QString tagKind;         // "new", "here", "complete" or ""
    QString progressLine;

    bool complete() const { return passageCount > 0 && doneCount >= passageCount; }
    // Of the passages done, 0..1; 0 for a text without passages.
    double fraction() const;

    bool operator==(const SichaPickerEntry&) const = default;
};

// One entry per catalogue text, in catalogue order.
std::vector<SichaPickerEntry> sichaPickerEntries(const Catalogue& catalogue, const StarsOf& starsOf,
                                                 const std::function<bool(const QString&)>& isNew,
                                                 const QString& homeTextId, const S& s);

// "{n} sichos · {done} of {total} passages" over the entries.
QString sichaPickerSummary(const std::vector<SichaPickerEntry>& entries, const S& s);

class SichaPickerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by HomeController")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role {
        TextIdRole = Qt::UserRole + 1,
        WorkRole,
        KindRole,
        KindLabelRole,
        OrdinalRole,
        DoneCountRole,
        PassageCountRole,
        IsNewRole,
        IsCurrentRole,
        CompleteRole,
        FractionRole,
        TagRole,
        TagKindRole,
        ProgressLineRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(entries_.size()); }
    const std::vector<SichaPickerEntry>& entries() const { return entries_; }
    void setEntries(std::vector<SichaPickerEntry> entries);

signals:
    void countChanged();

private:
    std::vector<SichaPickerEntry> entries_;
};

}  // namespace tirvanel

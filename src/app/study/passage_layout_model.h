#pragma once

#include "app/study/passage_layout.h"
#include "core/strings/app_lang.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>
#include <vector>

namespace tirvanel {

// The chunks of one run of the passage text, with their marks. Only the rows
// whose marks change are announced, so a tap redraws a few words.
class PassageRunModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the passage layout")

public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        LeadRole,
        CoreRole,
        TrailRole,
        KeyRole,
        GlossedRole,
        DraftRole,
        HighlightedRole,
        ShadedRole,
        SpaceShadedRole,
        SelectedRole,
    };

    PassageRunModel(std::vector<LaidChunk> chunks, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<LaidChunk>& chunks() const { return chunks_; }
    const ChunkMarks& marksAt(int row) const { return marks_[static_cast<std::size_t>(row)]; }
    void setMarks(const PassageMarks& marks);

private:
    std::vector<LaidChunk> chunks_;
    std::vector<ChunkMarks> marks_;
};

// The blocks of the passage text (section headers, runs and sentence
// blocks) as a list model; a run's chunks are its `words` model.
class PassageLayoutModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the study controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        LabelRole,
        NameRole,
        WordsRole,
        ParagraphEndRole,
        SentenceKeyRole,
        TranslationRole,
        DraftRole,
        OpenRole,
    };

    explicit PassageLayoutModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(blocks_.size()); }
    const std::vector<LaidBlock>& blocks() const { return blocks_; }
    // The run model of block `row`; null for a header or a sentence block.
    PassageRunModel* runAt(int row) const;

    // Lays the view out anew (none: nothing to show).
    void reset(const PassageView* view);
    void setMarks(const PassageMarks& marks);
    void setLanguage(AppLang lang);
    // The keys ("<at>-<from>") of the open sentences.
    void setOpenSentences(const QSet<QString>& keys);

signals:
    void countChanged();

private:
    void announceSentences(Role role);

    std::vector<LaidBlock> blocks_;
    std::vector<PassageRunModel*> runs_;  // per block, null for non-runs; owned as children
    PassageMarks marks_;
    AppLang lang_ = AppLang::he;
    QSet<QString> open_;
};

// "<at>-<from>": how a sentence is named on screen.
QString sentenceKey(const Sentence& sentence);

}  // namespace tirvanel

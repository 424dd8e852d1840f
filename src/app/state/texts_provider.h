#pragma once

#include "core/content/content_bundle.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <memory>
#include <vector>

namespace tirvanel {

// The listed texts, in listing order: what the home screen, the text picker
// and the results walk through. The bundle never changes during a run, so
// neither does this list.
class TextsProvider : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(Texts)
    QML_SINGLETON
    Q_PROPERTY(int count READ count CONSTANT FINAL)

public:
    enum Role { IdRole = Qt::UserRole + 1, SlugRole, KindRole, WorkRole, PassagesRole };

    explicit TextsProvider(std::shared_ptr<const ContentBundle> bundle, QObject* parent = nullptr);

    static TextsProvider* create(QQmlEngine* engine, QJSEngine*);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(texts_.size()); }
    const std::vector<const TextDoc*>& texts() const { return texts_; }

private:
    std::shared_ptr<const ContentBundle> bundle_;
    std::vector<const TextDoc*> texts_;
};

}  // namespace tirvanel

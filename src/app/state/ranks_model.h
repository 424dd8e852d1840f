#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

namespace tirvanel {

// The rank ladder as the learner sees it: every rank from the highest down
// to the lowest, each marked as passed, held or still ahead for a point total.
class RanksModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int points READ points WRITE setPoints NOTIFY pointsChanged FINAL)
    Q_PROPERTY(QString currentId READ currentId NOTIFY currentChanged FINAL)

public:
    enum Standing { Below, Current, Above };
    Q_ENUM(Standing)

    enum Role { RankIdRole = Qt::UserRole + 1, MinPointsRole, StandingRole };

    explicit RanksModel(QObject* parent = nullptr);

    int points() const { return points_; }
    void setPoints(int points);
    QString currentId() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void pointsChanged();
    void currentChanged();

private:
    int points_ = 0;
    int current_ = 0;  // index of the held rank, lowest first
};

}  // namespace tirvanel

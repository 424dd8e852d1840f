#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QStringView>

namespace tirvanel {

// The three colours of a rank's emblem, light to dark.
struct EmblemColors {
    QColor light;
    QColor middle;
    QColor dark;
};

// The emblem colours of a rank; any id past the first seven is the diamond.
EmblemColors emblemColors(QStringView rankId);
// Whether the rank's emblem is a cut gem rather than a round medal.
bool emblemIsGem(QStringView rankId);

// The emblem of a rank on the square `box`: a medal for the metals, a cut
// gem for the stones, each with its shadow spilling below the square.
void paintRankEmblem(QPainter& painter, const QRectF& box, QStringView rankId);

// The painted part of the rank emblem: its implicit size holds an emblem of
// `emblemSize` with its shadow, which it paints at its centre.
class RankEmblemPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString rankId READ rankId WRITE setRankId NOTIFY rankIdChanged FINAL)
    Q_PROPERTY(qreal emblemSize READ emblemSize WRITE setEmblemSize NOTIFY emblemSizeChanged FINAL)

public:
    // Room around the emblem for its shadow, as a share of its size per side.
    static constexpr qreal kShadowRoom = 0.3;

    explicit RankEmblemPainter(QQuickItem* parent = nullptr);

    QString rankId() const { return rankId_; }
    void setRankId(const QString& rankId);
    qreal emblemSize() const { return emblemSize_; }
    void setEmblemSize(qreal size);

    void paint(QPainter* painter) override;

signals:
    void rankIdChanged();
    void emblemSizeChanged();

private:
    void updateImplicitSize();

    QString rankId_ = QStringLiteral("copper");
    qreal emblemSize_ = 36;
};

}  // namespace tirvanel

#pragma once

#include <QFont>
#include <QQuickItem>
#include <QString>

namespace tirvanel {

class Theme;

// One chunk of the passage text: the marks under its text (the underline of
// a glossed word's core, solid or dashed for a draft; the highlight of the
// selected word or phrase; the shade of an open sentence, and of the space
// before it; the keyboard focus ring), and, for a glossed word, the tap,
// the pointing cursor and Enter/Space. The text itself is a child Text in
// the reading style, centred; this item measures the chunk with that same
// font, so the marks sit under the core whatever lead and trail surround it.
class PassageWord : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lead READ lead WRITE setLead NOTIFY textChanged FINAL)
    Q_PROPERTY(QString core READ core WRITE setCore NOTIFY textChanged FINAL)
    Q_PROPERTY(QString trail READ trail WRITE setTrail NOTIFY textChanged FINAL)
    Q_PROPERTY(bool glossed READ glossed WRITE setGlossed NOTIFY glossedChanged FINAL)
    Q_PROPERTY(bool draft READ draft WRITE setDraft NOTIFY marksChanged FINAL)
    Q_PROPERTY(bool highlighted READ highlighted WRITE setHighlighted NOTIFY marksChanged FINAL)
    Q_PROPERTY(bool shaded READ shaded WRITE setShaded NOTIFY marksChanged FINAL)
    Q_PROPERTY(bool spaceShaded READ spaceShaded WRITE setSpaceShaded NOTIFY marksChanged FINAL)

public:
    explicit PassageWord(QQuickItem* parent = nullptr);

    QString lead() const { return lead_; }
    void setLead(const QString& text);
    QString core() const { return core_; }
    void setCore(const QString& text);
    QString trail() const { return trail_; }
    void setTrail(const QString& text);
    bool glossed() const { return glossed_; }
    void setGlossed(bool on);
    bool draft() const { return draft_; }
    void setDraft(bool on);
    bool highlighted() const { return highlighted_; }
    void setHighlighted(bool on);
    bool shaded() const { return shaded_; }
    void setShaded(bool on);
    bool spaceShaded() const { return spaceShaded_; }
    void setSpaceShaded(bool on);

    // The box of the core, in this item's coordinates.
    Q_INVOKABLE QRectF coreBox() const;

signals:
    void textChanged();
    void glossedChanged();
    void marksChanged();
    // A glossed word was tapped, clicked or activated from the keyboard.
    void tapped();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void measure();
    void setMark(bool& flag, bool on);
    // The space before the chunk, at its start (right) side; none at the
    // start of a line.
    QRectF spaceBox() const;

    Theme* theme_ = nullptr;
    QString lead_;
    QString core_;
    QString trail_;
    bool glossed_ = false;
    bool draft_ = false;
    bool highlighted_ = false;
    bool shaded_ = false;
    bool spaceShaded_ = false;
    bool pressed_ = false;
    // Measured with the reading font.
    qreal coreLeft_ = 0;
    qreal coreWidth_ = 0;
    qreal spaceWidth_ = 0;
    qreal ascent_ = 0;
    qreal descent_ = 0;
    qreal textHeight_ = 0;
};

}  // namespace tirvanel

/*
 * Measures a chunk of text in the reading font and draws the marks around it as plain scene graph
 * rectangles. Text and font changes go through measure, which stores the widths and heights that
 * coreBox, spaceBox and updatePaintNode read later; the state setters only ask for a repaint.
 * Nothing is measured until the component is complete. Mouse and key handlers turn input on a
 * glossed chunk into the tapped signal.
 */
#include "passage_word.h"

#include "app/app_context.h"
#include "app/theme/theme.h"

#include <QFontMetricsF>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <optional>

namespace tirvanel {

namespace {

constexpr qreal kUnderline = 1.6;
constexpr qreal kDash = 4;
constexpr qreal kDashGap = 3;
constexpr qreal kFocusRing = 2;

QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

}  // namespace

PassageWord::PassageWord(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void PassageWord::componentComplete() {
    QQuickItem::componentComplete();
    if (QQmlEngine* engine = qmlEngine(this)) {
        theme_ = AppContext::of(engine)->theme();
        connect(theme_, &Theme::paletteChanged, this, &QQuickItem::update);
        connect(theme_, &Theme::fontsChanged, this, &PassageWord::measure);
    }
    // The first real measurement: the setters that ran while QML assigned the initial properties
    // returned early from measure.
    measure();
}

void PassageWord::setLead(const QString& text) {
    if (text != lead_) {
        lead_ = text;
        measure();
        emit textChanged();
    }
}

void PassageWord::setCore(const QString& text) {
    if (text != core_) {
        core_ = text;
        measure();
        emit textChanged();
    }
}

void PassageWord::setTrail(const QString& text) {
    if (text != trail_) {
        trail_ = text;
        measure();
        emit textChanged();
    }
}

void PassageWord::setGlossed(bool on) {
    if (on == glossed_) {
        return;
    }
    glossed_ = on;
    // With no accepted button, a chunk that is not glossed lets presses through to the items
    // beneath it.
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
    setActiveFocusOnTab(on);
#if QT_CONFIG(cursor)
    if (on) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
#endif
    update();
    emit glossedChanged();
}

// Takes the member by reference so that the four mark setters share one compare, repaint and
// notify. Marks do not alter the text's size, so nothing is measured again.
void PassageWord::setMark(bool& flag, bool on) {
    if (flag != on) {
        flag = on;
        update();
        emit marksChanged();
    }
}

void PassageWord::setDraft(bool on) {
    setMark(draft_, on);
}

void PassageWord::setHighlighted(bool on) {
    setMark(highlighted_, on);
}

void PassageWord::setShaded(bool on) {
    setMark(shaded_, on);
}

void PassageWord::setSpaceShaded(bool on) {
    setMark(spaceShaded_, on);
}

void PassageWord::measure() {
    if (!isComponentComplete()) {
        return;
    }
    // Every word of a passage measures with the one reading font: its
    // metrics are made once, not once per word. Never destroyed, so that
    // nothing of the font outlives the application at exit.
    struct Measure {
        QFont font;
        std::optional<QFontMetricsF> metrics;
    };
    static auto* cache = new Measure;
    const QFont font = theme_ != nullptr ? theme_->reading() : QFont();
    if (!cache->metrics || font != cache->font) {
        cache->font = font;
        cache->metrics.emplace(font);
    }
    const QFontMetricsF& metrics = *cache->metrics;
    // Right to left: the lead is at the right end, the trail at the left.
    const qreal lead = metrics.horizontalAdvance(lead_);
    const qreal trail = metrics.horizontalAdvance(trail_);
    coreWidth_ = metrics.horizontalAdvance(core_);
    // The trail is leftmost, so its advance is the core's left edge: with trail 5, core 30 and
    // lead 4, the core spans 5 to 35 of a chunk 39 wide.
    coreLeft_ = trail;
    spaceWidth_ = metrics.horizontalAdvance(u' ');
    ascent_ = metrics.ascent();
    descent_ = metrics.descent();
    textHeight_ = metrics.height();
    // The reading line height is a multiple of the font size, as in running text.
    const qreal line = std::max(textHeight_, font.pixelSize() * Theme::readingLineHeight());
    setImplicitSize(lead + coreWidth_ + trail, line);
    update();
}

QRectF PassageWord::coreBox() const {
    // The text is centred, so spare width is split between both sides: an implicit width of 39 in
    // an item 49 wide moves the core right by 5.
    const qreal left = coreLeft_ + (width() - implicitWidth()) / 2;
    const qreal top = (height() - textHeight_) / 2;
    return {left, top, coreWidth_, textHeight_};
}

QRectF PassageWord::spaceBox() const {
    const QQuickItem* line = parentItem();
    if (line == nullptr || x() + width() + spaceWidth_ > line->width() + 0.5) {
        return {};
    }
    const QRectF core = coreBox();
    // Starts at width(), outside this item's own bounds, and shows because the item does not clip.
    return {width(), core.top(), spaceWidth_, core.height()};
}

void PassageWord::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    update();
}

void PassageWord::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemActiveFocusHasChanged) {
        update();
    }
}

QSGNode* PassageWord::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The number of rectangles changes with the marks, so the tree is rebuilt each time. Deleting
    // the old root also deletes its child nodes.
    delete old;
    if (theme_ == nullptr || window() == nullptr) {
        return nullptr;
    }
    auto* root = new QSGNode;
    const auto add = [&](const QRectF& box, const QColor& color) {
        if (box.isEmpty()) {
            return;
        }
        QSGRectangleNode* node = window()->createRectangleNode();
        node->setRect(box);
        node->setColor(color);
        root->appendChildNode(node);
    };
    const QRectF core = coreBox();
    const QColor light = theme_->goldLight();
    // One fill at most lies behind the core, so the translucent colours do not add up: the
    // highlight wins over the shade.
    if (glossed_ && highlighted_) {
        add(core, withAlpha(light, 0.40));
    } else if (shaded_) {
        add(core, withAlpha(light, 0.16));
    }
    if (spaceShaded_) {
        add(spaceBox(), withAlpha(light, 0.16));
    }
    if (glossed_) {
        // Measured down from the baseline: with ascent 20 and descent 10 the line starts 23.5
        // below the top of the box.
        const qreal y = core.top() + ascent_ + std::max(kUnderline, descent_ * 0.35);
        if (draft_) {
            const QColor ink = withAlpha(theme_->draftInk(), 0.70);
            for (qreal x = core.left(); x < core.right(); x += kDash + kDashGap) {
                // The last dash is cut at the core's edge: a core 10 wide gets dashes at 0 and 7,
                // the second 3 wide instead of 4.
                add(QRectF(x, y, std::min(kDash, core.right() - x), kUnderline), ink);
            }
        } else {
            add(QRectF(core.left(), y, core.width(), kUnderline), theme_->gold());
        }
    }
    if (hasActiveFocus()) {
        const QRectF ring = core.adjusted(-3, -1, 3, 1);
        const QColor gold = theme_->goldDeep();
        add(QRectF(ring.left(), ring.top(), ring.width(), kFocusRing), gold);
        add(QRectF(ring.left(), ring.bottom() - kFocusRing, ring.width(), kFocusRing), gold);
        add(QRectF(ring.left(), ring.top(), kFocusRing, ring.height()), gold);
        add(QRectF(ring.right() - kFocusRing, ring.top(), kFocusRing, ring.height()), gold);
    }
    return root;
}

void PassageWord::mousePressEvent(QMouseEvent* event) {
    pressed_ = glossed_;
    // Accepting the press makes this item the mouse grabber, without which the release would not
    // arrive here.
    event->setAccepted(glossed_);
}

void PassageWord::mouseReleaseEvent(QMouseEvent* event) {
    const bool tap = pressed_ && contains(event->position());
    pressed_ = false;
    if (tap) {
        emit tapped();
    }
}

void PassageWord::mouseUngrabEvent() {
    // Another item, such as a list starting to scroll, can take the grab; the press must then not
    // count as a tap.
    pressed_ = false;
}

void PassageWord::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Auto-repeat is left out so that holding the key down taps once.
    if (glossed_ && !event->isAutoRepeat() &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit tapped();
        return;
    }
    event->ignore();
}

}  // namespace tirvanel

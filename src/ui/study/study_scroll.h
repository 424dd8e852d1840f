#pragma once

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

// Where a list must scroll so that a part of its content is seen: the
// study screen's reveals of a word and of a sentence's translation.
class StudyScroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The content position that shows [top, bottom] of the content in a
    // view `viewHeight` high, moving as little as possible from `contentY`:
    // a part taller than the view shows its top. Never past either end.
    Q_INVOKABLE static qreal contentYShowing(qreal contentY, qreal viewHeight, qreal contentHeight,
                                             qreal top, qreal bottom);
};

}  // namespace tirvanel

#pragma once

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

// Which step of a tour is current, and its end: the tour ends once, by its
// last step's button or by skipping, however often either is pressed after.
class CoachProgress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed FINAL)
    Q_PROPERTY(int index READ index NOTIFY changed FINAL)
    Q_PROPERTY(bool last READ last NOTIFY changed FINAL)
    Q_PROPERTY(bool ended READ ended NOTIFY changed FINAL)

public:
    explicit CoachProgress(QObject* parent = nullptr);

    int count() const { return count_; }
    void setCount(int count);
    int index() const { return index_; }
    bool last() const { return index_ >= count_ - 1; }
    bool ended() const { return ended_; }

    // To the next step, or the end after the last.
    Q_INVOKABLE void next();
    Q_INVOKABLE void skip();

signals:
    void changed();
    // A step other than the first became the current one.
    void advanced();
    void done();

private:
    void end();

    int count_ = 0;
    int index_ = 0;
    bool ended_ = false;
};

}  // namespace tirvanel

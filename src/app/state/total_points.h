#pragma once

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

class ProgressNotifier;
class ReadingProgressNotifier;

// The learner's total: every passage's points plus the reading practice's.
// Never stored; it follows both stores, so the rank follows every round.
class TotalPoints : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int total READ total NOTIFY totalChanged FINAL)

public:
    TotalPoints(const ProgressNotifier* progress, const ReadingProgressNotifier* reading,
                QObject* parent);

    static TotalPoints* create(QQmlEngine* engine, QJSEngine*);

    int total() const { return total_; }

signals:
    void totalChanged();

private:
    void recompute();

    const ProgressNotifier* progress_;
    const ReadingProgressNotifier* reading_;
    int total_ = 0;
};

}  // namespace tirvanel

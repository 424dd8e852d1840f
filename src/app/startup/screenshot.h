#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QQuickWindow;

namespace tirvanel {

// Saves a PNG of the window once its first frame has settled, then quits the
// application: exit code 0 when the file was written, 1 when not.
class Screenshot : public QObject {
    Q_OBJECT

public:
    // How long after the first frame the window is taken to be settled:
    // longer than the theme change and the pages' entry animations.
    static constexpr int kSettleMilliseconds = 600;

    Screenshot(QQuickWindow* window, QString file, int exitCode = 0);

private:
    void take();

    QQuickWindow* window_;
    QString file_;
    int exitCode_;
    QTimer settle_;
};

}  // namespace tirvanel

/*
 * Waits for the window's first frame, lets a timer run out, then grabs the window, writes the
 * picture and ends the application.
 */
#include "app/startup/screenshot.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <cstdio>

namespace tirvanel {

Screenshot::Screenshot(QQuickWindow* window, QString file, int exitCode)
    : QObject(window), window_(window), file_(std::move(file)), exitCode_(exitCode) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &Screenshot::take);
    // Only the first frame starts the timer. If later frames did too, each would restart the
    // countdown and an animated window might never be taken.
    connect(window, &QQuickWindow::frameSwapped, &settle_, qOverload<>(&QTimer::start),
            Qt::SingleShotConnection);
}

void Screenshot::take() {
    const QImage image = window_->grabWindow();
    if (image.isNull() || !image.save(file_, "PNG")) {
        std::fprintf(stderr, "error: cannot save the screenshot to %s\n", qPrintable(file_));
        QCoreApplication::exit(1);
        return;
    }
    QCoreApplication::exit(exitCode_);
}

}  // namespace tirvanel

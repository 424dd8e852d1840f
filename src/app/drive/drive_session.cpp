/*
 * Reads lines from standard input into a queue, runs them one at a time against the window,
 * router, clock and preferences, and writes one line of JSON for each. A command ends by calling
 * answer(), which clears busy_ and lets runQueued() take the next line. Commands that must wait
 * return to the event loop first and answer later from a timer. Nothing is taken from the queue
 * until start() has run and the window has swapped its first frame.
 */
#include "app/drive/drive_session.h"

#include "app/drive/drive_input.h"
#include "app/drive/drive_items.h"
#include "app/prefs/preference_store.h"
#include "app/prefs/preference_text.h"
#include "app/router/router.h"
#include "app/startup/startup_options.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>

namespace tirvanel {

DriveSession::DriveSession(Targets targets, QObject* parent)
    : QObject(parent), targets_(std::move(targets)) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] {
        // The condition is asked before the clock, so one that comes true just as the time runs
        // out still counts as met.
        if (waitDone_()) {
            // Stopped before the answer: answering may run the next queued command at once, and a
            // stop after it would end that command's own wait.
            poll_.stop();
            answerOk();
        } else if (waited_.hasExpired(waitTimeoutMs_)) {
            poll_.stop();
            answerError(waitFailure_);
        }
    });
}

bool DriveSession::start() {
    // The copy must be taken before dup2() below, which makes descriptor 1 mean standard error.
    // Unbuffered, so that each answer leaves at once for a reader that waits for it.
    const int answerFile = ::dup(STDOUT_FILENO);
    if (answerFile < 0 || !answers_.open(answerFile, QIODevice::WriteOnly | QIODevice::Unbuffered,
                                         QFileDevice::AutoCloseHandle)) {
        std::fprintf(stderr, "error: standard output cannot be kept for the answers\n");
        return false;
    }
    // Whatever else would print to standard output goes to standard error,
    // so that the answers stay one JSON line per command.
    std::fflush(stdout);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);

    // The frame signal may come from the render thread: the context object
    // makes it a queued call.
    connect(targets_.window, &QQuickWindow::frameSwapped, this, [this] {
        // Restarted by each frame, so its elapsed time is the length of the quiet spell that
        // settle() measures. Only the first frame opens the queue, for lines that came in before
        // it.
        sinceFrame_.start();
        framed_ = true;
        if (!drawn_) {
            drawn_ = true;
            runQueued();
        }
    });
    // Window shortcuts answer only in the active window.
    targets_.window->requestActivate();

    input_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(input_, &QSocketNotifier::activated, this, &DriveSession::readInput);
    return true;
}

void DriveSession::readInput() {
    char buffer[4096];
    // One read may hold several lines or part of one, so unread_ carries an unfinished tail over
    // to the next call.
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    if (count <= 0) {
        // The end, or an input that cannot be read: what came stands.
        input_->setEnabled(false);
        inputEnded_ = true;
        // A last line without a newline is still a command.
        if (!unread_.isEmpty()) {
            queue_.append(QString::fromUtf8(unread_));
            unread_.clear();
        }
    } else {
        unread_.append(buffer, count);
        qsizetype end = 0;
        // With "tap a\r\nwa" unread, "tap a" is queued and "wa" stays for the next read.
        while ((end = unread_.indexOf('\n')) >= 0) {
            QByteArray line = unread_.left(end);
            unread_.remove(0, end + 1);
            if (line.endsWith('\r')) {
                line.chop(1);
            }
            queue_.append(QString::fromUtf8(line));
        }
    }
    runQueued();
}

void DriveSession::runQueued() {
    // An immediate command calls answer(), and so this method, from inside run(). Returning here
    // turns that recursion into turns of the loop, so a long queue does not deepen the stack.
    if (dispatching_) {
        return;  // a command answered at once: the loop below goes on
    }
    dispatching_ = true;
    while (drawn_ && !busy_ && !quitting_ && !queue_.isEmpty()) {
        // Set before run(), because a command that answers at once clears it before run() returns.
        busy_ = true;
        run(queue_.takeFirst());
    }
    dispatching_ = false;
    // After the end of input the application leaves only when the last command has answered: a
    // long press still held keeps busy_ set, and its answer comes back through here.
    if (drawn_ && !busy_ && !quitting_ && queue_.isEmpty() && inputEnded_) {
        quitting_ = true;
        QCoreApplication::exit(0);
    }
}

void DriveSession::run(const QString& line) {
    static const QHash<QString, Handler> handlers{
        {u"items"_qs, &DriveSession::items},         {u"tap"_qs, &DriveSession::tap},
        {u"longpress"_qs, &DriveSession::longPress}, {u"key"_qs, &DriveSession::key},
        {u"type"_qs, &DriveSession::type},           {u"wait"_qs, &DriveSession::waitFor},
        {u"gone"_qs, &DriveSession::gone},           {u"settle"_qs, &DriveSession::settle},
        {u"route"_qs, &DriveSession::route},         {u"now"_qs, &DriveSession::now},
        {u"shot"_qs, &DriveSession::shot},           {u"prefs"_qs, &DriveSession::prefs},
        {u"quit"_qs, &DriveSession::quit},
    };
    if (line.trimmed().isEmpty()) {
        answerError(u"empty command"_qs);
        return;
    }
    // The name, then one space, then the argument as it stands (type keeps
    // its spaces).
    const qsizetype space = line.indexOf(u' ');
    // "type  a", with two spaces, passes " a" on. A line that starts with a space has an empty
    // name and is answered as unknown.
    const QString name = space < 0 ? line : line.left(space);
    const auto handler = handlers.constFind(name);
    if (handler == handlers.constEnd()) {
        answerError(u"unknown command: "_qs + line);
        return;
    }
    (this->*handler.value())(space < 0 ? QString() : line.mid(space + 1));
}

void DriveSession::answer(const Answer& reply) {
    // The line is written before busy_ is cleared, so answers keep the order of the commands. From
    // a timer, the runQueued() below starts the next command; inside the dispatch loop it returns
    // at once.
    answers_.write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
    busy_ = false;
    runQueued();
}

void DriveSession::waitUntil(std::function<bool()> done, int timeoutMs, const QString& failure) {
    // With a timeout of 0, a condition that holds already is answered ok; any other gets one more
    // check at the first poll, about 20 ms later.
    if (done()) {
        answerOk();
        return;
    }
    waitDone_ = std::move(done);
    waitTimeoutMs_ = timeoutMs;
    waitFailure_ = failure;
    waited_.start();
    poll_.start();
}

bool DriveSession::keyIsVisible(const QString& key) const {
    return firstVisibleItem(targets_.window, key).has_value();
}

bool DriveSession::keyAndTimeout(const QString& command, const QString& argument, QString* key,
                                 int* timeoutMs) {
    // Extra spaces do not matter here, but a key that contains a space cannot be given. "menu 200"
    // waits 200 ms, "menu" the default; "menu -1" and "menu x" are errors.
    const QStringList parts = argument.split(u' ', Qt::SkipEmptyParts);
    bool ok = parts.size() == 1 || parts.size() == 2;
    *timeoutMs = kDefaultWaitMs;
    if (ok && parts.size() == 2) {
        *timeoutMs = parts[1].toInt(&ok);
        ok = ok && *timeoutMs >= 0;
    }
    if (!ok) {
        answerError(command + u" takes KEY [MS], MS a whole number of milliseconds"_qs);
        return false;
    }
    *key = parts[0];
    return true;
}

void DriveSession::items(const QString& argument) {
    if (!argument.trimmed().isEmpty()) {
        answerError(u"items takes no argument"_qs);
        return;
    }
    answer(itemsAnswer(targets_.window));
}

std::optional<QPointF> DriveSession::pointToPress(const QString& command, const QString& argument) {
    const QString key = argument.trimmed();
    if (key.isEmpty()) {
        answerError(command + u" needs a key"_qs);
        return std::nullopt;
    }
    const auto item = firstVisibleItem(targets_.window, key);
    if (!item) {
        answerError(u"no visible item: "_qs + key);
        return std::nullopt;
    }
    // The middle of what shows of it, where a person would put a finger.
    return item->visiblePart.center();
}

void DriveSession::tap(const QString& argument) {
    const auto point = pointToPress(u"tap"_qs, argument);
    if (!point) {
        return;
    }
    pressAt(targets_.window, *point);
    releaseAt(targets_.window, *point, 0);
    answerOk();
}

void DriveSession::longPress(const QString& argument) {
    const auto at = pointToPress(u"longpress"_qs, argument);
    if (!at) {
        return;
    }
    // The point is fixed at the press, so the release lands there even if the item moves
    // meanwhile. No answer is sent until the timer fires, which holds back the next command.
    const QPointF point = *at;
    pressAt(targets_.window, point);
    QTimer::singleShot(kLongPressMs, this, [this, point] {
        releaseAt(targets_.window, point, kLongPressMs);
        answerOk();
    });
}

void DriveSession::key(const QString& argument) {
    const QString name = argument.trimmed();
    if (name.isEmpty()) {
        answerError(u"key needs a key name, e.g. Return"_qs);
        return;
    }
    const std::optional<int> code = keyFromName(name);
    if (!code) {
        answerError(u"unknown key: "_qs + name);
        return;
    }
    clickKey(targets_.window, *code);
    answerOk();
}

void DriveSession::type(const QString& argument) {
    if (argument.isEmpty()) {
        answerError(u"type needs text"_qs);
        return;
    }
    typeText(targets_.window, argument);
    answerOk();
}

void DriveSession::waitFor(const QString& argument) {
    QString key;
    int timeoutMs = 0;
    if (keyAndTimeout(u"wait"_qs, argument, &key, &timeoutMs)) {
        // The key is captured by value because the condition outlives this call while the poll
        // runs.
        waitUntil([this, key] { return keyIsVisible(key); }, timeoutMs, u"timeout"_qs);
    }
}

void DriveSession::gone(const QString& argument) {
    QString key;
    int timeoutMs = 0;
    if (keyAndTimeout(u"gone"_qs, argument, &key, &timeoutMs)) {
        waitUntil([this, key] { return !keyIsVisible(key); }, timeoutMs, u"timeout"_qs);
    }
}

void DriveSession::settle(const QString& argument) {
    if (!argument.trimmed().isEmpty()) {
        answerError(u"settle takes no argument"_qs);
        return;
    }
    // A frame is asked for and must come; a running animation asks for the
    // next one, so a quiet spell after it means nothing moves.
    framed_ = false;
    // With framed_ cleared, an old frame cannot count, so waitUntil()'s immediate check fails and
    // the poll decides. If the last frame comes at 300 ms, the answer follows at the first poll
    // from 450 ms on; endless animation ends in the timeout.
    targets_.window->update();
    waitUntil([this] { return framed_ && sinceFrame_.elapsed() >= kQuietMs; }, kSettleTimeoutMs,
              u"timeout"_qs);
}

void DriveSession::route(const QString& argument) {
    const QString path = argument.trimmed();
    if (!path.startsWith(u'/')) {
        answerError(u"route takes a path that starts with /"_qs);
        return;
    }
    targets_.router->go(path);
    answerOk();
}

void DriveSession::now(const QString& argument) {
    const std::optional<QDateTime> at = localTimeFromText(argument.trimmed());
    if (!at) {
        answerError(u"now takes a local time as YYYY-MM-DDTHH:MM:SS"_qs);
        return;
    }
    // The clock is set first, so that whatever tick() sets off reads the new time.
    targets_.clock.setNow(*at);
    targets_.now->tick();
    answerOk();
}

void DriveSession::shot(const QString& argument) {
    const QString file = argument.trimmed();
    if (file.isEmpty()) {
        answerError(u"shot needs a file"_qs);
        return;
    }
    const QImage image = targets_.window->grabWindow();
    // Written as PNG whatever suffix the file name has.
    if (image.isNull() || !image.save(file, "PNG")) {
        answerError(u"cannot save the picture to "_qs + file);
        return;
    }
    answerOk();
}

void DriveSession::prefs(const QString& argument) {
    if (!argument.trimmed().isEmpty()) {
        answerError(u"prefs takes no argument"_qs);
        return;
    }
    QJsonObject values;
    for (const QString& key : targets_.prefs->keys()) {
        const std::optional<QString> text = targets_.prefs->raw(key);
        // A key without stored text is typed as an empty string rather than skipped.
        values.insert(key, QJsonValue::fromVariant(typedValueOfText(text.value_or(QString()))));
    }
    answer(Answer{{u"prefs"_qs, values}});
}

void DriveSession::quit(const QString& argument) {
    if (!argument.trimmed().isEmpty()) {
        answerError(u"quit takes no argument"_qs);
        return;
    }
    // Must be set before the answer clears busy_: it keeps the loop in runQueued() from taking
    // lines queued behind quit, and its end-of-input branch from calling exit() as well.
    quitting_ = true;
    answerOk();
    QCoreApplication::exit(0);
}

}  // namespace tirvanel

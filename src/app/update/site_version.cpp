/*
 * Fetches a small JSON document over HTTP and turns it into a build number and a version text, or
 * into a FetchError saying what went wrong. fetchSiteVersion() creates a SiteVersionFetch, which
 * checks the address, runs the request under time and size limits and passes the complete body to
 * readSiteVersion(). Success, failure and timeout all meet in finish(), which calls the callback
 * at most once and then lets the object delete itself. The work is driven by signals and timers,
 * so it needs a running event loop.
 */
#include "app/update/site_version.h"

#include "app/prefs/preference_text.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <limits>
#include <utility>

namespace tirvanel {

namespace {

namespace json = boost::json;

// For messages: 1500 ms reads "1.5 s" and 10000 ms reads "10 s".
QString seconds(std::chrono::milliseconds span) {
    return QString::number(static_cast<double>(span.count()) / 1000.0) + u" s"_qs;
}

std::optional<qint64> buildNumberOf(const json::value& value) {
    if (value.is_int64()) {
        return value.get_int64();
    }
    if (value.is_uint64()) {
        // The parser uses the unsigned kind for integers too large for int64, so
        // 9223372036854775807 arrives as int64 above, while one more arrives here and is refused
        // instead of wrapping to a negative number.
        const std::uint64_t number = value.get_uint64();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
            return std::nullopt;
        }
        return static_cast<qint64>(number);
    }
    if (value.is_string()) {
        const json::string& text = value.get_string();
        return integerFromText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    // A fraction or an exponent ("42.0", "4.2e1") is not written as an
    // integer, and neither are null, booleans, arrays or objects.
    return std::nullopt;
}

// One request: its timers, the body read so far, and the single answer.
class SiteVersionFetch : public QObject {
public:
    using Done = std::function<void(const SiteVersionResult&)>;

    // Being a child of owner, the fetch is destroyed with it. Both timers are single-shot because
    // each stands for one deadline.
    SiteVersionFetch(QNetworkAccessManager* network, FetchLimits limits, QObject* owner, Done done)
        : QObject(owner), network_(network), limits_(limits), done_(std::move(done)) {
        phase_.setSingleShot(true);
        whole_.setSingleShot(true);
    }

    // Destruction before an answer cancels the request without calling done_.
    ~SiteVersionFetch() override { dropReply(); }

    void start(const QUrl& address) {
        if (!isAllowedSiteAddress(address)) {
            const QString message =
                u"refused address (HTTPS only, or HTTP to this machine): "_qs + address.toString();
            // Answered from the event loop, so the callback does not run before start() has
            // returned. With this as the context, the answer is dropped if the fetch is destroyed
            // first.
            QTimer::singleShot(0, this, [this, message] { finish(FetchError{message}); });
            return;
        }
        QNetworkRequest request(address);
        // Every redirect is checked against the same rule as the first address.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        // One request per connection: the server closes it after answering.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setRawHeader("Connection", "close");
        reply_ = network_->get(request);

        connect(&phase_, &QTimer::timeout, this, [this] { finish(FetchError{phaseMessage_}); });
        connect(&whole_, &QTimer::timeout, this, [this] {
            finish(FetchError{u"the answer did not end within "_qs + seconds(limits_.transfer)});
        });
        startPhase(limits_.connect, u"no connection within "_qs + seconds(limits_.connect));
        // Two clocks run side by side: phase_ is restarted for each stage, while whole_ is started
        // once and bounds everything from connecting to the last byte, redirects included.
        whole_.start(limits_.transfer);

        // From here the wait is for the headers, no longer for the connection. Qt may emit this
        // more than once, and each time the wait begins anew.
        connect(reply_, &QNetworkReply::requestSent, this, [this] {
            startPhase(limits_.headers, u"no answer within "_qs + seconds(limits_.headers));
        });
        // Under the user-verified policy the reply waits at each redirect until redirectAllowed is
        // emitted. An HTTPS address that redirects to plain HTTP on another machine therefore ends
        // here with an error.
        connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& target) {
            if (isAllowedSiteAddress(target)) {
                emit reply_->redirectAllowed();
            } else {
                finish(FetchError{u"redirected to a refused address: "_qs + target.toString()});
            }
        });
        connect(reply_, &QNetworkReply::metaDataChanged, this, [this] { headersArrived(); });
        connect(reply_, &QNetworkReply::readyRead, this, [this] { readBody(); });
        connect(reply_, &QNetworkReply::finished, this, [this] { replyFinished(); });
    }

private:
    // Starting a running timer restarts it, so one timer serves both stages; the message is
    // replaced along with it so that a timeout names the stage it happened in.
    void startPhase(std::chrono::milliseconds limit, const QString& message) {
        phaseMessage_ = message;
        phase_.start(limit);
    }

    // Empty as long as the reply carries no HTTP status, for example when the connection failed.
    // It dereferences reply_, so it must not be called after finish().
    std::optional<int> status() const {
        const QVariant code = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return code.isValid() ? std::optional<int>(code.toInt()) : std::nullopt;
    }

    // Ends the wait for headers and turns away early what cannot succeed: a 404 is answered with
    // "404" without waiting for its body, while 200 and the 3xx codes go on.
    void headersArrived() {
        phase_.stop();
        const std::optional<int> code = status();
        // A redirect's headers come first; its target is checked when it is followed.
        if (code && *code != 200 && (*code < 300 || *code > 399)) {
            // Not from inside the reply's own signal: it still records its error.
            QTimer::singleShot(0, this,
                               [this, code] { finish(FetchError{QString::number(*code)}); });
            return;
        }
        // A declared length over the limit saves the download. The header may be absent, so
        // readBody() also counts the bytes that really arrive.
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits_.maxBodyBytes) {
            finish(FetchError{tooLarge()});
        }
    }

    // Checked after every chunk, so an oversized body is cut off while still arriving; a body of
    // exactly maxBodyBytes passes. On finish() reply_ becomes null, which callers must check
    // before using it again.
    void readBody() {
        body_ += reply_->readAll();
        if (body_.size() > limits_.maxBodyBytes) {
            finish(FetchError{tooLarge()});
        }
    }

    // Qt reports HTTP failures as errors too, so the status is preferred as the message when it is
    // not 200. A connection lost after a 200 gives Qt's own error text instead.
    void replyFinished() {
        if (reply_->error() != QNetworkReply::NoError) {
            const std::optional<int> code = status();
            finish(
                FetchError{code && *code != 200 ? QString::number(*code) : reply_->errorString()});
            return;
        }
        // Collects bytes that have not been announced by readyRead.
        readBody();
        if (reply_ == nullptr) {
            return;  // the body was too large
        }
        const std::optional<int> code = status();
        // An absent status also compares unequal to 200, so both cases are caught here.
        if (code != 200) {
            finish(FetchError{code ? QString::number(*code) : u"no HTTP status"_qs});
            return;
        }
        finish(readSiteVersion(body_));
    }

    QString tooLarge() const {
        return u"the version document is larger than "_qs + QString::number(limits_.maxBodyBytes) +
               u" bytes"_qs;
    }

    // The order matters: abort() emits finished at once, so reply_ is cleared and the signals are
    // disconnected first, or replyFinished() would run in the middle of the teardown.
    // deleteLater() is used because this may be running inside one of the reply's own signals.
    void dropReply() {
        if (reply_ == nullptr) {
            return;
        }
        QNetworkReply* reply = reply_.data();
        reply_.clear();
        reply->disconnect(this);
        if (reply->isRunning()) {
            reply->abort();  // closes the connection
        }
        reply->deleteLater();
    }

    // Several paths can end the same fetch, such as a queued 404 and the finished signal; the
    // first one empties done_ and later ones return here.
    void finish(const SiteVersionResult& result) {
        if (!done_) {
            return;
        }
        phase_.stop();
        whole_.stop();
        dropReply();
        // Moved to a local so that the callback outlives this object if the caller destroys it
        // during the call. done_ is then set to null because a moved-from std::function has no
        // specified content.
        Done done = std::move(done_);
        done_ = nullptr;
        deleteLater();
        // Last: the caller may destroy our owner, and with it this object.
        done(result);
    }

    QPointer<QNetworkAccessManager> network_;
    FetchLimits limits_;
    Done done_;
    QPointer<QNetworkReply> reply_;
    QTimer phase_;
    QTimer whole_;
    QString phaseMessage_;
    QByteArray body_;
};

}  // namespace

// Checks from the outside in, encoding, JSON, object, then fields, so the error names the first
// thing that is wrong. {"version": "1.4.0", "build_number": 42} gives build 42 with the text
// "1.4.0"; other fields are ignored.
SiteVersionResult readSiteVersion(const QByteArray& body) {
    // Stateless makes a character cut off at the end of the body an error, where a stateful
    // decoder would hold it back for a next call. hasError() is meaningful only after the text has
    // been decoded.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError()) {
        return FetchError{u"the version document is not valid UTF-8"_qs};
    }
    boost::system::error_code error;
    const json::value document = json::parse(text.toStdString(), error);
    if (error) {
        return FetchError{u"the version document is not JSON: "_qs +
                          QString::fromStdString(error.message())};
    }
    if (!document.is_object()) {
        return FetchError{u"the version document is not a JSON object"_qs};
    }
    const json::object& fields = document.get_object();
    const json::value* version = fields.if_contains("version");
    if (version == nullptr || !version->is_string()) {
        return FetchError{u"\"version\" is missing or not a text"_qs};
    }
    const json::value* build = fields.if_contains("build_number");
    const std::optional<qint64> number = build != nullptr ? buildNumberOf(*build) : std::nullopt;
    if (!number) {
        return FetchError{u"\"build_number\" is missing or not an integer"_qs};
    }
    const json::string& versionText = version->get_string();
    return SiteVersion{
        *number, QString::fromUtf8(versionText.data(), static_cast<qsizetype>(versionText.size()))};
}

// HTTPS may go to any host, plain HTTP only to this machine. Both the first address and each
// redirect target pass through here, so a change to the rule affects both.
bool isAllowedSiteAddress(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty()) {
        return false;
    }
    const QString scheme = address.scheme().toLower();
    if (scheme == u"https") {
        return true;
    }
    if (scheme != u"http") {
        return false;
    }
    const QString host = address.host();
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) {
        return true;
    }
    // Only a literal IP address is parsed here and no name is looked up: a host name gives a null
    // address and is refused, even if it would resolve to this machine.
    const QHostAddress ip(host);
    return !ip.isNull() && ip.isLoopback();
}

// The fetch belongs to owner until it deletes itself after answering, so destroying owner cancels
// it and done is then not called. done must hold a function, since finish() takes an empty one as
// already answered.
void fetchSiteVersion(QNetworkAccessManager* network, const QUrl& address,
                      const FetchLimits& limits, QObject* owner,
                      std::function<void(const SiteVersionResult&)> done) {
    auto* fetch = new SiteVersionFetch(network, limits, owner, std::move(done));
    fetch->start(address);
}

}  // namespace tirvanel

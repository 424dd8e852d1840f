#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <variant>

class QNetworkAccessManager;
class QObject;

namespace tirvanel {

// What the project site says its newest build is.
struct SiteVersion {
    qint64 build = 0;
    QString version;
};

// Why a fetch failed; for a status other than 200 the message is the code.
struct FetchError {
    QString message;
};

using SiteVersionResult = std::variant<SiteVersion, FetchError>;

struct FetchLimits {
    std::chrono::milliseconds connect{8000};
    // From the request going out to the response headers.
    std::chrono::milliseconds headers{10000};
    // The whole exchange, so that a body that trickles on forever still ends.
    std::chrono::milliseconds transfer{30000};
    qint64 maxBodyBytes = 64 * 1024;
};

// Reads the version document: a JSON object in strict UTF-8 with "version"
// (text) and "build_number" (a JSON integer or a text of its digits).
SiteVersionResult readSiteVersion(const QByteArray& body);

// HTTPS anywhere; plain HTTP only to this machine (a local test server).
bool isAllowedSiteAddress(const QUrl& address);

// Asks `address` for the version document and calls `done` exactly once, on
// a later turn of the event loop, unless `owner` is destroyed first (which
// abandons the request).
void fetchSiteVersion(QNetworkAccessManager* network, const QUrl& address,
                      const FetchLimits& limits, QObject* owner,
                      std::function<void(const SiteVersionResult&)> done);

}  // namespace tirvanel

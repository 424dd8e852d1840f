#pragma once

#include "app/update/site_version.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>

namespace tirvanel::test {

// A web server on loopback that gives every request the same raw answer,
// so the tests can send what no well-behaved server would.
class TestSite : public QObject {
public:
    struct Answer {
        QByteArray bytes;
        bool close = true;  // false: keep the connection open after the bytes
        int delayMs = 0;    // wait this long after the request before answering
    };

    explicit TestSite(Answer answer) : answer_(std::move(answer)) {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
    }

    QString base() const { return u"http://127.0.0.1:"_qs + QString::number(server_.serverPort()); }
    int requests() const { return requests_; }
    const QByteArray& lastRequest() const { return lastRequest_; }

    static QByteArray ok(const QByteArray& body, int status = 200) {
        return "HTTP/1.1 " + QByteArray::number(status) +
               " Status\r\nContent-Type: application/json\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    static QByteArray document(const QByteArray& build, const QByteArray& version = "2.1.0") {
        return ok(R"({"version": ")" + version + R"(", "build_number": )" + build + "}");
    }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            auto* request = new QByteArray;
            connect(socket, &QObject::destroyed, this, [request] { delete request; });
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                const bool complete = request->contains("\r\n\r\n");
                request->append(socket->readAll());
                if (complete || !request->contains("\r\n\r\n")) {
                    return;
                }
                ++requests_;
                lastRequest_ = *request;
                QTimer::singleShot(answer_.delayMs, socket, [this, socket] {
                    socket->write(answer_.bytes);
                    if (answer_.close) {
                        socket->disconnectFromHost();
                    }
                });
            });
        }
    }

    Answer answer_;
    QTcpServer server_;
    int requests_ = 0;
    QByteArray lastRequest_;
};

// Short enough that every failing row ends well within a second or two.
inline FetchLimits quickLimits() {
    FetchLimits limits;
    limits.connect = std::chrono::milliseconds(1000);
    limits.headers = std::chrono::milliseconds(600);
    limits.transfer = std::chrono::milliseconds(1200);
    return limits;
}

}  // namespace tirvanel::test

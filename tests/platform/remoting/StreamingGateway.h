#pragma once

// A gateway on 127.0.0.1 that answers over a bare TCP socket, so that an
// answer can be paced or made very large without holding it in memory: a few
// bytes a second, or megabytes of filler made as the socket drains. Every
// answer closes its connection. For the remoting client's tests and the
// memory measurements.

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

#include "FakeGateway.h"

namespace testing {

struct StreamedReply {
    int status = 200;
    // Sent first; then `fill` bytes of filler.
    QByteArray body;
    qint64 fill = 0;
    // With a Content-Length of body and filler; without, the end of the
    // answer is the close of the connection.
    bool announceLength = true;
    // 0: as fast as the socket takes it; otherwise `chunkBytes` every `everyMs`.
    int chunkBytes = 0;
    int everyMs = 0;
};

class StreamingGateway final : public QTcpServer {
public:
    using Handler = std::function<StreamedReply(const Request&)>;

    explicit StreamingGateway(Handler handler) : handler_(std::move(handler)) {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) serve(socket);
        });
    }

    QString url(const QString& path = QStringLiteral("/velmar/messagebroker/amf")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    QList<Request> requests;
    // Answer bytes written, and answers the client broke off before their end.
    qint64 bytesSent = 0;
    int brokenOff = 0;

private:
    struct Answer {
        StreamedReply reply;
        qint64 total = 0;
        qint64 sent = 0;
    };

    void serve(QTcpSocket* socket) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            qsizetype length = 0;
            Request request;
            request.path = QString::fromLatin1(lines.value(0).split(' ').value(1));
            for (const QByteArray& line : lines) {
                const QByteArray lower = line.trimmed().toLower();
                if (lower.startsWith("content-length:"))
                    length = lower.mid(15).trimmed().toLongLong();
                if (lower.startsWith("cookie:")) request.cookie = line.trimmed().mid(7).trimmed();
            }
            if (buffer->size() < end + 4 + length) return;
            request.body = buffer->mid(end + 4, length);
            buffer->clear();
            socket->disconnect(this);
            try {
                request.packet = nimbi::remoting::detail::decodePacket(request.body);
            } catch (const std::exception&) {
            }
            requests.append(request);
            answer(socket, handler_(request));
        });
    }

    void answer(QTcpSocket* socket, const StreamedReply& reply) {
        auto a = std::make_shared<Answer>();
        a->reply = reply;
        a->total = reply.body.size() + reply.fill;
        QByteArray head = QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(reply.status) +
                          (reply.status == 200 ? " OK" : " Failed") +
                          "\r\nContent-Type: application/x-amf\r\nConnection: close\r\n";
        if (reply.announceLength)
            head += QByteArrayLiteral("Content-Length: ") + QByteArray::number(a->total) + "\r\n";
        socket->write(head + "\r\n");
        const QPointer<QTcpSocket> guard(socket);
        // Writes up to `n` more bytes of the answer; closes after the last.
        auto send = [this, guard, a](qint64 n) {
            if (!guard || guard->state() != QAbstractSocket::ConnectedState) return;
            QByteArray out;
            while (n > 0 && a->sent < a->total) {
                if (a->sent < a->reply.body.size()) {
                    const qint64 k = qMin(n, qint64(a->reply.body.size()) - a->sent);
                    out += a->reply.body.mid(a->sent, k);
                    a->sent += k;
                    n -= k;
                } else {
                    const qint64 k = qMin(n, a->total - a->sent);
                    out += QByteArray(k, 'x');
                    a->sent += k;
                    n -= k;
                }
            }
            bytesSent += out.size();
            guard->write(out);
            if (a->sent >= a->total) guard->disconnectFromHost();
        };
        connect(socket, &QTcpSocket::disconnected, this, [this, a] {
            if (a->sent < a->total) ++brokenOff;
        });
        if (reply.chunkBytes > 0) {
            auto* timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [send, reply] { send(reply.chunkBytes); });
            timer->start(reply.everyMs);
            return;
        }
        // As fast as the client reads: a megabyte more whenever less than
        // that waits in the socket.
        connect(socket, &QTcpSocket::bytesWritten, socket, [send, guard] {
            if (guard && guard->bytesToWrite() < 1024 * 1024) send(1024 * 1024);
        });
        send(1024 * 1024);
    }

    Handler handler_;
};

}  // namespace testing

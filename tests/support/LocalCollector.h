/*
 * Listens on a free loopback port and parses each request by hand, so a test can point a client at
 * url() and inspect what arrived. Bytes gather in a buffer per connection until the headers and
 * the declared body are in; the body is then stored raw and decoded, the status is sent and
 * hitReceived() fires. Sockets are served through Qt signals, so a test must keep an event loop
 * running while it waits.
 */
#pragma once

// A web-analytics collector on 127.0.0.1 for tests: accepts HTTP POSTs,
// answers 204 (or the status it is told) and keeps each form-encoded body
// as a decoded list of fields.

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <map>

class LocalCollector : public QObject {
    Q_OBJECT

public:
    using Hit = std::map<QString, QString>;

    explicit LocalCollector(QObject* parent = nullptr) : QObject(parent) {
        connect(&m_server, &QTcpServer::newConnection, this, &LocalCollector::accept);
        // Port 0 lets the system pick a free port, which url() reads back from the server.
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/collect").arg(m_server.serverPort()));
    }
    void setStatus(int status) { m_status = status; }

    QList<Hit> hits;
    QList<QByteArray> rawBodies;
    int connections = 0;

signals:
    void hitReceived();

private:
    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++connections;
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0) return;
                qsizetype length = 0;
                for (const QByteArray& line : buffer->left(end).split('\n')) {
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                }
                // TCP may deliver a request in pieces: with the headers ending at offset 100 and a
                // length of 20, nothing is stored before 124 bytes are in.
                if (buffer->size() < end + 4 + length) return;
                const QByteArray body = buffer->mid(end + 4, length);
                buffer->remove(0, end + 4 + length);
                rawBodies.append(body);
                Hit hit;
                QByteArray form = body;
                // Done before percent-decoding, so that an encoded plus survives: a+b%2Bc becomes
                // "a b+c".
                form.replace('+', ' ');
                for (const QByteArray& pair : form.split('&')) {
                    const qsizetype eq = pair.indexOf('=');
                    hit[QUrl::fromPercentEncoding(pair.left(eq))] =
                        QUrl::fromPercentEncoding(pair.mid(eq + 1));
                }
                hits.append(hit);
                socket->write(QByteArray("HTTP/1.1 ") + QByteArray::number(m_status) +
                              " Answer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                emit hitReceived();
            });
        }
    }

    QTcpServer m_server;
    int m_status = 204;
};

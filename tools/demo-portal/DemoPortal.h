#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QObject>
#include <QString>
#include <QTextStream>
#include <memory>

#include "DemoData.h"

namespace nimbi::demoportal {

class PortalHttpServer;

// The stand-in portal: the remoting endpoint with the portal's services over
// the seeded data, server sessions, and fault injection for tests and demos.
class DemoPortal final : public QObject {
    Q_OBJECT
public:
    struct Config {
        QString context = QStringLiteral("velmar");
        QString endpoint = QStringLiteral("messagebroker/amf");
        // Service key (userService, ...) -> destination name on the wire.
        QHash<QString, QString> destinations;
        QHash<QString, QString> aliases;
        int sessionIdleMinutes = 30;
    };

    // Fault injection; each can also be set through the admin route.
    struct Faults {
        QDateTime unavailableUntil;  // answer 503 until then
        int slowMs = 0;              // delay every answer
        int malformedCount = 0;      // this many answers are broken packets
    };

    DemoPortal(Config config, DemoData data, QTextStream* log, QObject* parent = nullptr);
    ~DemoPortal() override;

    // Listens on 127.0.0.1; port 0 picks a free one. Returns the port or 0.
    quint16 listen(quint16 port);
    QString endpointUrl() const;

    Faults& faults() { return faults_; }
    void dropSessions() { sessions_.clear(); }

private:
    struct Session {
        QString id;
        QString login;  // empty until a sign-in succeeds
        QDateTime lastUse;
    };
    struct CallContext;

    void handle(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    void handleAmf(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    void handleAdmin(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    // One remote call as the log tells it: the request's operation and
    // destination, and what became of it.
    struct LoggedCall {
        QString operation;
        QString destination;
        QString outcome;
    };

    // Writes the answer (late when slowed down), then logs `calls` with the
    // time since `clock` started, the request's arrival.
    void respond(QHttpServerResponder&& responder, QByteArray body, QByteArray mime,
                 QHttpServerResponder::StatusCode status,
                 QList<QPair<QByteArray, QByteArray>> headers, QList<LoggedCall> calls,
                 QElapsedTimer clock);

    // One remote call. Returns the answer body; throws ServiceError.
    QVariant invoke(CallContext& call, const QString& destination, const QString& operation,
                    const QVariantList& args);
    QString serviceKey(const QString& destination) const;
    const DemoData::User& checkCredentials(const CallContext& call, const QVariant& filter) const;

    QVariant findShipments(const DemoData::User& user, const QString& operation,
                           const amf::ObjectPtr& filter) const;
    QList<amf::ObjectPtr> matchShipments(const DemoData::User& user, const QString& operation,
                                         const amf::ObjectPtr& filter, bool anomaliesOnly) const;
    QList<amf::ObjectPtr> matchNotices(const DemoData::User& user,
                                       const amf::ObjectPtr& filter) const;
    QList<amf::ObjectPtr> findNotices(const DemoData::User& user,
                                      const amf::ObjectPtr& filter) const;
    QVariant findNews(const DemoData::User* user, const amf::ObjectPtr& filter) const;

    Session* sessionFor(const QString& id);
    void expireSessions();
    void logCalls(const QList<LoggedCall>& calls, qint64 ms);

    Config config_;
    DemoData data_;
    QTextStream* log_;
    std::unique_ptr<PortalHttpServer> server_;
    quint16 port_ = 0;
    Faults faults_;
    QHash<QString, Session> sessions_;
    QDateTime lastExpiry_;
};

}  // namespace nimbi::demoportal

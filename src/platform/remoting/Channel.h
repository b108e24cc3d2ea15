#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "platform/remoting/ChannelFaults.h"
#include "platform/remoting/MessageCodec.h"
#include "platform/remoting/PendingCall.h"

class QNetworkReply;

namespace nimbi::remoting {

class RemoteObject;

// An AMF channel: one gateway URL, one HTTP request in flight at a time. Calls
// queued during one event-loop turn, or while a request is in flight, travel
// together in the next packet, in call order. The first packet of a channel,
// and the first after a channel fault or the end of a session, is the connect
// ping alone.
//
// Every request ends: it has the transport's deadline for its whole exchange
// and may bring back no more than the transport's largest answer; past
// either it is aborted and its calls fail like a request that got no answer.
class Channel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString uri READ uri CONSTANT)
    Q_PROPERTY(bool pollingEnabled READ pollingEnabled WRITE setPollingEnabled NOTIFY
                   pollingEnabledChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
public:
    ~Channel() override;

    const QString& id() const { return id_; }
    const QString& uri() const { return uri_; }
    virtual bool isStreaming() const = 0;

    // Stored only: nothing in this client subscribes to pushed messages.
    bool pollingEnabled() const { return pollingEnabled_; }
    void setPollingEnabled(bool enabled);

    bool connected() const { return connected_; }

    // The address the next request goes to, session suffix included.
    QString endpointUrl() const;

    // Queues an encoded remote call; the channel completes `token` later.
    void enqueue(const PendingCallPtr& token, const QByteArray& encodedCall,
                 RemoteObject* remoteObject);

    // Sent with every later packet; a header of the same name replaces the earlier.
    void setPersistentHeader(const detail::PersistentHeader& header);

signals:
    void pollingEnabledChanged();
    void connectedChanged();

protected:
    Channel(const QString& id, const QString& uri, QObject* parent);

private:
    struct Call {
        PendingCallPtr token;
        QByteArray value;
        QPointer<RemoteObject> remoteObject;
        QString responseUri;
    };
    struct InFlight {
        QPointer<QNetworkReply> reply;
        QList<Call> calls;
        bool isPing = false;
        QString pingId;
        QString pingUri;
        QString url;
    };

    void scheduleFlush();
    void flush();
    void onFinished();
    // Drops the request in flight without reading its answer and fails its
    // calls (`why` goes to the log); then sends what is queued.
    void abortInFlight(const QString& why);
    void checkAnswerSize();
    void onSessionEnding();
    void failInFlight(detail::Phase phase, const QString& code, const QString& description);
    void failQueued(const Fault& fault);
    // Fails each call with `fault` (and the answer's `message`, when one came).
    void faultEach(const QList<Call>& calls, const Fault& fault, const QVariant& message = {});
    static QList<PendingCallPtr> tokensOf(const QList<Call>& calls);
    // Reads the answer packet of the request in flight and completes its calls (or, for
    // the connect ping, connects the channel).
    void handlePacket(const QByteArray& bytes);
    // Decodes `bytes` and applies the packet's headers; false, with the request in flight
    // failed, when the packet cannot be read or asks for what this client does not do.
    bool readPacket(const QByteArray& bytes, detail::IncomingPacket& packet);
    // The gateway's headers: a session suffix for the URL, a new URL, a header to send
    // with every later packet. Throws on a must-understand header of another kind.
    void applyHeaders(const QList<detail::IncomingHeader>& headers);
    // The answer to the connect ping: the channel connects, or the waiting calls fail.
    void handlePingAnswer(const detail::IncomingPacket& packet, const InFlight& done);
    // The answers to the calls of the request `done`, in call order.
    void handleCallAnswers(const detail::IncomingPacket& packet, const InFlight& done);
    // Completes `call` with its answer in `packet`: a result, a fault, or a transport
    // fault when the packet holds no readable answer to it.
    void answerCall(const detail::IncomingPacket& packet, const Call& call, const QString& url);
    void setConnected(bool connected);
    QString nextResponseUri();

    QString id_;
    QString uri_;
    bool pollingEnabled_ = false;
    bool connected_ = false;
    bool flushScheduled_ = false;
    int responseCounter_ = 0;
    QList<Call> queue_;
    InFlight inFlight_;
    QList<detail::PersistentHeader> persistentHeaders_;
    QTimer deadline_;
};

}  // namespace nimbi::remoting

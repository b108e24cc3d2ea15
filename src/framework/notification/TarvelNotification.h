#pragma once

#include "framework/notification/ITarvelNotification.h"
#include "platform/events/Event.h"
#include "platform/remoting/PendingCall.h"

#include <QEnableSharedFromThis>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QMetaType>
#include <QSharedPointer>
#include <QVariantMap>
#include <QWeakPointer>

#include <functional>
#include <memory>

namespace nimbi::framework {

Q_DECLARE_LOGGING_CATEGORY(lcNotification)

class TarvelNotification;
using TarvelNotificationPtr = QSharedPointer<TarvelNotification>;

// The function a message is given to: the container's message dispatch. It receives the
// message itself, whose type is the selector.
using DispatchFunction = std::function<void(const TarvelNotificationPtr&)>;

// Raised when a result or fault callback can take none of the arguments it is offered.
class CallbackArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One named request: an event whose type is the request name, with its parameters, an
// optional caller context and free data. It is the responder of the remote call that
// serves it, and passes through two process-wide lists per request name: a waiting
// queue and a running list. Per request name (or for all names at once, under "*") a run
// limit, a number of automatic retries after a fault and global fault handlers can be set.
//
// A request is owned through a QSharedPointer (TarvelNotificationPtr): the waiting queue
// and the running list hold it between send and completion, so a request not owned that
// way cannot be sent. Everything happens on the UI thread.
class TarvelNotification : public events::Event,
                           public ITarvelNotification,
                           public QEnableSharedFromThis<TarvelNotification> {
public:
    TarvelNotification(const QString& name, const QVariant& parameters,
                       const QVariant& filteringContext = QVariant(), qint32 maxRetries = 0);
    TarvelNotification(const TarvelNotification&) = delete;
    TarvelNotification& operator=(const TarvelNotification&) = delete;
    ~TarvelNotification() override;

    // Retries granted to this request alone; 0 lets the tables decide.
    qint32 maxRetries = 0;

    // --- process-wide tables
    static void addFaultHandler(const QString& name, const NotificationCallback& handler);
    static bool removeGlobalFaultHandler(const QString& name, const NotificationCallback& handler);
    static void addRunRestriction(const QString& name, qint32 count);
    static void addRetryRestriction(const QString& name, qint32 count);
    static void debugMode(bool on);

    // The requests of a name waiting to start, and those started and not yet completed.
    static QList<TarvelNotificationPtr> chainedNotifications(const QString& name);
    static QList<TarvelNotificationPtr> runningNotifications(const QString& name);
    // Forgets every table entry and switches debug mode off (tests).
    static void resetTables();

    // --- the request
    TarvelNotification& send(const QVariantList& values = {}) override;
    template <typename... Values>
    requires(sizeof...(Values) > 0) TarvelNotification& send(const Values&... values) {
        return send(QVariantList{toVariant(values)...});
    }

    void result(const QVariant& data) override;
    void fault(const QVariant& info) override;

    TarvelNotification& resultTo(const NotificationCallback& callback) override;
    TarvelNotification& faultTo(const NotificationCallback& callback) override;
    TarvelNotification& fromCommand(QSharedPointer<remoting::IResponder> command) override;
    TarvelNotification& withData(const QVariant& data) override;
    TarvelNotification& withKeyValueData(const QString& key, const QVariant& value) override;
    TarvelNotification& usingFilteringContext(const QVariant& context) override;
    QVariant getKeyValueData(const QString& key) const override;

    QString name() const override { return m_name; }
    QVariant parameters() const override { return m_parameters; }
    QVariant data() const override { return m_data; }
    void setData(const QVariant& data) override { m_data = data; }
    QVariant filteringContext() const override { return m_filteringContext; }
    void setFilteringContext(const QVariant& context) override { m_filteringContext = context; }
    std::optional<remoting::ResultEvent> resultEvent() const override { return m_resultEvent; }
    std::optional<remoting::FaultEvent> faultEvent() const override { return m_faultEvent; }
    QVariant resultData() const override;
    qint32 startTime() const override { return m_startTime; }
    qint32 endTime() const override { return m_endTime; }
    qint32 elapsed() const override;
    // The values given to the last send.
    const QVariantList& sendValues() const { return m_frameworkSendData; }
    qint32 retries() const { return m_retries; }
    // The order in which requests were made, over the whole run: a request made later has a
    // greater serial. Lets a listener tell the answers of requests made before some moment
    // (a sign-off) from those of requests made after it.
    quint64 serial() const { return m_serial; }
    // The serial of the request made last (0 before the first).
    static quint64 lastSerial();

    // The pending call this request answers, while someone (the channel, the container)
    // still holds it: the request does not keep its call alive, since the call keeps the
    // request alive until it completes.
    remoting::PendingCallPtr asyncToken() const { return m_asyncToken.toStrongRef(); }
    // Refers to the pending call and becomes one of its responders, unless it is one already.
    void setAsyncToken(const remoting::PendingCallPtr& token);

    // Forgets parameters, data, context, result and fault events, send values, command
    // responder and callbacks; keeps the name, key-value data, pending call, times and
    // retry count. A disposed request is not to be sent again.
    virtual void dispose();

    // This request as an untyped value, as the callbacks receive it.
    QVariant asVariant();

protected:
    // Called at the end of construction; does nothing. Not virtual: called from the
    // constructor, a subclass's version would never run.
    void initRestrictions() {}
    // The start hook: runs at every start (and restart after a fault). Does nothing here.
    virtual TarvelNotification& doSend() { return *this; }

    void setParametersValue(const QVariant& parameters) { m_parameters = parameters; }

    // The shared owner of this request; null when it is not owned by a QSharedPointer.
    TarvelNotificationPtr self();

private:
    struct Registered {
        NotificationCallback callback;
        QString stackText;
    };

    template <typename V>
    static QVariant toVariant(const V& value) {
        if constexpr (std::is_same_v<V, QVariant>)
            return value;
        else
            return QVariant::fromValue(value);
    }

    static void startWaiting(const QString& name);
    void start(bool retry);
    static Registered registration(const NotificationCallback& callback);
    static qint32 runLimitOf(const QString& name);
    qint32 retriesAllowed() const;

    qint32 m_retries = 0;
    QVariant m_data;
    QSharedPointer<remoting::IResponder> m_command;
    qint32 m_endTime = 0;
    QVariant m_parameters;
    QWeakPointer<remoting::PendingCall> m_asyncToken;
    std::optional<remoting::FaultEvent> m_faultEvent;
    std::optional<remoting::ResultEvent> m_resultEvent;
    QVariant m_filteringContext;
    qint32 m_startTime = 0;
    QString m_name;
    quint64 m_serial = 0;
    QVariantList m_frameworkSendData;
    std::optional<QVariantMap> m_keyValueData;
    QList<Registered> m_callbacks;
    QList<Registered> m_faults;
};

}  // namespace nimbi::framework

Q_DECLARE_METATYPE(nimbi::framework::TarvelNotification*)
Q_DECLARE_METATYPE(nimbi::framework::DispatchFunction)

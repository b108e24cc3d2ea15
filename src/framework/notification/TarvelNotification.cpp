/*
 * Queues requests by name, starts as many as the run limit allows and hands each outcome to the
 * registered callbacks. send() puts a request in the waiting list of its name; startWaiting()
 * moves it to the running list through start(), which calls doSend(). result() and fault() take it
 * off the running list, run the callbacks and then let startWaiting() fill the free slot. Both
 * lists hold shared pointers, so a listed request stays alive without its sender. A fault may
 * start the request again before its fault callbacks run.
 */
#include "framework/notification/TarvelNotification.h"

#include "platform/runtime/Runtime.h"

namespace nimbi::framework {

Q_LOGGING_CATEGORY(lcNotification, "nimbi.framework.notification")

namespace {

// Key for the entries that cover every name. Its precedence differs by table: a "*" run limit
// beats the name's own, while "*" retry counts and fault handlers count only when the name has no
// entry.
const QString kAll = QStringLiteral("*");

// The process-wide tables, keyed by request name. Touched on the UI thread only.
struct Tables {
    // Sent but not yet started, oldest first.
    QHash<QString, QList<TarvelNotificationPtr>> chainedNotificationsByType;
    QHash<QString, QList<TarvelNotificationPtr>> runningNotificationsByType;
    // A limit of 0 means no limit.
    QHash<QString, qint32> runningRestrictions;
    QHash<QString, qint32> retriesByType;
    QHash<QString, QList<NotificationCallback>> faultHandlersByType;
    bool debugMode = false;
};

// Built on first use, so a request created during static initialization already finds the tables.
Tables& tables() {
    static Tables instance;
    return instance;
}

bool isCoercionFailure(const TypeError& error) {
    return error.errorID() == TYPE_COERCION_FAILED;
}

// Removing the entry may drop the last owner of the request, so result() and fault() take a shared
// pointer of their own before calling this.
void removeFirst(QList<TarvelNotificationPtr>& list, const TarvelNotification* request) {
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).data() == request) {
            list.removeAt(i);
            return;
        }
    }
}

quint64 g_lastSerial = 0;

}  // namespace

// Serial of the newest request, or 0 before the first one. Serials are counted across all names.
quint64 TarvelNotification::lastSerial() {
    return g_lastSerial;
}

TarvelNotification::TarvelNotification(const QString& name, const QVariant& parameters,
                                       const QVariant& filteringContext, qint32 maxRetries)
    : events::Event(name, false, false),
      maxRetries(maxRetries),
      m_parameters(parameters),
      m_filteringContext(filteringContext),
      m_name(name),
      m_serial(++g_lastSerial) {
    initRestrictions();
}

TarvelNotification::~TarvelNotification() = default;

// --- tables

void TarvelNotification::addFaultHandler(const QString& name, const NotificationCallback& handler) {
    // Creates the list on first use; from then on faults of this name no longer reach the "*"
    // handlers. Handlers compare by identity: a copy counts as a duplicate, but the same function
    // wrapped twice makes two entries.
    auto& handlers = tables().faultHandlersByType[name];
    if (!handlers.contains(handler)) handlers.append(handler);
}

bool TarvelNotification::removeGlobalFaultHandler(const QString& name,
                                                  const NotificationCallback& handler) {
    auto& all = tables().faultHandlersByType;
    auto it = all.find(name);
    if (it == all.end()) return false;
    // The list stays, even empty: the name no longer falls back to "*".
    return it->removeOne(handler);
}

void TarvelNotification::addRunRestriction(const QString& name, qint32 count) {
    // Starts nothing by itself: a raised limit takes effect at the next send or completion under
    // the name, and a lowered one leaves running requests alone.
    tables().runningRestrictions.insert(name, count);
}

void TarvelNotification::addRetryRestriction(const QString& name, qint32 count) {
    tables().retriesByType.insert(name, count);
}

void TarvelNotification::debugMode(bool on) {
    tables().debugMode = on;
}

QList<TarvelNotificationPtr> TarvelNotification::chainedNotifications(const QString& name) {
    // Returns a copy, which does not follow later changes. An unknown name gives an empty list and
    // adds no entry.
    return tables().chainedNotificationsByType.value(name);
}

QList<TarvelNotificationPtr> TarvelNotification::runningNotifications(const QString& name) {
    return tables().runningNotificationsByType.value(name);
}

// Run limits, retry counts, global fault handlers and debug mode return to their defaults along
// with the lists.
void TarvelNotification::resetTables() {
    // Moved out first: releasing a request may run code that looks at the tables.
    Tables old = std::exchange(tables(), Tables{});
}

qint32 TarvelNotification::runLimitOf(const QString& name) {
    const auto& limits = tables().runningRestrictions;
    // The "*" limit wins over the name's own.
    if (limits.contains(kAll)) return limits.value(kAll);
    return limits.value(name, 0);
}

qint32 TarvelNotification::retriesAllowed() const {
    // Zero stands for "not set" and defers to the tables; a request's own nonzero count beats both
    // of their entries.
    if (maxRetries != 0) return maxRetries;
    const auto& retries = tables().retriesByType;
    // The name's own count wins over the "*" one.
    if (retries.contains(m_name)) return retries.value(m_name);
    return retries.value(kAll, 0);
}

// --- sending and starting

TarvelNotificationPtr TarvelNotification::self() {
    return sharedFromThis();
}

QVariant TarvelNotification::asVariant() {
    // Holds a plain pointer, not a share in ownership: whoever keeps the variant must keep the
    // request alive by other means.
    return QVariant::fromValue(this);
}

TarvelNotification& TarvelNotification::send(const QVariantList& values) {
    // Stored before the queue is checked, so sending a request that is still waiting replaces its
    // values without queuing it twice.
    m_frameworkSendData = values;
    const TarvelNotificationPtr me = self();
    if (!me) {
        qCWarning(lcNotification).noquote()
            << "Request" << m_name << "is not owned by a shared pointer and cannot be sent";
        return *this;
    }
    // Only the waiting list is checked, so a request that is already running can be queued for
    // another run.
    auto& waiting = tables().chainedNotificationsByType[m_name];
    if (waiting.contains(me)) return *this;  // queued once, with the newest values
    waiting.append(me);
    startWaiting(m_name);
    return *this;
}

// Starts waiting requests, oldest first, until none is left or the limit is reached. With limit 2,
// one running and three waiting, the first pass starts one; the second finds 2 >= 2 and returns,
// leaving two waiting.
void TarvelNotification::startWaiting(const QString& name) {
    const qint32 limit = runLimitOf(name);
    // Sizes are read again on every pass: a start runs doSend, which may send or complete
    // requests of the same name before it returns.
    while (true) {
        auto& waiting = tables().chainedNotificationsByType[name];
        const auto& running = tables().runningNotificationsByType[name];
        if (waiting.isEmpty()) return;
        if (limit != 0 && running.size() >= limit) return;
        // Taken off the list before the start, so that a send() of the same request from within
        // doSend() can queue it again. The local pointer keeps it alive meanwhile.
        const TarvelNotificationPtr next = waiting.takeFirst();
        next->start(false);
    }
}

void TarvelNotification::start(bool retry) {
    // Set anew on a retry too, so elapsed() then covers the last attempt and not the whole series.
    m_startTime = runtime::getTimer();
    if (const TarvelNotificationPtr me = self()) {
        // Listed before doSend(), because the request may complete inside that call and must then
        // be found here to be removed.
        auto& running = tables().runningNotificationsByType[m_name];
        if (retry)
            running.prepend(me);
        else
            running.append(me);
    }
    doSend();
}

// --- completion

void TarvelNotification::result(const QVariant& data) {
    const TarvelNotificationPtr keeper = self();  // this request may leave its last list
    m_endTime = runtime::getTimer();
    removeFirst(tables().runningNotificationsByType[m_name], this);
    if (data.metaType() == QMetaType::fromType<remoting::ResultEvent>())
        m_resultEvent = data.value<remoting::ResultEvent>();
    else
        m_resultEvent.reset();
    if (m_command) m_command->result(data);

    // Iterates over a copy: a callback may register more callbacks or call dispose(), which clears
    // the member list. Callbacks added meanwhile wait for the next result.
    const QList<Registered> callbacks = m_callbacks;
    for (const Registered& entry : callbacks) {
        // Worked out again for each callback, since an earlier one may have disposed of the
        // request and so cleared the event.
        const bool hasResultValue = m_resultEvent && !m_resultEvent->result.isNull();
        const QVariant first = hasResultValue ? m_resultEvent->result : asVariant();
        // Arguments are tried in turn: the result value (or the request if there is none), the
        // request, then the raw data. Coercion happens before the wrapped function is entered, so
        // a refused argument has not run it. Type errors with another number pass through.
        try {
            entry.callback(first);
            continue;
        } catch (const TypeError& error) {
            if (!isCoercionFailure(error)) throw;
        }
        try {
            entry.callback(asVariant());
            continue;
        } catch (const TypeError& error) {
            if (!isCoercionFailure(error)) throw;
        }
        try {
            entry.callback(data);
        } catch (const TypeError& error) {
            if (!isCoercionFailure(error)) throw;
            throw CallbackArgumentError(
                (QStringLiteral("result() call argument error, faulty callback was registered "
                                "at: ") +
                 entry.stackText + QStringLiteral("\n root cause is: ") +
                 QString::fromStdString(error.what()))
                    .toStdString());
        }
    }
    startWaiting(m_name);
}

void TarvelNotification::fault(const QVariant& info) {
    const TarvelNotificationPtr keeper = self();
    m_endTime = runtime::getTimer();
    const bool isFaultEvent = info.metaType() == QMetaType::fromType<remoting::FaultEvent>();
    // Set before the global handlers run, so that a handler given the request can read
    // faultEvent().
    if (isFaultEvent) m_faultEvent = info.value<remoting::FaultEvent>();
    removeFirst(tables().runningNotificationsByType[m_name], this);

    const qint32 allowed = retriesAllowed();
    // Global handlers hear of a fault only once the retries are used up. With 2 allowed, the first
    // and second faults raise m_retries to 1 and 2 and start again; the third finds 2 == 2 and
    // calls them.
    if (m_retries == allowed) {
        const auto& all = tables().faultHandlersByType;
        QList<NotificationCallback> handlers;
        if (all.contains(m_name))
            handlers = all.value(m_name);
        else
            handlers = all.value(kAll);
        for (const NotificationCallback& handler : handlers) {
            try {
                // The request is offered first here, and the fault info second; the request's own
                // callbacks below get them in the opposite order.
                handler(asVariant());
            } catch (const TypeError&) {
                handler(info);
            }
        }
    } else if (m_retries < allowed) {
        ++m_retries;
        // Starts directly instead of queuing: the request takes back the slot it has just left,
        // ahead of those waiting.
        start(true);
    }

    // Set again because the handlers or the restarted request may have changed it, and the
    // callbacks below may read it.
    if (isFaultEvent)
        m_faultEvent = info.value<remoting::FaultEvent>();
    else
        m_faultEvent.reset();

    // These callbacks run on each fault, including one that has just led to a retry, unlike the
    // global handlers.
    const QList<Registered> faults = m_faults;
    for (const Registered& entry : faults) {
        try {
            entry.callback(info);
            continue;
        } catch (const TypeError& error) {
            if (!isCoercionFailure(error)) throw;
        }
        try {
            entry.callback(asVariant());
        } catch (const TypeError& error) {
            if (!isCoercionFailure(error)) throw;
            throw CallbackArgumentError(
                (QStringLiteral("fault() call argument error, faulty callback was registered "
                                "at: ") +
                 entry.stackText + QStringLiteral("\n root exception is: ") +
                 QString::fromStdString(error.what()))
                    .toStdString());
        }
    }
    // After a retry the slot is normally taken again, so this starts others only if the limit
    // leaves room.
    startWaiting(m_name);
}

// --- callbacks and data

TarvelNotification::Registered TarvelNotification::registration(
    const NotificationCallback& callback) {
    // The stack is captured at registration, since the caller is gone by the time a callback
    // fails. Callbacks registered while debug mode is off keep an empty text.
    return Registered{callback,
                      tables().debugMode ? runtime::currentStackTrace() : QStringLiteral("")};
}

TarvelNotification& TarvelNotification::resultTo(const NotificationCallback& callback) {
    m_callbacks.append(registration(callback));
    return *this;
}

TarvelNotification& TarvelNotification::faultTo(const NotificationCallback& callback) {
    m_faults.append(registration(callback));
    return *this;
}

TarvelNotification& TarvelNotification::fromCommand(QSharedPointer<remoting::IResponder> command) {
    m_command = std::move(command);
    return *this;
}

TarvelNotification& TarvelNotification::withData(const QVariant& data) {
    m_data = data;
    return *this;
}

TarvelNotification& TarvelNotification::withKeyValueData(const QString& key,
                                                         const QVariant& value) {
    if (!m_keyValueData) m_keyValueData.emplace();
    m_keyValueData->insert(key, value);
    return *this;
}

TarvelNotification& TarvelNotification::usingFilteringContext(const QVariant& context) {
    m_filteringContext = context;
    return *this;
}

QVariant TarvelNotification::getKeyValueData(const QString& key) const {
    // A missing store and a missing key both give an invalid variant, so callers cannot tell them
    // apart.
    if (!m_keyValueData) return QVariant();
    return m_keyValueData->value(key);
}

QVariant TarvelNotification::resultData() const {
    return m_resultEvent ? m_resultEvent->result : QVariant();
}

qint32 TarvelNotification::elapsed() const {
    // Subtracts in 64 bits because the difference of two qint32 values can overflow. An end of
    // -2147483000 and a start of 2147483000 differ by -4294966000, which narrows to 1296, the
    // right span across a wrap of the timer.
    return static_cast<qint32>(static_cast<qint64>(m_endTime) - m_startTime);
}

void TarvelNotification::setAsyncToken(const remoting::PendingCallPtr& token) {
    m_asyncToken = token;
    // The call's own list tells: the request may have become a responder without
    // passing here (a call token adds itself when it starts its call).
    if (!token || token->hasResponder(this)) return;
    const TarvelNotificationPtr me = self();
    if (!me) {
        qCWarning(lcNotification).noquote()
            << "Request" << m_name << "is not owned by a shared pointer and cannot respond";
        return;
    }
    token->addResponder(me.staticCast<remoting::IResponder>());
}

// Drops payloads, events and callbacks, and with them whatever they keep alive. Name, serial,
// times and key-value data remain, and the request keeps its place in the waiting or running list.
void TarvelNotification::dispose() {
    m_parameters = QVariant();
    m_data = QVariant();
    m_filteringContext = QVariant();
    m_resultEvent.reset();
    m_faultEvent.reset();
    m_frameworkSendData.clear();
    m_command.reset();
    m_callbacks.clear();
    m_faults.clear();
}

}  // namespace nimbi::framework

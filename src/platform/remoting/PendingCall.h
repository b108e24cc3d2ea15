#pragma once

#include <QEnableSharedFromThis>
#include <QList>
#include <QSharedPointer>
#include <QVariant>
#include <functional>

#include "platform/remoting/FaultEvent.h"
#include "platform/remoting/IResponder.h"
#include "platform/remoting/RemotingMessage.h"
#include "platform/remoting/ResultEvent.h"

namespace nimbi::remoting {

class PendingCall;
using PendingCallPtr = QSharedPointer<PendingCall>;

// The pending call of one remote operation. Responders are called in the order
// they were added, each with the ResultEvent or the FaultEvent, exactly once and
// always later than the call that made the token, on the UI thread. Responders
// added after completion are not called.
class PendingCall final : public QEnableSharedFromThis<PendingCall> {
public:
    explicit PendingCall(RemotingMessage message);
    ~PendingCall();

    PendingCall(const PendingCall&) = delete;
    PendingCall& operator=(const PendingCall&) = delete;

    const RemotingMessage& message() const { return m_message; }

    // Kept alive by the token until completion.
    void addResponder(QSharedPointer<IResponder> responder);
    // Not owned: the caller keeps it alive until the call has completed.
    void addResponder(IResponder* responder);
    void addResponder(std::function<void(const ResultEvent&)> onResult,
                      std::function<void(const FaultEvent&)> onFault);

    bool hasResponder() const { return !m_responders.isEmpty(); }
    // Whether `responder` is among the responders still to be called.
    bool hasResponder(const IResponder* responder) const;
    qsizetype responderCount() const { return m_responders.size(); }

    bool isCompleted() const { return m_completed; }
    // The completion value once completed: a ResultEvent or a FaultEvent.
    QVariant completion() const;

    // Called by the channel. A second completion is ignored.
    void applyResult(const QVariant& result, const QVariant& message);
    void applyFault(const Fault& fault, const QVariant& message = {});

private:
    struct Entry {
        QSharedPointer<IResponder> owned;
        IResponder* borrowed = nullptr;
        IResponder* get() const { return owned ? owned.data() : borrowed; }
    };
    void deliver(bool isResult);

    RemotingMessage m_message;
    QList<Entry> m_responders;
    // Kept without the event's token, which would otherwise keep itself alive.
    QVariant m_completion;
    bool m_completed = false;
};

}  // namespace nimbi::remoting

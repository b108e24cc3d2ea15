/*
 * Holds one call's responders and its single completion, and passes that completion on.
 * applyResult or applyFault stores an event whose token is unset, then deliver marks the call
 * completed, takes the responder list and calls its entries in the order they were added.
 * completion() works on a copy of the stored event and fills in the token there. The object has to
 * be owned by a QSharedPointer, because sharedFromThis supplies that token.
 */
#include "platform/remoting/PendingCall.h"

#include <exception>

#include "platform/remoting/RemotingLog.h"
#include "platform/remoting/Responder.h"

namespace nimbi::remoting {

PendingCall::PendingCall(RemotingMessage message) : m_message(std::move(message)) {}

PendingCall::~PendingCall() = default;

void PendingCall::addResponder(QSharedPointer<IResponder> responder) {
    if (!responder || m_completed) return;
    m_responders.append(Entry{std::move(responder), nullptr});
}

void PendingCall::addResponder(IResponder* responder) {
    if (!responder || m_completed) return;
    m_responders.append(Entry{{}, responder});
}

void PendingCall::addResponder(std::function<void(const ResultEvent&)> onResult,
                               std::function<void(const FaultEvent&)> onFault) {
    addResponder(
        QSharedPointer<IResponder>(new Responder(std::move(onResult), std::move(onFault))));
}

bool PendingCall::hasResponder(const IResponder* responder) const {
    for (const Entry& entry : m_responders)
        if (entry.get() == responder) return true;
    return false;
}

QVariant PendingCall::completion() const {
    // In a const method sharedFromThis gives a pointer to const, while the event's token is
    // non-const, hence the cast.
    const PendingCallPtr self = qSharedPointerConstCast<PendingCall>(sharedFromThis());
    if (m_completion.canConvert<ResultEvent>()) {
        ResultEvent event = m_completion.value<ResultEvent>();
        event.token = self;
        return QVariant::fromValue(event);
    }
    if (m_completion.canConvert<FaultEvent>()) {
        FaultEvent event = m_completion.value<FaultEvent>();
        event.token = self;
        return QVariant::fromValue(event);
    }
    // Before completion the stored QVariant is invalid and converts to neither event, so callers
    // get an invalid QVariant.
    return {};
}

void PendingCall::applyResult(const QVariant& result, const QVariant& message) {
    if (m_completed) return;
    ResultEvent event;
    event.result = result;
    event.message = message;
    m_completion = QVariant::fromValue(event);
    deliver(true);
}

void PendingCall::applyFault(const Fault& fault, const QVariant& message) {
    if (m_completed) return;
    FaultEvent event;
    event.fault = fault;
    event.message = message;
    m_completion = QVariant::fromValue(event);
    deliver(false);
}

void PendingCall::deliver(bool isResult) {
    // Set before any responder runs: a responder that completes the call again or adds another
    // responder then meets the early returns above.
    m_completed = true;
    // Released before the calls, so that a responder holding this token does not
    // keep itself alive through it; the keeper holds the token during delivery.
    const QList<Entry> responders = std::exchange(m_responders, {});
    const PendingCallPtr keeper = sharedFromThis();
    const QVariant event = completion();
    for (const Entry& entry : responders) {
        IResponder* responder = entry.get();
        // Caught per responder, so one that throws does not keep the later ones from being called.
        try {
            if (isResult)
                responder->result(event);
            else
                responder->fault(event);
        } catch (const std::exception& e) {
            qCWarning(lcRemoting).noquote() << "responder of" << m_message.destination
                                            << m_message.operation << "threw:" << e.what();
        } catch (...) {
            qCWarning(lcRemoting).noquote() << "responder of" << m_message.destination
                                            << m_message.operation << "threw an unknown exception";
        }
    }
}

}  // namespace nimbi::remoting

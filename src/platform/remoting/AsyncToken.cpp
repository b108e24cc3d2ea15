#include "platform/remoting/AsyncToken.h"

#include <exception>

#include "platform/remoting/RemotingLog.h"
#include "platform/remoting/Responder.h"

namespace nimbi::remoting {

AsyncToken::AsyncToken(RemotingMessage message) : message_(std::move(message)) {}

AsyncToken::~AsyncToken() = default;

void AsyncToken::addResponder(QSharedPointer<IResponder> responder) {
    if (!responder || completed_) return;
    responders_.append(Entry{std::move(responder), nullptr});
}

void AsyncToken::addResponder(IResponder* responder) {
    if (!responder || completed_) return;
    responders_.append(Entry{{}, responder});
}

void AsyncToken::addResponder(std::function<void(const ResultEvent&)> onResult,
                              std::function<void(const FaultEvent&)> onFault) {
    addResponder(
        QSharedPointer<IResponder>(new Responder(std::move(onResult), std::move(onFault))));
}

bool AsyncToken::hasResponder(const IResponder* responder) const {
    for (const Entry& entry : responders_)
        if (entry.get() == responder) return true;
    return false;
}

QVariant AsyncToken::completion() const {
    const AsyncTokenPtr self = qSharedPointerConstCast<AsyncToken>(sharedFromThis());
    if (completion_.canConvert<ResultEvent>()) {
        ResultEvent event = completion_.value<ResultEvent>();
        event.token = self;
        return QVariant::fromValue(event);
    }
    if (completion_.canConvert<FaultEvent>()) {
        FaultEvent event = completion_.value<FaultEvent>();
        event.token = self;
        return QVariant::fromValue(event);
    }
    return {};
}

void AsyncToken::applyResult(const QVariant& result, const QVariant& message) {
    if (completed_) return;
    ResultEvent event;
    event.result = result;
    event.message = message;
    completion_ = QVariant::fromValue(event);
    deliver(true);
}

void AsyncToken::applyFault(const Fault& fault, const QVariant& message) {
    if (completed_) return;
    FaultEvent event;
    event.fault = fault;
    event.message = message;
    completion_ = QVariant::fromValue(event);
    deliver(false);
}

void AsyncToken::deliver(bool isResult) {
    completed_ = true;
    // Released before the calls, so that a responder holding this token does not
    // keep itself alive through it; the keeper holds the token during delivery.
    const QList<Entry> responders = std::exchange(responders_, {});
    const AsyncTokenPtr keeper = sharedFromThis();
    const QVariant event = completion();
    for (const Entry& entry : responders) {
        IResponder* responder = entry.get();
        try {
            if (isResult)
                responder->result(event);
            else
                responder->fault(event);
        } catch (const std::exception& e) {
            qCWarning(lcRemoting).noquote() << "responder of" << message_.destination
                                            << message_.operation << "threw:" << e.what();
        } catch (...) {
            qCWarning(lcRemoting).noquote() << "responder of" << message_.destination
                                            << message_.operation << "threw an unknown exception";
        }
    }
}

}  // namespace nimbi::remoting

/*
 * Adapts two functions to IResponder, unpacking the QVariant into the typed event before the
 * matching function is called.
 */
#pragma once

#include <functional>

#include "platform/remoting/FaultEvent.h"
#include "platform/remoting/IResponder.h"
#include "platform/remoting/ResultEvent.h"

namespace nimbi::remoting {

// An IResponder made of two functions; either may be empty.
class Responder final : public IResponder {
public:
    using ResultFunction = std::function<void(const ResultEvent&)>;
    using FaultFunction = std::function<void(const FaultEvent&)>;

    Responder(ResultFunction onResult, FaultFunction onFault)
        : onResult_(std::move(onResult)), onFault_(std::move(onFault)) {}

    void result(const QVariant& data) override {
        // Calling an empty std::function would throw, so an absent handler is skipped. If the
        // QVariant holds some other type, value() yields a default-constructed event.
        if (onResult_) onResult_(data.value<ResultEvent>());
    }
    void fault(const QVariant& info) override {
        if (onFault_) onFault_(info.value<FaultEvent>());
    }

private:
    ResultFunction onResult_;
    FaultFunction onFault_;
};

}  // namespace nimbi::remoting

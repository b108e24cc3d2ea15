#pragma once

#include <QVariant>

namespace nimbi::remoting {

// Receives the completion of a pending call. `result` gets a QVariant holding a
// ResultEvent, `fault` one holding a FaultEvent. An exception thrown here is
// caught and logged by the pending call, which goes on with the next responder.
class IResponder {
public:
    virtual ~IResponder() = default;
    virtual void result(const QVariant& data) = 0;
    virtual void fault(const QVariant& info) = 0;
};

}  // namespace nimbi::remoting

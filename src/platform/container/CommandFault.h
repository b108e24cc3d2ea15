#pragma once

#include <QVariant>

#include <stdexcept>

namespace nimbi::container {

// Thrown by a command's `execute` to end its request with a fault of its own making:
// the error handlers of the message's selector receive `fault` as it stands, as they
// would receive the fault of a remote call.
class CommandFault : public std::runtime_error {
public:
    CommandFault(const char* what, QVariant fault)
        : std::runtime_error(what), fault_(std::move(fault)) {}

    const QVariant& fault() const { return fault_; }

private:
    QVariant fault_;
};

}  // namespace nimbi::container

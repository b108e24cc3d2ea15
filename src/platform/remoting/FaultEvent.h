#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QVariant>

#include "platform/remoting/Fault.h"

namespace nimbi::remoting {

class PendingCall;

// The completion of a failed call: its Fault, the pending call it completes and
// the error message as decoded (null for transport failures).
struct FaultEvent {
    Q_GADGET
    Q_PROPERTY(nimbi::remoting::Fault fault MEMBER fault)
    Q_PROPERTY(QVariant message MEMBER message)
public:
    Fault fault;
    QSharedPointer<PendingCall> token;
    QVariant message;
};

}  // namespace nimbi::remoting

Q_DECLARE_METATYPE(nimbi::remoting::FaultEvent)

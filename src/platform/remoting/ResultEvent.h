#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QVariant>

namespace nimbi::remoting {

class PendingCall;

// The completion of a successful call: the operation's answer, the pending call
// it completes and the acknowledgement message as decoded.
struct ResultEvent {
    Q_GADGET
    Q_PROPERTY(QVariant result MEMBER result)
    Q_PROPERTY(QVariant message MEMBER message)
public:
    QVariant result;
    QSharedPointer<PendingCall> token;
    QVariant message;
};

}  // namespace nimbi::remoting

Q_DECLARE_METATYPE(nimbi::remoting::ResultEvent)

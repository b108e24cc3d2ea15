#pragma once

#include "framework/notification/ITarvelNotification.h"
#include "framework/vorp/application/CG3Event.h"
#include "platform/remoting/PendingCall.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <stdexcept>

// What the service commands share: reading a message's parameters by position as the
// delegate method's argument types, and turning the started call into the pending call
// that the container answers through.
namespace nimbi::domain::detail {

// A text parameter; a value of another type gives a missing text.
QString textAt(const QVariantList& parameters, qsizetype index);
// A Boolean parameter; a value of another type gives false.
bool flagAt(const QVariantList& parameters, qsizetype index);
// An object parameter of class F; anything else gives nullptr.
template <class F>
F* objectAt(const QVariantList& parameters, qsizetype index) {
    const QVariant value = parameters.value(index);
    if (!value.metaType().flags().testFlag(QMetaType::PointerToQObject)) return nullptr;
    return qobject_cast<F*>(value.value<QObject*>());
}
// The e-mail notice id, a 64-bit real, as the 32-bit integer the service takes: the
// fraction is dropped toward zero. An id that is not a finite number in the 32-bit range
// is refused with a container::CommandFault holding a remoting Fault, which ends the
// request with a fault to the error handlers, rather than asking for another notice.
qint32 noticeIdAt(const QVariantList& parameters, qsizetype index);

// The delegate a command was given; a command without one cannot start its call.
template <class D>
D& delegateOf(D* delegate, const framework::CG3Event& message) {
    if (!delegate)
        throw std::runtime_error("the command of " + message.type().toStdString() +
                                 " has no delegate");
    return *delegate;
}

// The pending call of the request that a delegate method started; the message becomes
// its responder, after the delegate's own responder and the request object.
remoting::PendingCallPtr pendingCallOf(const framework::ITarvelNotificationPtr& request,
                                       framework::CG3Event& message);

}  // namespace nimbi::domain::detail

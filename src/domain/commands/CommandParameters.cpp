/*
 * Reads message parameters by their stored type, without converting between kinds, and links a
 * started call to its message. A position past the end of the list reads as an invalid value, so
 * text and flag fall back to their defaults, while a notice id or a call that can't be used
 * throws.
 */
#include "domain/commands/CommandParameters.h"

#include "framework/vorp/delegate/TarvelDelegateToken.h"
#include "platform/container/CommandFault.h"
#include "platform/remoting/Fault.h"

#include <cmath>
#include <limits>

namespace nimbi::domain::detail {

QString textAt(const QVariantList& parameters, qsizetype index) {
    const QVariant value = parameters.value(index);
    // The number 5 gives a null text here, not "5".
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

bool flagAt(const QVariantList& parameters, qsizetype index) {
    const QVariant value = parameters.value(index);
    // The type test matters: toBool() alone would turn the text "true" into true.
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

qint32 noticeIdAt(const QVariantList& parameters, qsizetype index) {
    const QVariant value = parameters.value(index);
    bool converted = false;
    double id = 0.0;
    switch (value.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            id = value.toDouble(&converted);
            break;
        // Text such as "12" ends here too, leaving converted false, and is refused.
        default:
            break;
    }
    const double whole = std::trunc(id);
    // The range is tested after truncation and before the cast, which is undefined for values that
    // don't fit: 2147483647.9 passes as 2147483647, 2147483648 is refused.
    if (converted && std::isfinite(id) && whole >= std::numeric_limits<qint32>::min() &&
        whole <= std::numeric_limits<qint32>::max())
        return static_cast<qint32>(whole);

    remoting::Fault fault;
    fault.faultCode = QStringLiteral("Client.Error.InvalidArgument");
    fault.faultString = QStringLiteral("The notice id is not a 32-bit integer");
    fault.faultDetail =
        converted ? QStringLiteral("findByIdEnvoiAlerte: notice id %1").arg(id, 0, 'g', 17)
                  : QStringLiteral("findByIdEnvoiAlerte: no notice id");
    throw container::CommandFault("the notice id is outside the 32-bit range",
                                  QVariant::fromValue(fault));
}

remoting::PendingCallPtr pendingCallOf(const framework::ITarvelNotificationPtr& request,
                                       framework::CG3Event& message) {
    // A null request and one of another class both give null, and so end in the same exception.
    const auto started = request.dynamicCast<framework::TarvelDelegateToken>();
    const remoting::PendingCallPtr call = started ? started->token() : remoting::PendingCallPtr();
    if (!call)
        throw std::runtime_error("the delegate started no call for " +
                                 message.type().toStdString());
    message.setAsyncToken(call);
    return call;
}

}  // namespace nimbi::domain::detail

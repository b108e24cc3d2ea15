#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include "platform/remoting/TransportStatus.h"

namespace nimbi::remoting {

// A failure of the channel itself (connect or call phase): the root cause of a
// Fault when the server could not be reached or its answer was unusable.
// `rootCause` holds a TransportStatus.
struct ChannelFaultEvent {
    Q_GADGET
    Q_PROPERTY(QString faultCode MEMBER faultCode)
    Q_PROPERTY(QString faultString MEMBER faultString)
    Q_PROPERTY(QString faultDetail MEMBER faultDetail)
    Q_PROPERTY(QVariant rootCause MEMBER rootCause)
public:
    QString faultCode;
    QString faultString;
    QString faultDetail;
    QVariant rootCause;

    // The nested connection status, or an empty one when there is none.
    TransportStatus cause() const;

    friend bool operator==(const ChannelFaultEvent&, const ChannelFaultEvent&) = default;
};

}  // namespace nimbi::remoting

Q_DECLARE_METATYPE(nimbi::remoting::ChannelFaultEvent)

#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include "platform/remoting/ChannelFaultEvent.h"

namespace nimbi::remoting {

// The fault of a failed remote call. `rootCause` is either a ChannelFaultEvent
// (transport failures) or the server's exception object as decoded (server
// errors); `content` carries the server's extended data.
struct Fault {
    Q_GADGET
    Q_PROPERTY(QString faultCode MEMBER faultCode)
    Q_PROPERTY(QString faultString MEMBER faultString)
    Q_PROPERTY(QString faultDetail MEMBER faultDetail)
    Q_PROPERTY(QVariant rootCause MEMBER rootCause)
    Q_PROPERTY(QVariant content MEMBER content)
public:
    QString faultCode;
    QString faultString;
    QString faultDetail;
    QVariant rootCause;
    QVariant content;

    bool isChannelFault() const { return rootCause.canConvert<ChannelFaultEvent>(); }
    ChannelFaultEvent channelFault() const { return rootCause.value<ChannelFaultEvent>(); }

    friend bool operator==(const Fault&, const Fault&) = default;
};

}  // namespace nimbi::remoting

Q_DECLARE_METATYPE(nimbi::remoting::Fault)

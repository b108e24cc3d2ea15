#pragma once

#include <QMetaType>
#include <QString>

namespace nimbi::remoting {

// The status that the connection reports when an HTTP exchange fails: the cause
// nested inside a ChannelFaultEvent. `description` holds the HTTP status
// ("HTTP: Status 502") and `details` the exact address that was called, session
// suffix included, so that a lost session can be told from an unavailable server.
struct TransportStatus {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString details MEMBER details)
    Q_PROPERTY(QString level MEMBER level)
public:
    QString code;
    QString description;
    QString details;
    QString level;

    friend bool operator==(const TransportStatus&, const TransportStatus&) = default;
};

}  // namespace nimbi::remoting

Q_DECLARE_METATYPE(nimbi::remoting::TransportStatus)

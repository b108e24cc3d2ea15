#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>

namespace nimbi::remoting {

// What a pending call sent: the remote call as it was queued. `body` is the
// argument list as given; what travelled was encoded when the call was made.
struct RemotingMessage {
    Q_GADGET
    Q_PROPERTY(QString messageId MEMBER messageId)
    Q_PROPERTY(QString destination MEMBER destination)
    Q_PROPERTY(QString operation MEMBER operation)
    Q_PROPERTY(QString clientId MEMBER clientId)
    Q_PROPERTY(QVariantList body MEMBER body)
public:
    QString messageId;
    QString destination;
    QString operation;
    QString clientId;
    QVariantList body;
};

}  // namespace nimbi::remoting

Q_DECLARE_METATYPE(nimbi::remoting::RemotingMessage)

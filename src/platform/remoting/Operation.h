#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "platform/remoting/PendingCall.h"

namespace nimbi::remoting {

class RemoteObject;

// One named operation of a remote object. `send` starts the call with the
// current argument list and returns its pending call.
class Operation final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    Operation(RemoteObject* service, const QString& name);

    const QString& name() const { return name_; }
    RemoteObject* service() const { return service_; }

    const QVariantList& arguments() const { return arguments_; }
    void setArguments(const QVariantList& arguments) { arguments_ = arguments; }

    PendingCallPtr send();
    PendingCallPtr send(const QVariantList& arguments);

private:
    QPointer<RemoteObject> service_;
    QString name_;
    QVariantList arguments_;
};

}  // namespace nimbi::remoting

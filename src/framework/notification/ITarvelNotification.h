#pragma once

#include "framework/notification/NotificationCallback.h"
#include "platform/remoting/FaultEvent.h"
#include "platform/remoting/IResponder.h"
#include "platform/remoting/ResultEvent.h"

#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace nimbi::framework {

// What callers see of a request: how to send it, register result and fault callbacks,
// read its timing and attach data. A request is also the responder of the remote call
// that serves it (result and fault, each with the completion value).
class ITarvelNotification : public remoting::IResponder {
public:
    ~ITarvelNotification() override = default;

    virtual ITarvelNotification& fromCommand(QSharedPointer<remoting::IResponder> command) = 0;
    virtual ITarvelNotification& withKeyValueData(const QString& key, const QVariant& value) = 0;
    virtual ITarvelNotification& faultTo(const NotificationCallback& callback) = 0;
    virtual QVariant filteringContext() const = 0;
    virtual QVariant resultData() const = 0;
    virtual qint32 endTime() const = 0;
    virtual ITarvelNotification& usingFilteringContext(const QVariant& context) = 0;
    virtual QVariant parameters() const = 0;
    virtual QString name() const = 0;
    virtual qint32 startTime() const = 0;
    virtual ITarvelNotification& withData(const QVariant& data) = 0;
    virtual void setFilteringContext(const QVariant& context) = 0;
    virtual QVariant getKeyValueData(const QString& key) const = 0;
    virtual void setData(const QVariant& data) = 0;
    virtual ITarvelNotification& send(const QVariantList& values = {}) = 0;
    virtual std::optional<remoting::FaultEvent> faultEvent() const = 0;
    virtual QVariant data() const = 0;
    virtual qint32 elapsed() const = 0;
    virtual std::optional<remoting::ResultEvent> resultEvent() const = 0;
    virtual ITarvelNotification& resultTo(const NotificationCallback& callback) = 0;
};

using ITarvelNotificationPtr = QSharedPointer<ITarvelNotification>;

}  // namespace nimbi::framework

#pragma once

#include "framework/vorp/application/CG3Event.h"

namespace nimbi::domain {

// The request of the e-mail service.
// A factory builds the message, whose parameters list is the argument list of the remote
// operation, without sending it; `send` with the container's dispatch function gives the
// message to that function.
class EmailServiceMessage : public framework::CG3Event {
public:
    using Ptr = QSharedPointer<EmailServiceMessage>;

    EmailServiceMessage(const QString& type, const QVariant& parameters,
                        const QVariant& filteringContext = QVariant());

    // The Boolean argument is not used.
    static Ptr newFindById(double noticeId, const QVariant& context, bool unused,
                           const QVariant& model = QVariant());

protected:
    framework::TarvelNotification& doSend() override;
    framework::CG3Event* newInstance() const override;
};

}  // namespace nimbi::domain

#pragma once

#include "framework/vorp/application/CG3Event.h"

namespace nimbi::domain {

// The requests of the user service: sign-in and sign-off.
// A factory builds the message, whose parameters list is the argument list of the remote
// operation, without sending it; `send` with the container's dispatch function gives the
// message to that function.
class UserServiceMessage : public framework::CG3Event {
public:
    using Ptr = QSharedPointer<UserServiceMessage>;

    UserServiceMessage(const QString& type, const QVariant& parameters,
                       const QVariant& filteringContext = QVariant());

    // The language is whatever the caller passes; the is-mobile flag goes right after it.
    static Ptr newLoginMessage(const QString& username, const QString& password,
                               const QString& language, const QVariant& context, bool isMobile,
                               const QVariant& model = QVariant());
    static Ptr newLogoffMessage(const QVariant& context, const QVariant& model = QVariant());

protected:
    framework::TarvelNotification& doSend() override;
    framework::CG3Event* newInstance() const override;
};

}  // namespace nimbi::domain

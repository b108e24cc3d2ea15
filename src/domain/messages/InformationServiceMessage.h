#pragma once

#include "framework/vorp/application/CG3Event.h"

namespace nimbi::domain {

class InformationFilter;

// The request of the information service; it carries one InformationFilter, which the
// message refers to (the caller keeps it alive while the request runs).
// A factory builds the message, whose parameters list is the argument list of the remote
// operation, without sending it; `send` with the container's dispatch function gives the
// message to that function.
class InformationServiceMessage : public framework::CG3Event {
public:
    using Ptr = QSharedPointer<InformationServiceMessage>;

    InformationServiceMessage(const QString& type, const QVariant& parameters,
                              const QVariant& filteringContext = QVariant());

    static Ptr newFindListInformationTransportMessage(InformationFilter* filter,
                                                      const QVariant& context,
                                                      const QVariant& model = QVariant());

protected:
    framework::TarvelNotification& doSend() override;
    framework::CG3Event* newInstance() const override;
};

}  // namespace nimbi::domain

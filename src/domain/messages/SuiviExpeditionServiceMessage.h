#pragma once

#include "framework/vorp/application/CG3Event.h"

namespace nimbi::domain {

class SuiviExpeditionFilter;

// The requests of the shipment-tracking service; each carries one SuiviExpeditionFilter,
// which the message refers to (the caller keeps it alive while the request runs).
// A factory builds the message, whose parameters list is the argument list of the remote
// operation, without sending it; `send` with the container's dispatch function gives the
// message to that function.
class SuiviExpeditionServiceMessage : public framework::CG3Event {
public:
    using Ptr = QSharedPointer<SuiviExpeditionServiceMessage>;

    SuiviExpeditionServiceMessage(const QString& type, const QVariant& parameters,
                                  const QVariant& filteringContext = QVariant());

    static Ptr countInfoDestiMessage(SuiviExpeditionFilter* filter, const QVariant& context,
                                     const QVariant& model = QVariant());
    static Ptr newFindInfoDestiMessage(SuiviExpeditionFilter* filter, const QVariant& context,
                                       const QVariant& model = QVariant());
    static Ptr newFindInfoDestiSuiviMessage(SuiviExpeditionFilter* filter, const QVariant& context,
                                            const QVariant& model = QVariant());
    static Ptr newFindInfoDestiResultMessage(SuiviExpeditionFilter* filter, const QVariant& context,
                                             const QVariant& model = QVariant());
    // Asks under the result selector, like newFindInfoDestiResultMessage.
    static Ptr newFindInfoDestiInfoProMessage(SuiviExpeditionFilter* filter,
                                              const QVariant& context,
                                              const QVariant& model = QVariant());
    static Ptr newFindInfoProMessage(SuiviExpeditionFilter* filter, const QVariant& context,
                                     const QVariant& model = QVariant());

protected:
    framework::TarvelNotification& doSend() override;
    framework::CG3Event* newInstance() const override;
};

}  // namespace nimbi::domain

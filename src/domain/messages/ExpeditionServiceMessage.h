#pragma once

#include "framework/vorp/application/CG3Event.h"

namespace nimbi::domain {

class ExpeditionFilter;

// The requests of the shipment service; each carries one ExpeditionFilter, which the
// message refers to (the caller keeps it alive while the request runs).
// A factory builds the message, whose parameters list is the argument list of the remote
// operation, without sending it; `send` with the container's dispatch function gives the
// message to that function.
class ExpeditionServiceMessage : public framework::CG3Event {
public:
    using Ptr = QSharedPointer<ExpeditionServiceMessage>;

    ExpeditionServiceMessage(const QString& type, const QVariant& parameters,
                             const QVariant& filteringContext = QVariant());

    static Ptr newCountInfoPro(ExpeditionFilter* filter, const QVariant& context,
                               const QVariant& model = QVariant());
    static Ptr newFindAllByFilterDTOInfoProMessage(ExpeditionFilter* filter,
                                                   const QVariant& context,
                                                   const QVariant& model = QVariant());
    static Ptr newFindAllByFilterDTOResultMessage(ExpeditionFilter* filter, const QVariant& context,
                                                  const QVariant& model = QVariant());
    static Ptr newFindAllByFilterDTOSuiviMessage(ExpeditionFilter* filter, const QVariant& context,
                                                 const QVariant& model = QVariant());
    static Ptr newFindMesExpeditionsByFilterDTOResultMessage(ExpeditionFilter* filter,
                                                             const QVariant& context,
                                                             const QVariant& model = QVariant());
    static Ptr newFindMesExpeditionsByFilterDTOSuiviMessage(ExpeditionFilter* filter,
                                                            const QVariant& context,
                                                            const QVariant& model = QVariant());
    static Ptr newFindEnlevementsHorsSiteByFilterDTOResultMessage(
        ExpeditionFilter* filter, const QVariant& context, const QVariant& model = QVariant());
    static Ptr newFindEnlevementsHorsSiteByFilterDTOSuiviMessage(
        ExpeditionFilter* filter, const QVariant& context, const QVariant& model = QVariant());

protected:
    framework::TarvelNotification& doSend() override;
    framework::CG3Event* newInstance() const override;
};

}  // namespace nimbi::domain

#include "domain/delegates/ExpeditionServiceDelegate.h"

#include "domain/model/filters/ExpeditionFilter.h"

namespace nimbi::domain {

ExpeditionServiceDelegate::ExpeditionServiceDelegate(QSharedPointer<remoting::IResponder> responder,
                                                     QObject* parent)
    : VorpDelegate(std::move(responder), parent) {}

framework::ITarvelNotificationPtr ExpeditionServiceDelegate::counInfoPro(ExpeditionFilter* filter) {
    return run(QStringLiteral("countInfoPro"), QVariantList{QVariant::fromValue<QObject*>(filter)});
}

framework::ITarvelNotificationPtr ExpeditionServiceDelegate::findAllByFilterDTO(
    ExpeditionFilter* filter) {
    return run(QStringLiteral("findAllByFilterDTO"),
               QVariantList{QVariant::fromValue<QObject*>(filter)});
}

framework::ITarvelNotificationPtr ExpeditionServiceDelegate::findMesExpeditionsByFilterDTO(
    ExpeditionFilter* filter) {
    return run(QStringLiteral("findMesExpeditionsByFilterDTO"),
               QVariantList{QVariant::fromValue<QObject*>(filter)});
}

framework::ITarvelNotificationPtr ExpeditionServiceDelegate::findEnlevementsHorsSiteByFilterDTO(
    ExpeditionFilter* filter) {
    return run(QStringLiteral("findMesEnlevementsHorsSiteByFilterDTO"),
               QVariantList{QVariant::fromValue<QObject*>(filter)});
}

}  // namespace nimbi::domain

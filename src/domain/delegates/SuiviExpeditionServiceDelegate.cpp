/*
 * Maps three methods onto remote operations of the same channel, each passing its filter as the
 * single argument.
 */
#include "domain/delegates/SuiviExpeditionServiceDelegate.h"

#include "domain/model/filters/SuiviExpeditionFilter.h"

namespace nimbi::domain {

SuiviExpeditionServiceDelegate::SuiviExpeditionServiceDelegate(
    QSharedPointer<remoting::IResponder> responder, QObject* parent)
    : VorpDelegate(std::move(responder), parent) {}

framework::ITarvelNotificationPtr SuiviExpeditionServiceDelegate::countInfoDesti(
    SuiviExpeditionFilter* filter) {
    return run(QStringLiteral("countInfoDesti"),
               QVariantList{QVariant::fromValue<QObject*>(filter)});
}

framework::ITarvelNotificationPtr SuiviExpeditionServiceDelegate::findInfoDesti(
    SuiviExpeditionFilter* filter) {
    // The remote name differs from the method's name, so renaming the method must leave this text
    // alone.
    return run(QStringLiteral("findListInformationDestinataire"),
               QVariantList{QVariant::fromValue<QObject*>(filter)});
}

framework::ITarvelNotificationPtr SuiviExpeditionServiceDelegate::findInfoPro(
    SuiviExpeditionFilter* filter) {
    // Here too the remote operation has its own name, findListInformationPro, and that name is
    // what run receives.
    return run(QStringLiteral("findListInformationPro"),
               QVariantList{QVariant::fromValue<QObject*>(filter)});
}

}  // namespace nimbi::domain

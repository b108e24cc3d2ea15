/*
 * Turns a call with a filter into one named remote operation, started through the base class's
 * run.
 */
#include "domain/delegates/InformationServiceDelegate.h"

#include "domain/model/filters/InformationFilter.h"

namespace nimbi::domain {

InformationServiceDelegate::InformationServiceDelegate(
    QSharedPointer<remoting::IResponder> responder, QObject* parent)
    : VorpDelegate(std::move(responder), parent) {}

framework::ITarvelNotificationPtr InformationServiceDelegate::findListInformationTransport(
    InformationFilter* filter) {
    // The name must match the remote operation exactly; a null filter still gives a one-element
    // argument list.
    return run(QStringLiteral("findListInformationTransport"),
               QVariantList{QVariant::fromValue<QObject*>(filter)});
}

}  // namespace nimbi::domain

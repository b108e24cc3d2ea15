#include "domain/delegates/EmailServiceDelegate.h"

namespace nimbi::domain {

EmailServiceDelegate::EmailServiceDelegate(QSharedPointer<remoting::IResponder> responder,
                                           QObject* parent)
    : VorpDelegate(std::move(responder), parent) {}

framework::ITarvelNotificationPtr EmailServiceDelegate::findByIdEnvoiAlerte(qint32 noticeId) {
    return run(QStringLiteral("findByIdEnvoiAlerte"), QVariantList{noticeId});
}

}  // namespace nimbi::domain

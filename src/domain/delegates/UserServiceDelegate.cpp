/*
 * Starts sign-in and sign-off as remote operations, with arguments packed by position.
 */
#include "domain/delegates/UserServiceDelegate.h"

namespace nimbi::domain {

UserServiceDelegate::UserServiceDelegate(QSharedPointer<remoting::IResponder> responder,
                                         QObject* parent)
    : VorpDelegate(std::move(responder), parent) {}

framework::ITarvelNotificationPtr UserServiceDelegate::login(const QString& username,
                                                             const QString& password,
                                                             const QString& language,
                                                             bool isMobile) {
    // The order is the remote operation's argument order: three texts, then a Boolean. Swapping
    // two texts would still compile.
    return run(QStringLiteral("login"), QVariantList{username, password, language, isMobile});
}

framework::ITarvelNotificationPtr UserServiceDelegate::logoff() {
    // An empty list means a call without arguments.
    return run(QStringLiteral("logoff"), QVariantList{});
}

}  // namespace nimbi::domain

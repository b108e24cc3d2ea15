#include "framework/vorp/delegate/TarvelDelegateToken.h"

#include "framework/vorp/delegate/IVorpDelegate.h"

namespace nimbi::framework {

TarvelDelegateToken::TarvelDelegateToken(IVorpDelegate* delegate, const QString& operation,
                                         const QVariantList& arguments,
                                         const QVariant& filteringContext, qint32 maxRetries)
    : TarvelNotification(operation, arguments, filteringContext, maxRetries), delegate(delegate) {}

TarvelDelegateToken& TarvelDelegateToken::send(const QVariantList&) {
    if (!delegate) {
        qCWarning(lcNotification).noquote() << "Call" << name() << "has no delegate";
        return *this;
    }
    const remoting::AsyncTokenPtr token = delegate->doRun(name(), parameters().toList());
    m_token = token;
    if (!token) return *this;  // no call was started: nothing to answer
    if (const TarvelNotificationPtr me = self())
        token->addResponder(me.staticCast<remoting::IResponder>());
    else
        token->addResponder(static_cast<remoting::IResponder*>(this));
    return *this;
}

}  // namespace nimbi::framework

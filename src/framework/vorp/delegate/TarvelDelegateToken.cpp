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
    // The call keeps its responders until it completes; a token it could not keep
    // alive (on the stack, or owned some other way) might be gone by then.
    const TarvelNotificationPtr me = self();
    if (!me) {
        qCWarning(lcNotification).noquote()
            << "Call" << name() << "is not owned by a shared pointer and is not started";
        return *this;
    }
    const remoting::PendingCallPtr token = delegate->doRun(name(), parameters().toList());
    m_token = token;
    if (!token) return *this;  // no call was started: nothing to answer
    token->addResponder(me.staticCast<remoting::IResponder>());
    return *this;
}

}  // namespace nimbi::framework

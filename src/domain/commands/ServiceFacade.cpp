#include "domain/commands/ServiceFacade.h"

namespace nimbi::domain {

Q_LOGGING_CATEGORY(lcFacade, "nimbi.domain.facade")

void detail::sendThrough(const char* facade, bool madeByGetInstance,
                         const framework::DispatchFunction& dispatch,
                         const framework::TarvelNotificationPtr& message) {
    if (!dispatch) {
        qCWarning(lcFacade).noquote()
            << facade << "has no dispatch function"
            << (madeByGetInstance ? "(getInstance created it before the container)" : "")
            << "- the request" << message->type() << "is not sent";
        return;
    }
    message->send(dispatch);
}

}  // namespace nimbi::domain

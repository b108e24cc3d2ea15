#pragma once

#include <utility>

#include "domain/messages/ModelMessageConstants.h"
#include "domain/messages/UserServiceMessage.h"
#include "platform/analytics/AnalyticsTracker.h"
#include "platform/runtime/AppSettings.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/application/TrackerConstants.h"
#include "shell/nimbiutils/UserInfos.h"
#include "shell/views/pms/LoginPM.h"

namespace nimbi::shell {

// Adds the sign-in's shared objects to a container configuration `Base`
// (AppConfig or a configuration derived from it): the session holder, the
// local-store manager, the analytics accounts and client, and the sign-in
// model with its handlers of "UserService_login".
//
// The analytics client reports to the property that TrackerConstants
// chooses for the service host of the settings ([service] host).
template <class Base>
class WithSessionObjects : public Base {
public:
    template <class... Args>
    explicit WithSessionObjects(const runtime::AppSettings& settings, Args&&... args)
        : Base(settings, std::forward<Args>(args)...) {
        const QString host = settings.text(QStringLiteral("service"), QStringLiteral("host"));
        this->object(new UserInfos);
        this->template definition<SharedObjectManager>();
        this->object(new TrackerConstants);
        this->object(new analytics::AnalyticsTracker(TrackerConstants::getWebId(host)));
        using M = domain::ModelMessageConstants;
        this->template definition<LoginPM>()
            .inject(&LoginPM::userInfos)
            .inject(&LoginPM::tracker)
            .inject(&LoginPM::som)
            .dispatch(&LoginPM::dispatcher)
            .onResult({M::UserService_login}, &LoginPM::loginResult)
            .onError({M::UserService_login}, &LoginPM::loginFault);
    }
};

}  // namespace nimbi::shell

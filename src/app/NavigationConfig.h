/*
 * Layers the home screen's models and the navigation controller over `Base`, all within the
 * constructor. Several of them register for the same events: a sign-out reply concerns the welcome
 * model, the main model and the controller, and a count update the welcome model and the
 * controller. A change to one of those selectors or messages therefore has to be followed through
 * each chain.
 */
#pragma once

#include <utility>

#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/ModelMessageConstants.h"
#include "domain/messages/NotificationMessage.h"
#include "platform/container/Configuration.h"
#include "platform/runtime/AppSettings.h"
#include "shell/NavigationController.h"
#include "shell/nimbiutils/UserInfos.h"
#include "shell/views/pms/MainPM.h"
#include "shell/views/pms/TutoPM.h"
#include "shell/views/pms/WelcomePM.h"

namespace nimbi::shell {

// Adds the home screen's models and the navigation controller to a container
// configuration `Base` that declares the session holder (UserInfos), with
// their handlers. The app's full configuration (AppRunner) is
// WithNavigationObjects<WithListModels<WithSessionObjects<MobileAppConfig>>>.
template <class Base>
class WithNavigationObjects : public Base {
public:
    // `Base` must have declared UserInfos by the time it returns, since two of the chains inject
    // it.
    template <class... Args>
    explicit WithNavigationObjects(const runtime::AppSettings& settings, Args&&... args)
        : Base(settings, std::forward<Args>(args)...) {
        using M = domain::ModelMessageConstants;
        using A = domain::ApplicationMessage;
        // RESET_COUNT_VIEW is handled here alone, while UPDATE_COUNT_VIEW also goes to the
        // controller.
        this->template definition<WelcomePM>()
            .inject(&WelcomePM::userInfos)
            .dispatch(&WelcomePM::dispatcher)
            .onMessage({A::USER_LOGGED}, &WelcomePM::onUserLogged)
            .onMessage({A::USER_UNLOGGED}, &WelcomePM::onUserUnLogged)
            .onMessage({A::RESET_COUNT_VIEW}, &WelcomePM::onResetCountView)
            .onMessage({A::UPDATE_COUNT_VIEW}, &WelcomePM::onUpdateCountView)
            .onResult({M::UserService_logoff}, &WelcomePM::logoffResult)
            .onError({M::UserService_logoff}, &WelcomePM::logoffFault);
        // Success and failure of the sign-out share one handler, so this model finishes the same
        // way even when the server refuses the call.
        this->template definition<MainPM>()
            .dispatch(&MainPM::dispatcher)
            .onMessage({domain::NotificationMessage::UPDATE}, &MainPM::onNotificationsUpdate)
            .onResult({M::UserService_logoff}, &MainPM::logoffDone)
            .onError({M::UserService_logoff}, &MainPM::logoffDone)
            .onResult({M::EmailService_findByIdEnvoiAlerte}, &MainPM::emailResult)
            .onError({M::EmailService_findByIdEnvoiAlerte}, &MainPM::emailFault);
        // Only sends: it has a dispatch function but no handlers.
        this->template definition<TutoPM>().dispatch(&TutoPM::dispatcher);
        // The handlers are members of AbstractNavigationController, which NavigationController has
        // to derive from for these pointers to convert. Because the faults of every selector are
        // registered here, a failed sign-in, for example, concerns both LoginPM::loginFault and
        // this controller.
        this->template definition<NavigationController>(QStringLiteral("controller"))
            .inject(&AbstractNavigationController::userInfos)
            .dispatch(&AbstractNavigationController::dispatcher)
            .onMessage({A::USER_LOGGED}, &AbstractNavigationController::onUserLogged)
            .onMessage({A::USER_UNLOGGED}, &AbstractNavigationController::onUserUnLogged)
            .onMessage({A::UPDATE_COUNT_VIEW}, &AbstractNavigationController::onUpdateCountView)
            .onResult({M::UserService_logoff}, &AbstractNavigationController::onUserLogoffResult)
            // A lost session or an unavailable server is the same whatever
            // request meets it: every selector's faults come here.
            .onError(M::all(), &AbstractNavigationController::onUserLogoffError);
    }
};

}  // namespace nimbi::shell

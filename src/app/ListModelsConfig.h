/*
 * Extends a container configuration by layering: the constructor lets `Base` declare its objects,
 * then adds one definition chain per list model. A chain names the fields to inject, the dispatch
 * function, and the handlers for messages and for remote results and errors, which are keyed by
 * selector. One service method can have several selectors, one for each list that calls it, and
 * that is what keeps the replies of the lists apart. Two of the models are also tied by a value
 * that one publishes and the other subscribes to.
 */
#pragma once

// The list presentation models of the app, as a container configuration adds them.

#include <utility>

#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/ExpeditionServiceMessage.h"
#include "domain/messages/InformationServiceMessage.h"
#include "domain/messages/ModelMessageConstants.h"
#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "information/pms/InfoDestiPM.h"
#include "information/pms/InfoProPM.h"
#include "information/pms/InfoReseauPM.h"
#include "platform/runtime/AppSettings.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/UserInfos.h"
#include "tracking/pms/ExpeditionPM.h"
#include "tracking/pms/SuiviExpeditionPM.h"

namespace nimbi::shell {

// Adds to a container configuration `Base` (AppConfig with the session's objects, that
// is with the UserInfos and the SharedObjectManager the models are given by type) the
// five list presentation models: current shipments, search results, info pro, consignee
// notices and network information, each with the dispatch function, its message, result
// and error handlers by selector, and the shipment kind published under
// "ExpeCurrentAffineValue" by the current shipments model and followed by the search
// results model.
//
// It names the areas' models, so it lives with the composition root: the shell below
// knows none of them.
template <class Base>
class WithListModels : public Base {
public:
    // The settings and extra arguments are forwarded to `Base`, so wrappers of this shape can be
    // nested. `Base` is fully constructed before the body runs, hence its UserInfos and
    // SharedObjectManager are already declared when the chains below ask for them.
    template <class... Args>
    explicit WithListModels(const runtime::AppSettings& settings, Args&&... args)
        : Base(settings, std::forward<Args>(args)...) {
        using domain::ApplicationMessage;
        using M = domain::ModelMessageConstants;

        // Reused by every chain below, so each of the models hears both sign-in and sign-out.
        const QStringList logged{ApplicationMessage::USER_LOGGED};
        const QStringList unlogged{ApplicationMessage::USER_UNLOGGED};

        using tracking::SuiviExpeditionPM;
        // Three different shipment queries feed the one list, so they share a result handler and a
        // fault handler. A further query for this list needs its selector added here, or its reply
        // reaches neither.
        const QStringList suiviShipments{
            M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi,
            M::ExpeditionService_findMesExpeditionsByFilterDTOSuivi,
            M::ExpeditionService_findAllByFilterDTOSuivi};
        // `Base` is a template parameter, so `this->` is needed to find `definition` in it and
        // `template` to have the `<` read as a template argument list. The published property is
        // named by a string: renaming it in the model compiles but breaks the link with the search
        // results model, which uses the same identifier.
        this->template definition<SuiviExpeditionPM>()
            .inject(&SuiviExpeditionPM::userInfos)
            .inject(&SuiviExpeditionPM::som)
            .dispatch(&SuiviExpeditionPM::dispatcher)
            .onMessage(logged, &SuiviExpeditionPM::onUserLogged)
            .onMessage(unlogged, &SuiviExpeditionPM::onUserUnLogged)
            .onResult(suiviShipments, &SuiviExpeditionPM::onFindAllByFilterDTOResult)
            .onError(suiviShipments, &SuiviExpeditionPM::onFindAllByFilterDTOFault)
            .onResult({M::SuiviExpeditionService_findInfoDestiSuivi},
                      &SuiviExpeditionPM::onFindSuiviExpeNotif)
            .onError({M::SuiviExpeditionService_findInfoDestiSuivi},
                     &SuiviExpeditionPM::onFindSuiviExpeNotifFault)
            .publishes(SuiviExpeditionPM::AFFINE_VALUE_ID, "currentAffineValue")
            .ready(&SuiviExpeditionPM::containerReady);

        using tracking::ExpeditionPM;
        // The same three service methods as in `suiviShipments`, under the selectors of the search
        // list.
        const QStringList searchShipments{
            M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult,
            M::ExpeditionService_findMesExpeditionsByFilterDTOResult,
            M::ExpeditionService_findAllByFilterDTOResult};
        // Unlike the other four models, this one is given no SharedObjectManager. Its
        // findInfoDestiResult selector is also registered by InfoProPM below, so a change to the
        // requests that carry it concerns both models.
        this->template definition<ExpeditionPM>()
            .inject(&ExpeditionPM::userInfos)
            .dispatch(&ExpeditionPM::dispatcher)
            .onMessage(logged, &ExpeditionPM::onUserLogged)
            .onMessage(unlogged, &ExpeditionPM::onUserUnLogged)
            .onResult(searchShipments, &ExpeditionPM::onFindAllByFilterDTOResult)
            .onError(searchShipments, &ExpeditionPM::onFindAllByFilterDTOFault)
            .onResult({M::SuiviExpeditionService_findInfoDestiResult},
                      &ExpeditionPM::_onFindSuiviExpeNotif)
            .onError({M::SuiviExpeditionService_findInfoDestiResult},
                     &ExpeditionPM::onFindSuiviExpeNotifFault)
            .subscribes(SuiviExpeditionPM::AFFINE_VALUE_ID, "currentAffineValue");

        using information::InfoProPM;
        // The list and its count are separate requests with separate fault handlers, so a failed
        // count is not reported as a failed list.
        this->template definition<InfoProPM>()
            .inject(&InfoProPM::userInfos)
            .inject(&InfoProPM::som)
            .dispatch(&InfoProPM::dispatcher)
            .onMessage(logged, &InfoProPM::onUserLogged)
            .onMessage(unlogged, &InfoProPM::onUserUnLogged)
            .onResult({M::ExpeditionService_findAllByFilterDTOInfoPro},
                      &InfoProPM::onFindInfoDestiResult)
            .onError({M::ExpeditionService_findAllByFilterDTOInfoPro},
                     &InfoProPM::onFindInfoDestiFault)
            .onResult({M::ExpeditionService_countInfoPro}, &InfoProPM::onCountInfoPro)
            .onError({M::ExpeditionService_countInfoPro}, &InfoProPM::onCountInfoProFault)
            .onResult({M::SuiviExpeditionService_findInfoDestiResult},
                      &InfoProPM::_onFindInfoProNotif)
            .onError({M::SuiviExpeditionService_findInfoDestiResult},
                     &InfoProPM::_onFindInfoProNotifFault);

        using information::InfoDestiPM;
        // Takes the plain findInfoDesti selector; the Suivi variant belongs to SuiviExpeditionPM,
        // and the Result variant to ExpeditionPM and InfoProPM.
        this->template definition<InfoDestiPM>()
            .inject(&InfoDestiPM::userInfos)
            .inject(&InfoDestiPM::som)
            .dispatch(&InfoDestiPM::dispatcher)
            .onMessage(logged, &InfoDestiPM::onUserLogged)
            .onMessage(unlogged, &InfoDestiPM::onUserUnLogged)
            .onResult({M::SuiviExpeditionService_findInfoDesti},
                      &InfoDestiPM::onFindInfoDestiResult)
            .onError({M::SuiviExpeditionService_findInfoDesti}, &InfoDestiPM::onFindInfoDestiFault);

        using information::InfoReseauPM;
        // The only one of these models fed by InformationService, through a single query.
        this->template definition<InfoReseauPM>()
            .inject(&InfoReseauPM::userInfos)
            .inject(&InfoReseauPM::som)
            .dispatch(&InfoReseauPM::dispatcher)
            .onMessage(logged, &InfoReseauPM::onUserLogged)
            .onMessage(unlogged, &InfoReseauPM::onUserUnLogged)
            .onResult({M::InformationService_findListInformationTransport},
                      &InfoReseauPM::onFindListInformationTransportResult)
            .onError({M::InformationService_findListInformationTransport},
                     &InfoReseauPM::onFindListInformationTransportFault);
    }
};

}  // namespace nimbi::shell

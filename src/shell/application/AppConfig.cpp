/*
 * Declares to the container what a service request passes through. The constructor creates the
 * facades and the remote objects at once, while the delegates and the channel configuration are
 * only described, as definitions under string ids. A request is a message with a selector:
 * declareCommands maps the selector to a command class, the command is given the delegate of its
 * service, and the delegate holds the remote object and the channel settings. The parts find each
 * other by id alone, so an inject must use the same constant as the declaration it means.
 */
#include "shell/application/AppConfig.h"

#include "domain/commands/EmailServiceFacade.h"
#include "domain/commands/EmailServiceFindByIdEnvoiAlerteCommand.h"
#include "domain/commands/ExpeditionServiceCountInfoProCommand.h"
#include "domain/commands/ExpeditionServiceFacade.h"
#include "domain/commands/ExpeditionServiceFindAllByFilterDTOCommand.h"
#include "domain/commands/ExpeditionServiceFindEnlevementsHorsSiteByFilterDTOCommand.h"
#include "domain/commands/ExpeditionServiceFindMesExpeditionsByFilterDTOCommand.h"
#include "domain/commands/InformationServiceFacade.h"
#include "domain/commands/InformationServiceFindListInformationTransportCommand.h"
#include "domain/commands/SuiviExpeditionServiceCountInfoDestiCommand.h"
#include "domain/commands/SuiviExpeditionServiceFacade.h"
#include "domain/commands/SuiviExpeditionServiceFindInfoDestiCommand.h"
#include "domain/commands/SuiviExpeditionServiceFindInfoProCommand.h"
#include "domain/commands/UserServiceFacade.h"
#include "domain/commands/UserServiceLoginCommand.h"
#include "domain/commands/UserServiceLogoffCommand.h"
#include "domain/delegates/EmailServiceDelegate.h"
#include "domain/delegates/ExpeditionServiceDelegate.h"
#include "domain/delegates/InformationServiceDelegate.h"
#include "domain/delegates/SuiviExpeditionServiceDelegate.h"
#include "domain/delegates/UserServiceDelegate.h"
#include "domain/messages/ModelMessageConstants.h"
#include "framework/vorp/application/ServiceConfiguration.h"
#include "platform/container/RemotingPendingCall.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/runtime/AppSettings.h"

namespace nimbi::shell {

using namespace domain;
using framework::ServiceConfiguration;
using framework::VorpDelegate;
using M = ModelMessageConstants;

namespace {

// The remote object of one service, its destination from the settings; without the
// setting, the service's own name.
remoting::RemoteObject* remoteObject(const runtime::AppSettings& settings, const QString& id) {
    // This test only decides whether to warn. The fallback itself is the last argument of text()
    // below, so a missing entry does not stop the container from being built.
    if (!settings.contains(AppConfig::DESTINATIONS_GROUP, id))
        qCWarning(container::lcContainer).noquote()
            << "The setting [destinations]" << id << "is missing; the destination" << id
            << "is used";
    // The new object has no owner yet; declareServices passes it straight to object().
    return new remoting::RemoteObject(settings.text(AppConfig::DESTINATIONS_GROUP, id, id));
}

}  // namespace

// The destinations are read during this call, but the channel settings only later, through a kept
// pointer. The settings object must therefore still exist after the constructor has returned.
AppConfig::AppConfig(const runtime::AppSettings& settings) {
    declareServices(settings);
    declareCommands();
}

// The order of declarations inside this method does not follow the dependencies: the user facade
// asks for USER_SERVICE_DELEGATE, which is declared further down. An inject is thus a reference by
// name, to be resolved once everything is declared. The ids are plain strings, so the compiler
// does not notice one that matches no declaration.
void AppConfig::declareServices(const runtime::AppSettings& settings) {
    // The facades: a presentation model reaches each one through its getInstance.
    object(new UserServiceFacade)
        .dispatch(&UserServiceFacade::dispatch)
        .inject(USER_SERVICE_DELEGATE, &UserServiceFacade::delegate);
    object(new ExpeditionServiceFacade)
        .dispatch(&ExpeditionServiceFacade::dispatch)
        .inject(EXPEDITION_SERVICE_DELEGATE, &ExpeditionServiceFacade::delegate);
    // Takes the dispatch function alone, unlike the other four facades. The delegate of this
    // service is injected into its three commands in declareCommands.
    object(new SuiviExpeditionServiceFacade).dispatch(&SuiviExpeditionServiceFacade::dispatch);
    object(new InformationServiceFacade)
        .dispatch(&InformationServiceFacade::dispatch)
        .inject(INFORMATION_SERVICE_DELEGATE, &InformationServiceFacade::delegate);
    object(new EmailServiceFacade)
        .dispatch(&EmailServiceFacade::dispatch)
        .inject(EMAIL_SERVICE_DELEGATE, &EmailServiceFacade::delegate);

    // The remote objects of the five services.
    for (const QString& id : {USER_SERVICE, EXPEDITION_SERVICE, SUIVI_EXPEDITION_SERVICE,
                              INFORMATION_SERVICE, EMAIL_SERVICE})
        object(remoteObject(settings, id), id);

    // The channel's settings, shared by every delegate.
    const runtime::AppSettings* source = &settings;
    // The lambda captures a pointer, not a copy, and reads the settings when it runs rather than
    // on this line. The local pointer is captured by value, so the lambda does not depend on this
    // method's own variables.
    definition<ServiceConfiguration>(SERVICE_CONFIG).set([source](ServiceConfiguration& c) {
        c.applySettings(*source);
    });

    // The delegates, each with its remote object and the service configuration.
    definition<UserServiceDelegate>(USER_SERVICE_DELEGATE)
        .inject(USER_SERVICE, &VorpDelegate::service)
        .inject(SERVICE_CONFIG, &VorpDelegate::setRemotingConfiguration)
        .dispatch(&UserServiceDelegate::dispatcher);
    // Two ids per service must be kept apart: "expeditionService" is the remote object and
    // "expeditionServiceDelegate" is the delegate that receives it. Both injected members belong
    // to the base VorpDelegate, so the compiler accepts the id of another service here, and the
    // calls would then go to that service's destination.
    definition<ExpeditionServiceDelegate>(EXPEDITION_SERVICE_DELEGATE)
        .inject(EXPEDITION_SERVICE, &VorpDelegate::service)
        .inject(SERVICE_CONFIG, &VorpDelegate::setRemotingConfiguration)
        .dispatch(&ExpeditionServiceDelegate::dispatcher);
    definition<SuiviExpeditionServiceDelegate>(SUIVI_EXPEDITION_SERVICE_DELEGATE)
        .inject(SUIVI_EXPEDITION_SERVICE, &VorpDelegate::service)
        .inject(SERVICE_CONFIG, &VorpDelegate::setRemotingConfiguration)
        .dispatch(&SuiviExpeditionServiceDelegate::dispatcher);
    definition<InformationServiceDelegate>(INFORMATION_SERVICE_DELEGATE)
        .inject(INFORMATION_SERVICE, &VorpDelegate::service)
        .inject(SERVICE_CONFIG, &VorpDelegate::setRemotingConfiguration)
        .dispatch(&InformationServiceDelegate::dispatcher);
    // A further service needs the same set of entries as this one: a facade, its id in the loop
    // over the remote objects, a delegate definition and at least one command mapping.
    definition<EmailServiceDelegate>(EMAIL_SERVICE_DELEGATE)
        .inject(EMAIL_SERVICE, &VorpDelegate::service)
        .inject(SERVICE_CONFIG, &VorpDelegate::setRemotingConfiguration)
        .dispatch(&EmailServiceDelegate::dispatcher);
}

// Eleven mappings cover the eighteen selectors, and each selector stands in one mapping only. A
// mapping names the message type, the selectors and the command class, and then the delegate the
// command works with. A new selector has to be added here, since a message whose selector is not
// listed has no command in this configuration.
void AppConfig::declareCommands() {
    command<UserServiceMessage, UserServiceLoginCommand>({M::UserService_login})
        .inject(USER_SERVICE_DELEGATE, &UserServiceLoginCommand::delegate);
    command<UserServiceMessage, UserServiceLogoffCommand>({M::UserService_logoff})
        .inject(USER_SERVICE_DELEGATE, &UserServiceLogoffCommand::delegate);

    command<ExpeditionServiceMessage, ExpeditionServiceCountInfoProCommand>(
        {M::ExpeditionService_countInfoPro})
        .inject(EXPEDITION_SERVICE_DELEGATE, &ExpeditionServiceCountInfoProCommand::delegate);
    // Three selectors share one command class: a message with the InfoPro selector runs the same
    // command as one with the Suivi selector. The selector on the message is what still tells the
    // requests apart.
    command<ExpeditionServiceMessage, ExpeditionServiceFindAllByFilterDTOCommand>(
        {M::ExpeditionService_findAllByFilterDTOSuivi,
         M::ExpeditionService_findAllByFilterDTOResult,
         M::ExpeditionService_findAllByFilterDTOInfoPro})
        .inject(EXPEDITION_SERVICE_DELEGATE, &ExpeditionServiceFindAllByFilterDTOCommand::delegate);
    // Only the Suivi and Result selectors are mapped for this search; it has no InfoPro selector
    // as the one above does.
    command<ExpeditionServiceMessage, ExpeditionServiceFindMesExpeditionsByFilterDTOCommand>(
        {M::ExpeditionService_findMesExpeditionsByFilterDTOSuivi,
         M::ExpeditionService_findMesExpeditionsByFilterDTOResult})
        .inject(EXPEDITION_SERVICE_DELEGATE,
                &ExpeditionServiceFindMesExpeditionsByFilterDTOCommand::delegate);
    command<ExpeditionServiceMessage, ExpeditionServiceFindEnlevementsHorsSiteByFilterDTOCommand>(
        {M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi,
         M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult})
        .inject(EXPEDITION_SERVICE_DELEGATE,
                &ExpeditionServiceFindEnlevementsHorsSiteByFilterDTOCommand::delegate);

    // The selector without a suffix is a request of its own beside the three with one, so all four
    // must be listed.
    command<SuiviExpeditionServiceMessage, SuiviExpeditionServiceFindInfoDestiCommand>(
        {M::SuiviExpeditionService_findInfoDesti, M::SuiviExpeditionService_findInfoDestiSuivi,
         M::SuiviExpeditionService_findInfoDestiResult,
         M::SuiviExpeditionService_findInfoDestiInfoPro})
        .inject(SUIVI_EXPEDITION_SERVICE_DELEGATE,
                &SuiviExpeditionServiceFindInfoDestiCommand::delegate);
    // The selector and the command are named differently here: findListInformationPro runs the
    // FindInfoPro command. A search for one name does not lead to the other.
    command<SuiviExpeditionServiceMessage, SuiviExpeditionServiceFindInfoProCommand>(
        {M::SuiviExpeditionService_findListInformationPro})
        .inject(SUIVI_EXPEDITION_SERVICE_DELEGATE,
                &SuiviExpeditionServiceFindInfoProCommand::delegate);
    command<SuiviExpeditionServiceMessage, SuiviExpeditionServiceCountInfoDestiCommand>(
        {M::SuiviExpeditionService_countInfoDesti})
        .inject(SUIVI_EXPEDITION_SERVICE_DELEGATE,
                &SuiviExpeditionServiceCountInfoDestiCommand::delegate);

    command<InformationServiceMessage, InformationServiceFindListInformationTransportCommand>(
        {M::InformationService_findListInformationTransport})
        .inject(INFORMATION_SERVICE_DELEGATE,
                &InformationServiceFindListInformationTransportCommand::delegate);

    // The delegate id must be that of the service whose message type is mapped, here the e-mail
    // service for both.
    command<EmailServiceMessage, EmailServiceFindByIdEnvoiAlerteCommand>(
        {M::EmailService_findByIdEnvoiAlerte})
        .inject(EMAIL_SERVICE_DELEGATE, &EmailServiceFindByIdEnvoiAlerteCommand::delegate);
}

}  // namespace nimbi::shell

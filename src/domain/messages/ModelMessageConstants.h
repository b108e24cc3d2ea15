/*
 * Gives the service requests their event types, so that the code that builds a message and the
 * code that recognises it share one spelling. The message factories pass these constants as the
 * type of the event they create. A selector identifies a request inside the app and is not itself
 * the name sent to the server; the delegates hold those names separately. Being inline, the
 * constants can be defined in this header and included by several sources while remaining single
 * objects.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace nimbi::domain {

// The selectors of the service requests: service name, underscore, request name. Each
// constant is equal to its own name.
class ModelMessageConstants {
public:
    // The requests of the five remote services.
    static inline const QString UserService_login = QStringLiteral("UserService_login");
    // The same request name also occurs under VelmarService, so a comparison has to use the whole
    // selector and not just the part after the underscore.
    static inline const QString UserService_logoff = QStringLiteral("UserService_logoff");
    // Used by ExpeditionServiceMessage::newCountInfoPro.
    static inline const QString ExpeditionService_countInfoPro =
        QStringLiteral("ExpeditionService_countInfoPro");
    static inline const QString ExpeditionService_findAllByFilterDTOInfoPro =
        QStringLiteral("ExpeditionService_findAllByFilterDTOInfoPro");
    // The Suivi and Result selectors come in pairs whose factories take the same kind of filter,
    // so the type is the only thing that distinguishes the two requests.
    static inline const QString ExpeditionService_findAllByFilterDTOSuivi =
        QStringLiteral("ExpeditionService_findAllByFilterDTOSuivi");
    static inline const QString ExpeditionService_findAllByFilterDTOResult =
        QStringLiteral("ExpeditionService_findAllByFilterDTOResult");
    static inline const QString ExpeditionService_findMesExpeditionsByFilterDTOSuivi =
        QStringLiteral("ExpeditionService_findMesExpeditionsByFilterDTOSuivi");
    static inline const QString ExpeditionService_findMesExpeditionsByFilterDTOResult =
        QStringLiteral("ExpeditionService_findMesExpeditionsByFilterDTOResult");
    static inline const QString ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi =
        QStringLiteral("ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi");
    static inline const QString ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult =
        QStringLiteral("ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult");
    // Here the part after the underscore equals the operation name that InformationServiceDelegate
    // sends, but this does not hold for all selectors.
    static inline const QString InformationService_findListInformationTransport =
        QStringLiteral("InformationService_findListInformationTransport");
    // The delegate method findInfoDesti sends "findListInformationDestinataire", so cutting off
    // the service name does not give the remote operation's name.
    static inline const QString SuiviExpeditionService_findInfoDesti =
        QStringLiteral("SuiviExpeditionService_findInfoDesti");
    // This selector and the next two begin with the whole text of
    // SuiviExpeditionService_findInfoDesti. They have to be matched by equality; a test for a
    // common beginning would take all four for the same request.
    static inline const QString SuiviExpeditionService_findInfoDestiSuivi =
        QStringLiteral("SuiviExpeditionService_findInfoDestiSuivi");
    static inline const QString SuiviExpeditionService_findInfoDestiResult =
        QStringLiteral("SuiviExpeditionService_findInfoDestiResult");
    static inline const QString SuiviExpeditionService_findInfoDestiInfoPro =
        QStringLiteral("SuiviExpeditionService_findInfoDestiInfoPro");
    // This one follows the remote operation's name, while the delegate method that starts that
    // operation is called findInfoPro.
    static inline const QString SuiviExpeditionService_findListInformationPro =
        QStringLiteral("SuiviExpeditionService_findListInformationPro");
    static inline const QString SuiviExpeditionService_countInfoDesti =
        QStringLiteral("SuiviExpeditionService_countInfoDesti");
    // The type of the message built by EmailServiceMessage::newFindById, whose name is shorter
    // than the request's.
    static inline const QString EmailService_findByIdEnvoiAlerte =
        QStringLiteral("EmailService_findByIdEnvoiAlerte");
    // Requests of the portal's own services; nothing in the app sends them.
    static inline const QString VelmarService_login = QStringLiteral("VelmarService_login");
    static inline const QString VelmarService_logoff = QStringLiteral("VelmarService_logoff");
    static inline const QString VelmarService_getServerDate =
        QStringLiteral("VelmarService_getServerDate");
    // The text "ExpeditionService_" also occurs inside this prefix and inside
    // "SuiviExpeditionService_", so a service can be recognised by how the selector begins, but
    // not by searching for the name anywhere in it.
    static inline const QString VelmarExpeditionService_findCurrentInteg =
        QStringLiteral("VelmarExpeditionService_findCurrentInteg");
    static inline const QString VelmarExpeditionService_launchIntegration =
        QStringLiteral("VelmarExpeditionService_launchIntegration");
    static inline const QString VelmarExpeditionService_traitementIntegration =
        QStringLiteral("VelmarExpeditionService_traitementIntegration");
    static inline const QString VelmarExpeditionService_findLastIntegration =
        QStringLiteral("VelmarExpeditionService_findLastIntegration");
    static inline const QString VelmarExpeditionService_findDetailExpedition =
        QStringLiteral("VelmarExpeditionService_findDetailExpedition");
    static inline const QString VelmarExpeditionService_validateExpe =
        QStringLiteral("VelmarExpeditionService_validateExpe");
    static inline const QString VelmarExpeditionService_cancelInteg =
        QStringLiteral("VelmarExpeditionService_cancelInteg");
    static inline const QString VelmarExpeditionService_printExpeditionAValider =
        QStringLiteral("VelmarExpeditionService_printExpeditionAValider");
    // Extends the selector before it by "Url", just as printIntegrationIds extends
    // printIntegration; these pairs too need a comparison of the full text.
    static inline const QString VelmarExpeditionService_printExpeditionAValiderUrl =
        QStringLiteral("VelmarExpeditionService_printExpeditionAValiderUrl");
    static inline const QString VelmarExpeditionService_printIntegration =
        QStringLiteral("VelmarExpeditionService_printIntegration");
    static inline const QString VelmarExpeditionService_printIntegrationIds =
        QStringLiteral("VelmarExpeditionService_printIntegrationIds");

    // Every selector above, services first.
    static QStringList all() {
        // The list is written by hand, in the order of the declarations: a new constant is missing
        // from it until it is added here as well. The 18 requests of the remote services take
        // indexes 0 to 17, and the 14 Velmar requests follow from index 18. Each call builds a new
        // list, so a caller may change its result without affecting others; the strings share
        // their data with the constants.
        return {UserService_login,
                UserService_logoff,
                ExpeditionService_countInfoPro,
                ExpeditionService_findAllByFilterDTOInfoPro,
                ExpeditionService_findAllByFilterDTOSuivi,
                ExpeditionService_findAllByFilterDTOResult,
                ExpeditionService_findMesExpeditionsByFilterDTOSuivi,
                ExpeditionService_findMesExpeditionsByFilterDTOResult,
                ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi,
                ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult,
                InformationService_findListInformationTransport,
                SuiviExpeditionService_findInfoDesti,
                SuiviExpeditionService_findInfoDestiSuivi,
                SuiviExpeditionService_findInfoDestiResult,
                SuiviExpeditionService_findInfoDestiInfoPro,
                SuiviExpeditionService_findListInformationPro,
                SuiviExpeditionService_countInfoDesti,
                EmailService_findByIdEnvoiAlerte,
                VelmarService_login,
                VelmarService_logoff,
                VelmarService_getServerDate,
                VelmarExpeditionService_findCurrentInteg,
                VelmarExpeditionService_launchIntegration,
                VelmarExpeditionService_traitementIntegration,
                VelmarExpeditionService_findLastIntegration,
                VelmarExpeditionService_findDetailExpedition,
                VelmarExpeditionService_validateExpe,
                VelmarExpeditionService_cancelInteg,
                VelmarExpeditionService_printExpeditionAValider,
                VelmarExpeditionService_printExpeditionAValiderUrl,
                VelmarExpeditionService_printIntegration,
                VelmarExpeditionService_printIntegrationIds};
    }
};

}  // namespace nimbi::domain

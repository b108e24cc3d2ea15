#pragma once

#include "domain/model/user/UserSession.h"

#include <QString>

namespace nimbi::shell {

// The portal's constants that the app compares with.
class DravonConstants {
public:
    // Shipment kinds; any other value, none included, means every shipment.
    static inline const QString EXPE = QStringLiteral("EXP");  // the user's own shipments
    static inline const QString ENLE = QStringLiteral("ENL");  // removals outside the site
    static inline const QString RET = QStringLiteral("RET");   // returns

    // The label of the granted service that gives automatic order integration.
    static inline const QString& INTEGRATION_EXPE_SERVICE =
        domain::UserSession::INTEGRATION_EXPE_SERVICE;

    // The path of the portal's page for a forgotten identifier.
    static inline const QString FORGOT_PASSWORD_PATH =
        QStringLiteral("/agence/client/webservices/recuperationInfo.do");
    // Where the portal lives: group and key of the app's settings file.
    static inline const QString PORTAL_SETTINGS_GROUP = QStringLiteral("portal");
    static inline const QString PORTAL_HOST_KEY = QStringLiteral("host");

    // The page for a forgotten identifier on the given portal host
    // ("https://portal.example"), a trailing slash of the host dropped.
    static QString URL_FORGOT_PASSWORD(const QString& portalHost);
    // The same page on the portal host of the app's settings.
    static QString URL_FORGOT_PASSWORD();

    DravonConstants() = delete;
};

}  // namespace nimbi::shell

#pragma once

#include "platform/container/Configuration.h"

#include <QString>

namespace nimbi::runtime {
class AppSettings;
}

namespace nimbi::shell {

// The app's shared objects and command mappings, but for the navigation controller
// (MobileAppConfig adds it): the five service facades, the five remote objects with their
// destinations (settings group [destinations]), the five service delegates, the service
// configuration "serviceConfig" (settings group [service]) and the eighteen request
// selectors mapped to their commands.
//
// The settings are read when the container is built; they must outlive the build.
class AppConfig : public container::Configuration {
public:
    static inline const QString SERVICE_CONFIG = QStringLiteral("serviceConfig");
    static inline const QString DESTINATIONS_GROUP = QStringLiteral("destinations");

    static inline const QString USER_SERVICE = QStringLiteral("userService");
    static inline const QString EXPEDITION_SERVICE = QStringLiteral("expeditionService");
    static inline const QString SUIVI_EXPEDITION_SERVICE = QStringLiteral("suiviExpeditionService");
    static inline const QString INFORMATION_SERVICE = QStringLiteral("informationService");
    static inline const QString EMAIL_SERVICE = QStringLiteral("emailService");

    static inline const QString USER_SERVICE_DELEGATE = QStringLiteral("userServiceDelegate");
    static inline const QString EXPEDITION_SERVICE_DELEGATE =
        QStringLiteral("expeditionServiceDelegate");
    static inline const QString SUIVI_EXPEDITION_SERVICE_DELEGATE =
        QStringLiteral("suiviExpeditionServiceDelegate");
    static inline const QString INFORMATION_SERVICE_DELEGATE =
        QStringLiteral("informationServiceDelegate");
    static inline const QString EMAIL_SERVICE_DELEGATE = QStringLiteral("emailServiceDelegate");

    // Creates the facades at once: nothing may call their getInstance before.
    explicit AppConfig(const runtime::AppSettings& settings);

private:
    void declareServices(const runtime::AppSettings& settings);
    void declareCommands();
};

}  // namespace nimbi::shell

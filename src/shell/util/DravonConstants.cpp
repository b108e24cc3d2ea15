/*
 * Builds the address of the portal's page for a forgotten identifier from a host and a fixed path.
 */
#include "shell/util/DravonConstants.h"

#include "platform/runtime/AppSettings.h"

namespace nimbi::shell {

QString DravonConstants::URL_FORGOT_PASSWORD(const QString& portalHost) {
    // The path begins with a slash, so all trailing ones are cut from the host; an empty host
    // leaves the bare path.
    QString host = portalHost.trimmed();
    while (host.endsWith(u'/')) host.chop(1);
    return host + FORGOT_PASSWORD_PATH;
}

QString DravonConstants::URL_FORGOT_PASSWORD() {
    return URL_FORGOT_PASSWORD(
        runtime::AppSettings::instance().text(PORTAL_SETTINGS_GROUP, PORTAL_HOST_KEY));
}

}  // namespace nimbi::shell

/*
 * Picks the analytics property id for a portal address, reading ids and host addresses from the
 * settings on each call. The short form of getWebId supplies the two runtime facts; the long form
 * holds the whole decision.
 */
#include "shell/application/TrackerConstants.h"

#include "platform/runtime/AppSettings.h"
#include "platform/runtime/Runtime.h"
#include "shell/util/RuntimeCapabilities.h"

namespace nimbi::shell {

namespace {

QString setting(const char* key, const char* defaultValue) {
    return runtime::AppSettings::instance().text(
        QStringLiteral("analytics"), QString::fromLatin1(key), QString::fromLatin1(defaultValue));
}

}  // namespace

QString TrackerConstants::WEB_ID_RECETTE() {
    return setting("webIdRecette", "NB-20731-2");
}

QString TrackerConstants::WEB_ID_PROD() {
    return setting("webIdProd", "NB-20731-1");
}

QString TrackerConstants::WEB_ID_LOCAL() {
    return setting("webIdLocal", "NB-20731-3");
}

QString TrackerConstants::RECETTE_HOST() {
    return setting("recetteHost", "http://recette.velmar.example");
}

QString TrackerConstants::PROD_HOST() {
    return setting("prodHost", "http://www.velmar.example");
}

QString TrackerConstants::getWebId(const QString& hostAddress) {
    return getWebId(hostAddress, RuntimeCapabilities::isDebug(), runtime::isDebuggerAttached());
}

QString TrackerConstants::getWebId(const QString& hostAddress, bool debugBuild,
                                   bool debuggerAttached) {
    // Tested before the host, so even the production address gives the local id here. A debug
    // build without a debugger goes on to the host tests.
    if (debugBuild && debuggerAttached) return WEB_ID_LOCAL();
    // Without the emptiness test, a blank host setting would match a blank address.
    if (!hostAddress.isEmpty() && hostAddress == RECETTE_HOST()) return WEB_ID_RECETTE();
    if (!hostAddress.isEmpty() && hostAddress == PROD_HOST()) return WEB_ID_PROD();
    return WEB_ID_LOCAL();
}

}  // namespace nimbi::shell

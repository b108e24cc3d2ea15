/*
 * Passes requests on to Qt, or to a replacement held in one plain pointer that is looked up on
 * each systemServices() call.
 */
#include "platform/runtime/SystemServices.h"

#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace nimbi::runtime {

namespace {
SystemServices* installed = nullptr;
}

bool SystemServices::openUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // The message leaves out the address itself.
        qCWarning(lcRuntime) << "Refusing to open an address that is not http or https";
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void SystemServices::exit(int code) {
    // Returns to the caller; the event loop ends once control is back in it.
    QCoreApplication::exit(code);
}

SystemServices& systemServices() {
    static SystemServices system;
    return installed ? *installed : system;
}

void setSystemServices(SystemServices* services) {
    installed = services;
}

}  // namespace nimbi::runtime

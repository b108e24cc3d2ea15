/*
 * Gives the UI a view of the running platform: its version, its density class and the opening of
 * URLs. The answers are fetched from Platform on each call, not cached, and its two change signals
 * are passed on as one changed().
 */
#include "platform/ui/Device.h"

#include "platform/runtime/Platform.h"
#include "platform/runtime/SystemServices.h"

#include <QUrl>

namespace nimbi::ui {

using runtime::Platform;

Device::Device(QObject* parent) : QObject(parent) {
    Platform& p = Platform::instance();
    connect(&p, &Platform::versionStringChanged, this, &Device::changed);
    connect(&p, &Platform::densityClassChanged, this, &Device::changed);
}

// Goes by the first three letters of the version string, compared with case: "IOS" matches, "ios"
// does not.
bool Device::isMobile() {
    const QString v = Platform::instance().versionString();
    return v.startsWith(QLatin1String("IOS")) || v.startsWith(QLatin1String("AND")) ||
           v.startsWith(QLatin1String("QNX"));
}

int Device::densityClass() {
    return Platform::instance().densityClass();
}

bool Device::openUrl(const QString& url) {
    // An empty string returns false without reaching the system service; other text is parsed
    // strictly, so QUrl does not repair malformed input.
    return !url.isEmpty() && runtime::systemServices().openUrl(QUrl(url, QUrl::StrictMode));
}

QString Device::version() const {
    return Platform::instance().versionString();
}

// Chooses a value by exact density class, with no rounding to the nearest one. In this form
// DENSITY_160 falls under `other`; the four-argument form gives it a value of its own.
QVariant Device::pick(const QVariant& at320, const QVariant& at240, const QVariant& other) {
    switch (densityClass()) {
        case Platform::DENSITY_320:
            return at320;
        case Platform::DENSITY_240:
            return at240;
        default:
            return other;
    }
}

QVariant Device::pick(const QVariant& at320, const QVariant& at240, const QVariant& at160,
                      const QVariant& other) {
    switch (densityClass()) {
        case Platform::DENSITY_320:
            return at320;
        case Platform::DENSITY_240:
            return at240;
        case Platform::DENSITY_160:
            return at160;
        default:
            return other;
    }
}

}  // namespace nimbi::ui

#include "shell/views/UiSettings.h"

#include <QQmlEngine>

namespace nimbi::shell {

UiSettings* UiSettings::instance() {
    // Lives as long as the program: every engine shares it.
    static UiSettings* settings = new UiSettings();
    return settings;
}

UiSettings* UiSettings::create(QQmlEngine*, QJSEngine*) {
    UiSettings* settings = instance();
    QQmlEngine::setObjectOwnership(settings, QQmlEngine::CppOwnership);
    return settings;
}

void UiSettings::setPortalHost(const QString& host) {
    if (m_portalHost == host) return;
    m_portalHost = host;
    emit portalHostChanged();
}

}  // namespace nimbi::shell

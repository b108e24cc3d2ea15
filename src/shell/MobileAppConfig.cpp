/*
 * Forwards the settings to the AppConfig base, which does the work.
 */
#include "shell/MobileAppConfig.h"

namespace nimbi::shell {

MobileAppConfig::MobileAppConfig(const runtime::AppSettings& settings) : AppConfig(settings) {}

}  // namespace nimbi::shell

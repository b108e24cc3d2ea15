#pragma once

#include "shell/application/AppConfig.h"

namespace nimbi::shell {

// The configuration from which the app builds its container, on mobile and desktop alike:
// everything of AppConfig, and the navigation controller.
class MobileAppConfig : public AppConfig {
public:
    explicit MobileAppConfig(const runtime::AppSettings& settings);
};

}  // namespace nimbi::shell

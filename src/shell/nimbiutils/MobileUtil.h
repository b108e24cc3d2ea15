#pragma once

#include <QString>

namespace nimbi::shell {

// The platform tests: mobile or desktop branch, iOS, tablet, portrait, soft
// keyboard. Each reads the runtime afresh at every call.
class MobileUtil {
public:
    // Platform codes that open the runtime's version string.
    static inline const QString MOBILE_IOS = QStringLiteral("IOS");
    static inline const QString MOBILE_ANDROID = QStringLiteral("AND");
    static inline const QString MOBILE_PLAYBOOK = QStringLiteral("QNX");

    static constexpr unsigned DEFAULT_TABLET_THRESHOLD = 960;

    // The version string begins with "IOS", "AND" or "QNX".
    static bool isMobile();
    static bool isIOS();
    // On mobile, a screen higher than the threshold; anywhere, a screen wider
    // than it.
    static bool isTablet(unsigned threshold = DEFAULT_TABLET_THRESHOLD);
    // On mobile, the application is higher than wide.
    static bool isPortrait();
    // On mobile, the soft keyboard covers an area of some width and height.
    static bool isKeyBoardActive();

    MobileUtil() = delete;
};

}  // namespace nimbi::shell

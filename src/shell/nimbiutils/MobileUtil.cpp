#include "shell/nimbiutils/MobileUtil.h"

#include "platform/runtime/Platform.h"

namespace nimbi::shell {

namespace {

QString platformCode() {
    return runtime::Platform::instance().versionString().left(3);
}

}  // namespace

bool MobileUtil::isMobile() {
    const QString code = platformCode();
    return code == MOBILE_IOS || code == MOBILE_ANDROID || code == MOBILE_PLAYBOOK;
}

bool MobileUtil::isIOS() {
    return platformCode() == MOBILE_IOS;
}

bool MobileUtil::isTablet(unsigned threshold) {
    const QSize size = runtime::Platform::instance().screenSize();
    const auto above = [threshold](int length) {
        return length > 0 && static_cast<unsigned>(length) > threshold;
    };
    return (isMobile() && above(size.height())) || above(size.width());
}

bool MobileUtil::isPortrait() {
    return isMobile() && runtime::Platform::instance().orientation() == runtime::Platform::Portrait;
}

bool MobileUtil::isKeyBoardActive() {
    if (!isMobile()) return false;
    const QRectF keyboard = runtime::Platform::instance().keyboardRect();
    return keyboard.width() != 0 && keyboard.height() != 0;
}

}  // namespace nimbi::shell

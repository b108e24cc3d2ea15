/*
 * Answers each platform question from the first three characters of the runtime's version string,
 * from the size of the application's area, or from both, and keeps no result between calls.
 */
#include "shell/nimbiutils/MobileUtil.h"

#include "platform/runtime/Platform.h"
#include "platform/ui/Stage.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace nimbi::shell {

namespace {

// A version string shorter than three characters comes back whole, matches no code and so counts
// as desktop.
QString platformCode() {
    return runtime::Platform::instance().versionString().left(3);
}

// The application's drawing surface: its window's size once the application
// object is in one, else what the runtime reports for the screen.
QSize applicationArea() {
    // A window without width or height is passed over, so a size asked for before layout comes
    // from the screen.
    if (const auto* app = qobject_cast<const QQuickItem*>(ui::Stage::applicationObject()))
        if (const QQuickWindow* w = app->window(); w && w->width() > 0 && w->height() > 0)
            return w->size();
    return runtime::Platform::instance().screenSize();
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
    const QSize size = applicationArea();
    const auto above = [threshold](int length) {
        // The sign test must come before the cast: -1 as unsigned would exceed any usual
        // threshold. With 960, a length of 960 is not above and 961 is.
        return length > 0 && static_cast<unsigned>(length) > threshold;
    };
    return (isMobile() && above(size.height())) || above(size.width());
}

bool MobileUtil::isPortrait() {
    const QSize size = applicationArea();
    return isMobile() && size.height() > size.width();
}

bool MobileUtil::isKeyBoardActive() {
    if (!isMobile()) return false;
    const QRectF keyboard = runtime::Platform::instance().keyboardRect();
    return keyboard.width() != 0 && keyboard.height() != 0;
}

}  // namespace nimbi::shell

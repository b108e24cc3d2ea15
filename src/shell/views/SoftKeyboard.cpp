/*
 * Turns the platform's keyboard rectangle into a yes-or-no property that is computed afresh on
 * each read.
 */
#include "shell/views/SoftKeyboard.h"

#include "platform/runtime/Platform.h"

namespace nimbi::shell {

SoftKeyboard::SoftKeyboard(QObject* parent) : QObject(parent) {
    // The signal is passed straight on, so shownChanged can come while shown() stays the same, as
    // when the keyboard only grows taller.
    connect(&runtime::Platform::instance(), &runtime::Platform::keyboardRectChanged, this,
            &SoftKeyboard::shownChanged);
}

bool SoftKeyboard::shown() const {
    const QRectF area = runtime::Platform::instance().keyboardRect();
    return area.width() != 0 && area.height() != 0;
}

}  // namespace nimbi::shell

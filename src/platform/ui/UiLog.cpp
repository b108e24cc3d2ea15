/*
 * Defines lcUi, whose messages are filtered under the name nimbi.ui.
 */
#include "platform/ui/UiLog.h"

namespace nimbi::ui {

Q_LOGGING_CATEGORY(lcUi, "nimbi.ui")

}  // namespace nimbi::ui

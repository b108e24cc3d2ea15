/*
 * Defines the logging category that the remoting code writes to.
 */
#include "platform/remoting/RemotingLog.h"

namespace nimbi::remoting {
Q_LOGGING_CATEGORY(lcRemoting, "nimbi.remoting")
}  // namespace nimbi::remoting

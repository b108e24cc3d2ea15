/*
 * Derives the build kind from NDEBUG on the first call and answers later calls from the stored
 * flag.
 */
#include "shell/util/RuntimeCapabilities.h"

namespace nimbi::shell {

bool RuntimeCapabilities::isDebug() {
    if (!s_hasDeterminedDebugStatus) {
#ifdef NDEBUG
        s_isDebug = false;
#else
        s_isDebug = true;
#endif
        s_hasDeterminedDebugStatus = true;
    }
    return s_isDebug;
}

}  // namespace nimbi::shell

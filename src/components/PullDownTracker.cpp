#include "components/PullDownTracker.h"

namespace nimbi::components {

void PullDownTracker::move(double v) {
    switch (state_) {
        case Armed:
            state_ = v < TRIGGERING_REFRESH_POSITION ? Release
                     : v < FIRST_THRESHOLD           ? Pull
                                                     : Normal;
            break;
        case Normal:
            // One step at a time: a jump past the trigger shows the pull state
            // first, the release state on a later move.
            if (v < FIRST_THRESHOLD) state_ = Pull;
            break;
        case Pull:
            if (v < TRIGGERING_REFRESH_POSITION)
                state_ = Release;
            else if (v >= FIRST_THRESHOLD)
                state_ = Normal;
            break;
        case Release:
            if (v >= TRIGGERING_REFRESH_POSITION) state_ = Pull;
            break;
        case Disarmed:
            break;
    }
}

bool PullDownTracker::up(double v) {
    if (!listensForUp()) return false;
    // Decided by the position at finger up alone, whatever state was shown.
    if (v < TRIGGERING_REFRESH_POSITION) {
        state_ = Disarmed;
        return true;
    }
    state_ = Armed;
    return false;
}

}  // namespace nimbi::components

#pragma once

namespace nimbi::components {

// The gesture of the pull-to-refresh header, apart from any drawing: fed with
// the scroll position at each finger move and at finger up (or the finger
// leaving the list), it tells which state to show and when to refresh. The
// scroll position is below 0 while the list is pulled down past its top.
class PullDownTracker {
public:
    enum State { Armed, Normal, Pull, Release, Disarmed };

    static constexpr int FIRST_THRESHOLD = -50;
    static constexpr int TRIGGERING_REFRESH_POSITION = -80;

    State state() const { return state_; }
    // Whether finger moves matter now, and finger up.
    bool listensForMoves() const { return state_ != Disarmed; }
    bool listensForUp() const { return state_ == Normal || state_ == Pull || state_ == Release; }

    // A finger move at position v.
    void move(double v);
    // Finger up or roll-out at position v; true when the refresh fires.
    bool up(double v);
    // The refresh is over: the next finger move starts a new gesture.
    void refreshTerminated() { state_ = Armed; }

private:
    State state_ = Armed;
};

}  // namespace nimbi::components

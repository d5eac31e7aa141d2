/*
 * Polls the registered touch source once per update and raises the down or up event from the phase
 * of the last touch in its list. Source and events live in one function-local static, so they
 * exist from first use, whichever call comes first.
 */
#include "sdk/utilities/TouchTrackingUtility.h"

#include "sdk/core/QuenzarSDK.h"

namespace com::quenzar::sdk {
namespace {

struct TrackerState {
    TouchTrackingUtility::Source source;
    jv::Event<int> down;
    jv::Event<int> up;
};

TrackerState& State() {
    static TrackerState state;
    return state;
}

}  // namespace

void TouchTrackingUtility::SetSource(Source source) {
    State().source = std::move(source);
}

void TouchTrackingUtility::Initialize() {
    QuenzarSDK::AddListener("Unity_OnUpdate", NoArgCallback::Of(&TouchTrackingUtility::Check));
}

jv::Event<int>& TouchTrackingUtility::TouchDownTracked() {
    return State().down;
}

jv::Event<int>& TouchTrackingUtility::TouchUpTracked() {
    return State().up;
}

std::vector<TrackedTouch> TouchTrackingUtility::Touches() {
    return State().source ? State().source() : std::vector<TrackedTouch>{};
}

void TouchTrackingUtility::Check() {
    const std::vector<TrackedTouch> touches = Touches();
    if (touches.empty()) {
        return;
    }
    const int count = static_cast<int>(touches.size());
    // An older touch that ends while a newer one is held raises nothing.
    const TouchPhase newest = touches.back().phase;
    if (newest == TouchPhase::Began) {
        State().down.Raise(count);
    }
    if (newest == TouchPhase::Ended) {
        State().up.Raise(count);
    }
}

// The update listener stays registered; without a source its check returns early.
void TouchTrackingUtility::ResetForTests() {
    State().source = nullptr;
    State().down.Clear();
    State().up.Clear();
}

}  // namespace com::quenzar::sdk

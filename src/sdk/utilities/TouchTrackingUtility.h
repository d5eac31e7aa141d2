#pragma once
// The SDK's view of the screen's touches, for touch tracking in analytics and level tracking.
//
// The application registers a touch source: each frame it describes the current touches, oldest first,
// with the control that the user-interface event system finds for each (the object behind the touch, or
// its nearest parent, that is a button or takes pointer clicks, downs or ups), written as
// "Parent/Control" or "Control" for an object without a parent. Once `Initialize` has run, every
// "Unity_OnUpdate" looks at the newest touch only: when it has just begun, `TouchDownTracked` is raised
// with the touch count; then, when it has just ended, `TouchUpTracked`. The events are static, so
// listeners may subscribe before the tracker starts. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace com::quenzar::sdk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TrackedTouch {
    TouchPhase phase = TouchPhase::Began;
    bool hasPointerData = true;  // false when the event system has no data for this touch
    std::string pressedControl;  // control of the pressed object, or of the last pressed one; empty: none
    std::string hoverControl;    // control under the pointer's ray-cast (current, else press); empty: none
};

class TouchTrackingUtility {
public:
    using Source = std::function<std::vector<TrackedTouch>()>;

    static void SetSource(Source source);
    // Start-up hook (after the first scene has loaded): the per-frame check starts.
    static void Initialize();

    static jv::Event<int>& TouchDownTracked();
    static jv::Event<int>& TouchUpTracked();

    // This frame's touches, as the source describes them (none without a source).
    static std::vector<TrackedTouch> Touches();

    static void ResetForTests();

private:
    static void Check();
};

}  // namespace com::quenzar::sdk

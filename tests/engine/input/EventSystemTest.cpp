#include "engine/input/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace jv {
namespace {

// Shared by all loggers, so it shows the order across objects as well as within one.
std::vector<std::string> gLog;

// Logs every pointer callback as "down:A#1" (moment, object, pointer id).
struct PointerLog : Component,
                    IPointerDownHandler,
                    IPointerUpHandler,
                    IPointerClickHandler,
                    IBeginDragHandler,
                    IDragHandler,
                    IEndDragHandler,
                    IPointerEnterHandler,
                    IPointerExitHandler {
    void Write(const char* moment, const PointerEvent& e) {
        gLog.push_back(std::string(moment) + ":" + GetObject().Name() + "#" + std::to_string(e.pointerId));
        // Kept as a copy so that a test can look at the event's fields after the frame that
        // delivered it.
        last = e;
    }
    void OnPointerDown(PointerEvent& e) override { Write("down", e); }
    // A cancelled pointer arrives through the same callback as a release; only the flag tells them
    // apart.
    void OnPointerUp(PointerEvent& e) override { Write(e.cancelled ? "cancel" : "up", e); }
    void OnPointerClick(PointerEvent& e) override { Write("click", e); }
    void OnBeginDrag(PointerEvent& e) override { Write("begin", e); }
    void OnDrag(PointerEvent& e) override { Write("drag", e); }
    void OnEndDrag(PointerEvent& e) override { Write("end", e); }
    void OnPointerEnter(PointerEvent& e) override { Write("enter", e); }
    void OnPointerExit(PointerEvent& e) override { Write("exit", e); }
    PointerEvent last;
};

// Left half of the screen is object A, right half object B.
struct HalvesRaycaster : IPointerRaycaster {
    // Tests swap these in mid-gesture to put something else under a pointer; null means that
    // nothing is hit on that side.
    Object* left = nullptr;
    Object* right = nullptr;
    bool rightTakesInputWhileFrozen = false;
    bool Raycast(vec2 point, PointerHit& hit) override {
        hit.object = point.x < 540.0f ? left : right;
        // Only the right half can be let through a freeze, which leaves the left half to show what
        // is held back.
        hit.takesInputWhileFrozen = hit.object == right && rightTakesInputWhileFrozen;
        return hit.object != nullptr;
    }
};

// A panel drawn over everything, over the middle of the left half, that reads the pointer by itself.
struct PanelOverlay : IPointerOverlay {
    // From x = 200 up to but not including 400, at any height: x = 300 is covered, while 100 and
    // 800 are not.
    bool Covers(vec2 point) override { return point.x >= 200.0f && point.x < 400.0f; }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLog.clear();
        scene.MakeCurrent();
        // Clears what an earlier test left in the shared event system; it has to come before the
        // raycaster is added, which would otherwise be dropped again.
        events.Reset();
        a = &scene.CreateObject("A");
        b = &scene.CreateObject("B");
        logA = &a->Add<PointerLog>();
        logB = &b->Add<PointerLog>();
        halves.left = a;
        halves.right = b;
        events.AddRaycaster(halves);
        // A component hears no pointer before its first frame, so without this the logs would stay
        // empty.
        scene.RunFrame();  // the loggers start
    }
    void TearDown() override {
        Engine::SetFrozen(false);
        // The raycaster was registered by reference and dies with the fixture, so the event system
        // must let go of it here.
        events.Reset();
    }

    // Time only moves forward, by a sixtieth of a second a frame, and pointer calls made since the
    // last update take effect here.
    void Frame() { events.Update(time += 1.0f / 60.0f); }

    EventSystem& events = EventSystem::Instance();
    Scene scene;
    HalvesRaycaster halves;
    Object* a = nullptr;
    Object* b = nullptr;
    PointerLog* logA = nullptr;
    PointerLog* logB = nullptr;
    float time = 0.0f;
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, TapIsDownUpClick) {
    events.PointerDown(1, {100, 100});
    Frame();
    // Two units from the press: too little for a drag, so the release is a plain click. The finger
    // then leaves the screen, which is why an exit follows.
    events.PointerUp(1, {102, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#1", "down:A#1", "up:A#1", "click:A#1", "exit:A#1"}));
}

TEST_F(EventSystemTest, PressedObjectKeepsThePointerWhereverItGoes) {
    events.PointerDown(1, {100, 100});
    Frame();
    events.PointerMove(1, {800, 100});
    Frame();
    // A gets the end of the drag and the release, but no click, since B is under the pointer by
    // now.
    events.PointerUp(1, {800, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#1", "down:A#1", "exit:A#1", "enter:B#1", "begin:A#1", "drag:A#1", "end:A#1", "up:A#1",
                         "exit:B#1"}));
    EXPECT_EQ(logA->last.target, b);  // under the pointer now
    EXPECT_EQ(logA->last.pressedObject, a);
    EXPECT_EQ(logA->last.pressPosition, vec2(100, 100));
}

TEST_F(EventSystemTest, AtMostOneDragAPointerAFrameCarryingTheWholeMove) {
    events.PointerDown(1, {100, 100});
    Frame();
    gLog.clear();
    events.PointerMove(1, {120, 100});
    events.PointerMove(1, {140, 110});
    events.PointerMove(1, {160, 130});
    Frame();
    EXPECT_EQ(gLog, (Log{"begin:A#1", "drag:A#1"}));
    // Three moves become one drag, whose delta runs from the press to the last position: (160 -
    // 100, 130 - 100).
    EXPECT_EQ(logA->last.delta, vec2(60, 30));
    gLog.clear();
    events.PointerMove(1, {170, 130});
    Frame();
    EXPECT_EQ(gLog, Log{"drag:A#1"});
    // Measured from the last frame's position, not from the press: 170 - 160 = 10.
    EXPECT_EQ(logA->last.delta, vec2(10, 0));
}

TEST_F(EventSystemTest, SmallMovesBelowTheThresholdStillClick) {
    events.PointerDown(1, {100, 100});
    // (4, 3) is a distance of 5, which starts no drag. The whole gesture is queued within one
    // frame and still delivers its full sequence.
    events.PointerMove(1, {104, 103});
    events.PointerUp(1, {104, 103});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#1", "down:A#1", "up:A#1", "click:A#1", "exit:A#1"}));
}

// A click needs the pressed object under the pointer at the release, looked up then: a finger held still
// while something comes up over the object clicks nothing; once it has gone again, the release clicks.
TEST_F(EventSystemTest, AClickGoesToWhatIsUnderTheStillPointerAtRelease) {
    Object& cover = scene.CreateObject("Cover");
    cover.Add<PointerLog>();
    scene.RunFrame();
    events.PointerDown(1, {100, 100});
    Frame();
    halves.left = &cover;  // comes up over A while the finger is held
    Frame();
    // The release looks up its position again and finds the cover, so hover changes first. A still
    // gets its release but no click.
    events.PointerUp(1, {100, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#1", "down:A#1", "exit:A#1", "enter:Cover#1", "up:A#1", "exit:Cover#1"}));

    gLog.clear();
    halves.left = a;
    events.PointerDown(1, {100, 100});
    Frame();
    halves.left = &cover;
    // No pointer event is queued for this frame, and the log expected below has no trace of the
    // cover: a still pointer's hover is not looked up again until its next event.
    Frame();
    halves.left = a;  // gone again before the release
    events.PointerUp(1, {100, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#1", "down:A#1", "up:A#1", "click:A#1", "exit:A#1"}));
}

TEST_F(EventSystemTest, CancelledTouchSendsEndDragAndUpButNoClick) {
    events.PointerDown(2, {100, 100});
    events.PointerMove(2, {200, 100});
    Frame();
    gLog.clear();
    // The drag is ended before the cancel is delivered, so a handler that saw a drag begin also
    // sees it finish.
    events.PointerCancel(2);
    Frame();
    EXPECT_EQ(gLog, (Log{"end:A#2", "cancel:A#2", "exit:A#2"}));
    EXPECT_FALSE(events.IsPointerDown(2));
}

TEST_F(EventSystemTest, FocusLossReleasesEveryPointerEvenOneThatWentDownThisFrame) {
    events.PointerDown(1, {100, 100});
    Frame();
    events.PointerDown(2, {800, 100});
    // The second press is still queued at this point. It is delivered first and cancelled
    // afterwards, so B is not left with a press that has no end.
    events.ReleaseAll();
    Frame();
    EXPECT_FALSE(events.AnyPointerDown());
    EXPECT_EQ(gLog, (Log{"enter:A#1", "down:A#1", "enter:B#2", "down:B#2", "cancel:A#1", "exit:A#1", "cancel:B#2",
                         "exit:B#2"}));
}

TEST_F(EventSystemTest, TwoFingersAreIndependent) {
    events.PointerDown(1, {100, 100});
    events.PointerDown(2, {800, 100});
    Frame();
    events.PointerMove(1, {100, 300});
    events.PointerMove(2, {800, 300});
    Frame();
    // The finger was dragged 200 units but lifts over the object it pressed, so a click still
    // follows the end of the drag.
    events.PointerUp(2, {800, 300});
    Frame();
    events.PointerUp(1, {100, 300});
    Frame();
    EXPECT_EQ(gLog,
              (Log{"enter:A#1", "down:A#1", "enter:B#2", "down:B#2", "begin:A#1", "drag:A#1", "begin:B#2", "drag:B#2",
                   "end:B#2", "up:B#2", "click:B#2", "exit:B#2", "end:A#1", "up:A#1", "click:A#1", "exit:A#1"}));
}

TEST_F(EventSystemTest, EventsWalkUpToTheNearestAncestorThatHandlesThem) {
    // The child has no handlers of its own, so its parent A receives the events, while the event's
    // target remains the child.
    Object& child = scene.CreateObject("Child", a);
    halves.left = &child;
    events.PointerDown(1, {100, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#1", "down:A#1"}));
    EXPECT_EQ(logA->last.target, &child);
    // A disabled handler hears nothing: the walk goes past it.
    gLog.clear();
    // Disabled between press and release: A was pressed, yet it gets neither the release, the
    // click nor the exit.
    logA->SetEnabled(false);
    events.PointerUp(1, {100, 100});
    Frame();
    EXPECT_TRUE(gLog.empty());
}

TEST_F(EventSystemTest, MouseHoverEntersAndExitsWithoutAPress) {
    events.PointerMove(0, {100, 100});
    Frame();
    events.PointerMove(0, {800, 100});
    Frame();
    events.PointerDown(0, {800, 100});
    // The log below ends with the click: the mouse still hovers after its button goes up, where a
    // lifted finger would leave the object.
    events.PointerUp(0, {800, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#0", "exit:A#0", "enter:B#0", "down:B#0", "up:B#0", "click:B#0"}));
}

TEST_F(EventSystemTest, DestroyingThePressedObjectMidPressIsSafe) {
    events.PointerDown(1, {100, 100});
    Frame();
    a->Destroy();
    // Carries out the destruction asked for above, so the event system has to cope with a pressed
    // object that no longer exists.
    scene.RunDestroys();
    events.PointerMove(1, {200, 100});
    events.PointerUp(1, {200, 100});
    // Otherwise the raycaster would go on handing out a pointer to the destroyed object.
    halves.left = nullptr;
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#1", "down:A#1"}));
}

TEST_F(EventSystemTest, RawTouchListFollowsPhasesFrameByFrame) {
    events.PointerDown(3, {10, 10});
    Frame();
    ASSERT_EQ(events.Touches().size(), 1u);
    EXPECT_EQ(events.Touches()[0].phase, TouchPhase::Began);
    Frame();
    // With no new input the touch goes from Began to Stationary by itself after one frame.
    EXPECT_EQ(events.Touches()[0].phase, TouchPhase::Stationary);
    events.PointerMove(3, {15, 20});
    Frame();
    EXPECT_EQ(events.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(events.Touches()[0].delta, vec2(5, 10));
    events.PointerUp(3, {15, 20});
    Frame();
    // An ended touch stays in the list for one frame, so that code polling the list can see it,
    // and is gone in the next.
    EXPECT_EQ(events.Touches()[0].phase, TouchPhase::Ended);
    Frame();
    EXPECT_TRUE(events.Touches().empty());
}

// Held back: no press, hover or click for what does not take input while frozen; the press that was going on
// when the freeze began was released by whoever froze the game.
TEST_F(EventSystemTest, WhileFrozenOnlyHitsThatTakeInputWhileFrozenAreDelivered) {
    halves.rightTakesInputWhileFrozen = true;
    Engine::SetFrozen(true);
    Frame();
    time += 1.0f;  // past the freeze's first moment, in which presses reach nothing
    events.PointerDown(1, {100, 100});
    events.PointerDown(2, {900, 100});
    Frame();
    // The left half does not take input while frozen, so this press found no target, and its
    // release below is not delivered either.
    EXPECT_EQ(events.PointerTarget(1), nullptr);
    events.PointerUp(1, {100, 100});
    events.PointerUp(2, {900, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:B#2", "down:B#2", "up:B#2", "click:B#2", "exit:B#2"}));
    Engine::SetFrozen(false);
    gLog.clear();
    // Unfrozen, the same spot reaches A again without further setup.
    events.PointerDown(1, {100, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#1", "down:A#1"}));
}

TEST_F(EventSystemTest, AComponentHearsNoPointerBeforeItsFirstFrame) {
    // Enabled since the last frame pass (as everything is during a freeze): the press comes first.
    Object& late = scene.CreateObject("Late");
    late.Add<PointerLog>();
    halves.left = &late;
    events.PointerDown(1, {100, 100});
    Frame();
    // Starts the late component while the finger is already down on it.
    scene.RunFrame();
    // The move lets the component be entered, but its 200 units start no drag, as the press never
    // reached it. For the same reason the release brings no up and no click, only the exit.
    events.PointerMove(1, {300, 100});
    Frame();
    events.PointerUp(1, {300, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:Late#1", "exit:Late#1"})) << "the press began before Late had started";
    gLog.clear();

    events.PointerDown(1, {100, 100});
    Frame();
    events.PointerUp(1, {100, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:Late#1", "down:Late#1", "up:Late#1", "click:Late#1", "exit:Late#1"}));
}

TEST_F(EventSystemTest, AHoveringPointerEntersAComponentOnceItHasStarted) {
    Object& late = scene.CreateObject("Late");
    late.Add<PointerLog>();
    halves.left = &late;
    events.PointerMove(0, {100, 100});
    Frame();
    // The pointer is over the object, but its component has not started, so the enter is withheld
    // rather than lost.
    EXPECT_EQ(gLog, Log{});
    scene.RunFrame();
    // Still over the same object: the enter now comes although the pointer has not left and
    // returned.
    events.PointerMove(0, {110, 100});
    Frame();
    EXPECT_EQ(gLog, Log{"enter:Late#0"});
}

// What an overlay covers is in front of everything: a gesture begun on it reaches no object for as long as
// it lasts, wherever it goes; one begun beside it keeps its object while it crosses the overlay, and a
// hovering mouse leaves an object for the overlay.
TEST_F(EventSystemTest, AGestureBegunOnAnOverlayReachesNothingWhileItLasts) {
    PanelOverlay panel;
    events.AddOverlay(panel);
    PointerHit hit;
    // Without the panel this point would hit A; the overlay hides it from direct lookups as well.
    EXPECT_FALSE(events.Raycast({300, 100}, hit));
    EXPECT_TRUE(events.Raycast({100, 100}, hit));

    events.PointerDown(1, {300, 100});
    Frame();
    ASSERT_EQ(events.Touches().size(), 1u) << "the raw touch list has it, for the overlay to read";
    EXPECT_EQ(events.Touches()[0].phase, TouchPhase::Began);
    // Leaves the panel for A and then crosses to B. Neither is entered, since where the gesture
    // began decides for its whole length.
    events.PointerMove(1, {100, 100});
    Frame();
    events.PointerMove(1, {800, 100});
    Frame();
    events.PointerUp(1, {800, 100});
    Frame();
    EXPECT_EQ(gLog, Log{});

    events.PointerDown(2, {100, 100});
    Frame();
    events.PointerMove(2, {300, 100});
    Frame();
    // Released over the panel: A keeps its drag and gets the release, but no click, as it is not
    // under the pointer.
    events.PointerUp(2, {300, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#2", "down:A#2", "exit:A#2", "begin:A#2", "drag:A#2", "end:A#2", "up:A#2"}));

    gLog.clear();
    events.PointerMove(0, {100, 100});
    Frame();
    events.PointerMove(0, {300, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#0", "exit:A#0"}));

    gLog.clear();
    // The panel is a local registered by reference, so it has to be taken out before the test
    // returns. The same point then reaches A again.
    events.RemoveOverlay(panel);
    events.PointerDown(3, {300, 100});
    events.PointerUp(3, {300, 100});
    Frame();
    EXPECT_EQ(gLog, (Log{"enter:A#3", "down:A#3", "up:A#3", "click:A#3", "exit:A#3"}));
}

}  // namespace
}  // namespace jv

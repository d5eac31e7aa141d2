#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace jv {
namespace {

// A game's full-screen button under an advertisement that covers only the top half of the screen, so that
// a tap on the bottom half reaches the game unless the freeze holds it back.
class FrozenInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetWindowSize({1080, 1920});
        scene.MakeCurrent();
        events.Reset();
        events.AddRaycaster(UiRaycaster::Instance());
        AddButton(CreateCanvas(scene, "Game"), "game", {0, 0}, {1, 1});
        Object& ad = CreateCanvas(scene, "Ad", {.sortOrder = 30000, .takesInputWhileFrozen = true});
        adCanvas = &ad;
        Object& nested = CreateStretched(ad, "Nested");
        nested.Add<Canvas>(CanvasSettings{.sortOrder = 30001, .overrideSorting = true});
        AddButton(nested, "ad", {0, 0.5f}, {1, 1});
        scene.RunFrame();  // the buttons start
    }
    void TearDown() override {
        Engine::Reset();  // also ends a hold and drops the work a test wired into the frame
        events.Reset();
        scene.Clear();
    }

    void AddButton(Object& canvas, std::string name, vec2 anchorMin, vec2 anchorMax) {
        Object& object = CreateElement(canvas, name, {.anchorMin = anchorMin, .anchorMax = anchorMax});
        object.Add<Image>();
        object.Add<Button>().Clicked.Subscribe(owner, [this, name] { clicks.push_back(name); });
    }
    // Freezes the game and lets a person see what came up over it.
    void Freeze() {
        Engine::SetFrozen(true);
        events.Update(time);
        events.Update(time += 1.0f);
    }
    void Tap(vec2 point) {
        events.PointerDown(1, point);
        events.Update(time += 0.1f);
        events.PointerUp(1, point);
        events.Update(time += 0.1f);
    }

    EventSystem& events = EventSystem::Instance();
    Scene scene;
    Object* adCanvas = nullptr;
    Owner owner;
    std::vector<std::string> clicks;
    float time = 0.0f;
};

TEST_F(FrozenInputTest, WhileFrozenOnlyCanvasesMarkedForItTakeTaps) {
    const vec2 gameOnly{540, 400};
    const vec2 adArea{540, 1500};
    Tap(gameOnly);
    Tap(adArea);
    EXPECT_EQ(clicks, (std::vector<std::string>{"game", "ad"}));

    clicks.clear();
    Freeze();
    Tap(gameOnly);
    Tap(adArea);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ad"})) << "a nested canvas inherits the mark";

    clicks.clear();
    Engine::SetFrozen(false);
    Tap(gameOnly);
    EXPECT_EQ(clicks, (std::vector<std::string>{"game"}));
}

// The level-end NEXT moves on by itself and an advertisement comes up where it was: a tap the player began
// for NEXT in that moment is not a click on the advertisement.
TEST_F(FrozenInputTest, APressInTheFirstMomentOfAFreezeReachesNothing) {
    const vec2 adArea{540, 1500};
    Engine::SetFrozen(true);
    events.Update(time);
    const float grace = events.settings.freezeGraceSeconds;
    events.PointerDown(1, adArea);
    events.Update(time += 0.5f * grace);
    events.PointerUp(1, adArea);
    events.Update(time += grace);
    EXPECT_TRUE(clicks.empty()) << "begun before anyone could see the advertisement";

    Tap(adArea);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ad"})) << "once it has been seen, it takes taps";

    clicks.clear();
    Engine::SetFrozen(false);
    events.Update(time += 0.1f);
    Engine::SetFrozen(true);
    events.PointerDown(1, adArea);
    events.Update(time += 0.1f);
    events.PointerUp(1, adArea);
    events.Update(time += 0.1f);
    EXPECT_TRUE(clicks.empty()) << "each freeze has its first moment";
}

// While the game is held for the drawing programs, what stood over it (the consent prompt) takes taps in
// the held frames at once, with no first moment: it did not just come up. The game beneath takes none.
TEST_F(FrozenInputTest, InAHeldFrameOnlyCanvasesMarkedForItTakeTaps) {
    const vec2 gameOnly{540, 400};
    const vec2 adArea{540, 1500};
    Engine::Reset();
    Engine::SetDrawing(true);
    Engine::SetProgramsReadyCheck([] { return false; });
    Engine::AddFrameWork(FramePhase::Input, "pointer events", [this] { events.Update(time += 0.1f); });
    Engine::HoldUntilProgramsReady();
    ASSERT_TRUE(Engine::Held());
    const auto tapInHeldFrames = [this](vec2 point) {
        events.PointerDown(1, point);
        Engine::RunHeldFrame();
        events.PointerUp(1, point);
        Engine::RunHeldFrame();
    };
    tapInHeldFrames(adArea);
    tapInHeldFrames(gameOnly);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ad"}));
}

// Without a freeze, a card that comes up over a button the player is holding still takes that button's
// click away: the release looks again at what is under the finger.
TEST_F(FrozenInputTest, ACardThatComesUpOverAHeldButtonTakesItsClickAway) {
    const vec2 adArea{540, 1500};
    adCanvas->SetActive(false);
    events.PointerDown(1, adArea);
    events.Update(time += 0.1f);
    adCanvas->SetActive(true);
    scene.RunFrame();
    events.Update(time += 0.1f);
    events.PointerUp(1, adArea);
    events.Update(time += 0.1f);
    EXPECT_TRUE(clicks.empty()) << "pressed on the game, released on the card";

    Tap(adArea);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ad"}));
}

}  // namespace
}  // namespace jv

// The debug windows are in front of the game: a press on one reaches no game button under it, whatever the
// windows have seen of the pointer yet, while a press beside it does.

#include <imgui.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace jv {
namespace {

constexpr glm::ivec2 kFramebuffer{540, 960};  // half the game's pixels
// A window 200 x 100 framebuffer pixels at (100, 100) from the top left: game x 200..600, y 1520..1720.
const ImVec2 kWindowAt{100.0f, 100.0f};
const ImVec2 kWindowSize{200.0f, 100.0f};
constexpr vec2 kOnWindow{400.0f, 1620.0f};
constexpr vec2 kBesideWindow{800.0f, 1620.0f};

void PanelWindow(ImGuiWindowFlags flags) {
    ImGui::SetNextWindowPos(kWindowAt);
    ImGui::SetNextWindowSize(kWindowSize);
    ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration | flags);
    ImGui::Button("Press");
    ImGui::End();
}

// A game's full-screen button under the debug windows.
class DebugGuiInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetWindowSize({1080, 1920});
        Time::Reset();
        scene.MakeCurrent();
        events.Reset();
        events.AddRaycaster(UiRaycaster::Instance());
        events.AddOverlay(DebugGuiOverlay::Instance());
        Object& canvas = CreateCanvas(scene, "Game");
        Object& button = CreateStretched(canvas, "GameButton");
        button.Add<Image>();
        button.Add<Button>().Clicked.Subscribe(owner, [this] { ++clicks; });
        scene.RunFrame();  // the button starts
    }
    void TearDown() override {
        events.Reset();
        scene.Clear();
        DebugGui::Shutdown();
        Time::Reset();
    }

    // Two passes, as frames go: a window that sizes itself first shows in its second.
    void Pass(const std::function<void()>& windows) {
        for (int frame = 0; frame < 2; ++frame) {
            DebugGui::BeginFrame(kFramebuffer, 1.0f / 60.0f);
            windows();
            DebugGui::EndFrame();
        }
    }
    // The windows have not seen this pointer: it goes down and up before any pass feeds them.
    int ClicksOfATap(vec2 point) {
        const int before = clicks;
        events.PointerDown(1, point);
        events.Update(seconds += 0.1f);
        events.PointerUp(1, point);
        events.Update(seconds += 0.1f);
        return clicks - before;
    }

    EventSystem& events = EventSystem::Instance();
    Scene scene;
    Owner owner;
    int clicks = 0;
    float seconds = 0.0f;
};

TEST_F(DebugGuiInputTest, APressOnAWindowMissesTheGameButtonUnderItAndOneBesideItClicks) {
    Pass([] { PanelWindow(ImGuiWindowFlags_None); });
    EXPECT_EQ(ClicksOfATap(kOnWindow), 0);
    EXPECT_EQ(ClicksOfATap(kBesideWindow), 1);

    // Pressed on the window and released on the game: still the window's.
    events.PointerDown(2, kOnWindow);
    events.Update(seconds += 0.1f);
    events.PointerMove(2, kBesideWindow);
    events.Update(seconds += 0.1f);
    events.PointerUp(2, kBesideWindow);
    events.Update(seconds += 0.1f);
    EXPECT_EQ(clicks, 1);
}

// Only a window that takes the pointer, drawn in the frame just before, stands in front of the game.
TEST_F(DebugGuiInputTest, WindowsThatLetThePointerThroughOrWereNotDrawnLastFrameCoverNothing) {
    const auto window = [] { PanelWindow(ImGuiWindowFlags_None); };
    const auto nothing = [] {};
    const auto frames = [](int count) {
        return [count] {
            for (int frame = 0; frame < count; ++frame) {
                Time::BeginFrame(1.0 / 60.0);
            }
        };
    };
    struct Case {
        const char* name;
        std::function<void()> windows;
        std::function<void()> since;  // what happens between the pass and the tap
        int clicksOnWindow;
    };
    const std::vector<Case> cases = {
        {"a window taking the pointer, drawn this frame", window, nothing, 0},
        {"the same, drawn the frame before", window, frames(1), 0},
        {"a window marked to take no input", [] { PanelWindow(ImGuiWindowFlags_NoInputs); }, nothing, 1},
        {"a pass with no window", nothing, nothing, 1},
        {"a window not drawn since", window, frames(2), 1},
        {"a window of a run whose clock has begun again", window, [] { Time::Reset(); }, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Pass(each.windows);
        each.since();
        EXPECT_EQ(ClicksOfATap(kOnWindow), each.clicksOnWindow);
        EXPECT_EQ(ClicksOfATap(kBesideWindow), 1);
    }
}

}  // namespace
}  // namespace jv

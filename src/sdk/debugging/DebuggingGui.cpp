/*
 * Builds the closures that draw the debugging overlays through Dear ImGui, one call per GUI pass.
 * The value boxes and the button are laid out in game pixels and converted to window pixels by one
 * scale; the value boxes and the restart notice also follow the debugging resolution through its
 * ratio to the screen. Those two keep no state of their own between passes, while the button holds
 * its place and press state in an object its closure shares.
 */
#include "sdk/debugging/DebuggingGui.h"

#include <imgui.h>

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/base/Screen.h"
#include "sdk/debugging/Debugging.h"

namespace com::quenzar::sdk {
namespace {

constexpr float kBoxFontSize = 128.0f;  // game pixels
constexpr float kBoxLeftFraction = 0.625f;
constexpr float kIgaButtonSize = 200.0f;  // game pixels
constexpr ImGuiWindowFlags kOverlay = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;

// Window pixels a game pixel.
float Scale() {
    // The width alone sets the scale for both axes, so shapes keep their proportions: a window 540
    // wide over a 1080 screen gives 0.5.
    return ImGui::GetIO().DisplaySize.x / jv::Screen::Width();
}

ImVec2 Px(float x, float y) {
    return {x * Scale(), y * Scale()};
}

// The factors of the current resolution over the screen's size.
ImVec2 Factors() {
    const Resolution resolution = Debugging::GetResolution();
    return {static_cast<float>(resolution.width) / jv::Screen::Width(),
            static_cast<float>(resolution.height) / jv::Screen::Height()};
}

void Box(const char* id, ImVec2 position, ImVec2 size, const std::string& text, float fontSize) {
    ImGui::SetNextWindowPos(position);
    ImGui::SetNextWindowSize(size);
    ImGui::Begin(id, nullptr, kOverlay | ImGuiWindowFlags_NoInputs);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // kOverlay turns the window's own background off, so the box paints its backdrop itself,
    // before the text that must lie on top.
    draw->AddRectFilled(position, {position.x + size.x, position.y + size.y}, IM_COL32(0, 0, 0, 191));
    const float pixels = fontSize * Scale();
    // Measuring stops at the box's width, so the centred text never starts left of the box.
    const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(pixels, size.x, 0.0f, text.c_str());
    draw->AddText(ImGui::GetFont(), pixels,
                  {position.x + (size.x - extent.x) * 0.5f, position.y + (size.y - extent.y) * 0.5f}, IM_COL32_WHITE,
                  text.c_str());
    ImGui::End();
}

struct IgaButton {
    std::function<void(bool)> toggle;
    ImVec2 topLeft{-1.0f, -1.0f};  // game pixels; the screen centre at first
    bool armed = true;
    // With armed and pointerDown both true at the start, the first pass with the pointer up calls
    // toggle(false) without a press; the next toggle then passes true.
    bool pointerDown = true;
    bool on = false;
    int counter = 0;

    void Pass() {
        if (topLeft.x < 0.0f) {
            topLeft = {jv::Screen::Width() * 0.5f, jv::Screen::Height() * 0.5f};
        }
        ImGui::SetNextWindowPos(Px(topLeft.x, topLeft.y));
        ImGui::Begin("##InGameAdsDebugging", nullptr, kOverlay | ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::PushButtonRepeat(true);
        const bool held = ImGui::Button("TOGGLE IGA DEBUG", Px(kIgaButtonSize, kIgaButtonSize));
        ImGui::PopButtonRepeat();
        ImGui::End();
        // Hold runs before the release test, so a press that the button reports only in the
        // release pass still arms the toggle.
        if (held) {
            Hold();
        }
        if (ImGui::GetIO().MouseDown[0]) {
            pointerDown = true;
            return;
        }
        if (armed && pointerDown) {
            toggle(on);
            on = !on;
        } else if (!armed) {
            // Reached a pass after the toggle at the earliest, since that pass disarms first; only
            // then can a new press arm again.
            counter = 0;
        }
        armed = false;
        pointerDown = false;
    }

    void Hold() {
        if (counter == 0) {
            armed = true;
        }
        const ImVec2 pointer = ImGui::GetIO().MousePos;
        // Centres the button under the pointer from the next pass on: a pointer at 300 with scale
        // 0.5 is game pixel 600, so the left edge goes to 500.
        topLeft = {pointer.x / Scale() - kIgaButtonSize * 0.5f, pointer.y / Scale() - kIgaButtonSize * 0.5f};
        ++counter;
    }
};

}  // namespace

std::function<void()> DebuggingGui::ValueBox(std::function<float()> value, float top) {
    return [value = std::move(value), top] {
        const ImVec2 factors = Factors();
        const float width = jv::Screen::Width();
        // The id is the window's identity in ImGui, so boxes drawn together need different ones;
        // two with a top above 0 would share a window.
        Box(top > 0.0f ? "##TimeScale" : "##Fps", Px(width * kBoxLeftFraction, top * factors.y),
            Px(width / 3.0f * factors.x, kBoxHeight * factors.y), fmt::format("{:.1f}", value()), kBoxFontSize);
    };
}

std::function<void()> DebuggingGui::RestartNotice() {
    return [] {
        const ImVec2 screen = ImGui::GetIO().DisplaySize;
        const ImVec2 factors = Factors();
        const ImVec2 size{screen.x * factors.x, screen.y * factors.y};
        ImGui::SetNextWindowPos({0.0f, 0.0f});
        ImGui::SetNextWindowSize(size);
        ImGui::Begin("##PleaseRestartApp", nullptr, kOverlay);
        ImDrawList* draw = ImGui::GetWindowDrawList();
        draw->AddRectFilled({0.0f, 0.0f}, size, IM_COL32(0, 0, 0, 255));
        const char* text = "Please Re-Open The App";
        const float pixels = 4.0f * ImGui::GetFontSize();
        const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(pixels, size.x, 0.0f, text);
        draw->AddText(ImGui::GetFont(), pixels, {(size.x - extent.x) * 0.5f, (size.y - extent.y) * 0.5f},
                      IM_COL32(255, 0, 255, 255), text);
        ImGui::End();
    };
}

std::function<void()> DebuggingGui::InGameAdsButton(std::function<void(bool)> toggle) {
    // std::function needs a copyable closure; through the shared pointer its copies all act on the
    // same button state.
    auto button = std::make_shared<IgaButton>();
    button->toggle = std::move(toggle);
    return [button] { button->Pass(); };
}

}  // namespace com::quenzar::sdk

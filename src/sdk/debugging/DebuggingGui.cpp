#include "sdk/debugging/DebuggingGui.h"

#include <imgui.h>

#include <array>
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
    draw->AddRectFilled(position, {position.x + size.x, position.y + size.y}, IM_COL32(0, 0, 0, 191));
    const float pixels = fontSize * Scale();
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
        topLeft = {pointer.x / Scale() - kIgaButtonSize * 0.5f, pointer.y / Scale() - kIgaButtonSize * 0.5f};
        ++counter;
    }
};

struct EventsWindowState {
    AnalyticsEventsList* events = nullptr;
    DebuggingGui::EventsWindowActions actions;
    bool hidden = false;
    float backgroundAlpha = 0.75f;
    float textAlpha = 1.0f;
    float titleSize = 32.0f;  // game pixels
    float nameSize = 26.0f;
    float valueSize = 24.0f;
    std::array<char, 256> filter{};

    void Pass() {
        const ImVec2 screen = ImGui::GetIO().DisplaySize;
        const ImVec2 factors = Factors();
        if (hidden) {
            ShowButton();
            return;
        }
        ImGui::SetNextWindowPos({0.0f, 0.1f * screen.y});
        ImGui::SetNextWindowSize({screen.x * factors.x, 0.8f * screen.y * factors.y});
        ImGui::SetNextWindowBgAlpha(backgroundAlpha);
        ImGui::Begin("##EventsWindow", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        if (!Header()) {
            ImGui::End();
            return;  // closed: the list it showed is gone
        }
        List(screen);
        ImGui::End();
        SideButtons(screen);
    }

    void ShowButton() {
        ImGui::SetNextWindowPos({0.0f, 0.1f * ImGui::GetIO().DisplaySize.y});
        ImGui::Begin("##EventsShow", nullptr, kOverlay | ImGuiWindowFlags_AlwaysAutoResize);
        if (ImGui::Button("Show")) {
            hidden = false;
            actions.shown(true);
        }
        ImGui::End();
    }

    // False when the window was closed.
    bool Header() {
        if (ImGui::Button("Hide")) {
            hidden = true;
            actions.shown(false);
        }
        ImGui::SameLine();
        if (ImGui::Button("Close")) {
            actions.close();
            return false;
        }
        ImGui::TextColored({0, 1, 0, textAlpha}, "Filter");
        ImGui::SameLine();
        if (ImGui::InputText("##Filter", filter.data(), filter.size())) {
            events->SetFilter(filter.data());
        }
        return true;
    }

    void List(ImVec2 screen) {
        ImGui::BeginChild("##Events", {0.8f * screen.x, 0.0f}, false, ImGuiWindowFlags_AlwaysVerticalScrollbar);
        ImDrawList* draw = ImGui::GetWindowDrawList();
        for (const auto& shown : events->Filtered()) {
            Line(draw, fmt::format("{} [{}]", shown.name, shown.stamp), titleSize, {0, 1, 0, textAlpha});
            if (!shown.parameters) {
                continue;
            }
            for (const auto& [name, value] : *shown.parameters) {
                Line(draw, name + " :" + ToText(value), valueSize, {0, 1, 1, textAlpha});
            }
            ImGui::Dummy({0.0f, 3.0f * valueSize * Scale()});
        }
        ImGui::EndChild();
    }

    static void Line(ImDrawList* draw, const std::string& text, float size, ImVec4 colour) {
        const float pixels = size * Scale();
        draw->AddText(ImGui::GetFont(), pixels, ImGui::GetCursorScreenPos(), ImGui::GetColorU32(colour), text.c_str());
        ImGui::Dummy({0.0f, pixels * 1.2f});
    }

    void SideButtons(ImVec2 screen) {
        const float side = 0.2f * std::min(screen.x, screen.y);
        const float ks[] = {0.1f, -0.1f, -0.3f, -0.5f};
        const char* labels[] = {"##Sun", "T", "T-", "T+"};
        for (int k = 0; k < 4; ++k) {
            ImGui::SetNextWindowPos({0.8f * screen.x, screen.y / 2.0f - ks[k] * std::min(screen.x, screen.y)});
            ImGui::Begin(fmt::format("##Side{}", k).c_str(), nullptr, kOverlay | ImGuiWindowFlags_AlwaysAutoResize);
            ImGui::PushButtonRepeat(k >= 2);
            const bool pressed = ImGui::Button(k == 0 ? "Sun" : labels[k], {side, side});
            ImGui::PopButtonRepeat();
            ImGui::End();
            if (pressed) {
                Press(k);
            }
        }
    }

    void Press(int k) {
        switch (k) {
            case 0:
                backgroundAlpha = std::fmod(backgroundAlpha + 0.25f, 1.00001f);
                break;
            case 1:
                textAlpha = std::fmod(textAlpha + 0.25f, 1.00001f);
                break;
            default: {
                const float step = k == 2 ? -1.0f : 1.0f;
                titleSize = DebuggingGui::NextTextSize(titleSize, step);
                nameSize = DebuggingGui::NextTextSize(nameSize, step);
                valueSize = DebuggingGui::NextTextSize(valueSize, step);
            }
        }
    }
};

}  // namespace

std::function<void()> DebuggingGui::ValueBox(std::function<float()> value, float top) {
    return [value = std::move(value), top] {
        const ImVec2 factors = Factors();
        const float width = jv::Screen::Width();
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
    auto button = std::make_shared<IgaButton>();
    button->toggle = std::move(toggle);
    return [button] { button->Pass(); };
}

std::function<void()> DebuggingGui::EventsWindow(AnalyticsEventsList& events, EventsWindowActions actions) {
    auto window = std::make_shared<EventsWindowState>();
    window->events = &events;
    window->actions = std::move(actions);
    return [window] { window->Pass(); };
}

}  // namespace com::quenzar::sdk

/*
 * Keeps a list of created overlays and draws the text of the active ones through ImGui's
 * foreground list. FPSDisplay smooths the frame time as frames pass but turns it into a rate only
 * when its labels are built. The delayed quality check reads that stored rate, so its outcome
 * depends on drawing having happened.
 */
#include "core/DebugOverlays.h"

#include <imgui.h>

#include <fmt/format.h>

#include "core/LevelManager.h"
#include "core/ResolutionOptimizer.h"
#include "engine/base/Screen.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace MiniGameSystem {
namespace {

constexpr float kCheckAfterSeconds = 8.0f;
constexpr float kLowestAcceptedFps = 23.0f;
constexpr float kSmoothing = 0.1f;
constexpr int kFontPercentOfHeight = 2;
constexpr ImU32 kRed = IM_COL32(255, 0, 0, 255);

// These are handles, not owners: destroyed overlays leave empty entries, which drawing skips and
// the next OnCreate removes.
std::vector<jv::Ref<DebugOverlay>>& Overlays() {
    static std::vector<jv::Ref<DebugOverlay>> overlays;
    return overlays;
}

jv::Routine DropQualityWhenSlow(jv::Ref<FPSDisplay> display) {
    co_await jv::WaitSeconds(kCheckAfterSeconds);
    if (display && display->Fps() < kLowestAcceptedFps) {
        jv::SceneDrawer::Lighting().qualityLevel = 0;
    }
}

// The labels share one rectangle; their leading line breaks stack them.
void DrawLabels(const std::vector<std::string>& labels) {
    if (!ImGui::GetCurrentContext()) {
        return;
    }
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Integer arithmetic drops the fraction: a height of 1080 gives 2160 / 100 = 21.
    const float fontSize = static_cast<float>(static_cast<int>(display.y) * kFontPercentOfHeight / 100);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    for (const std::string& label : labels) {
        draw->AddText(ImGui::GetFont(), fontSize, ImVec2(0.0f, 0.0f), kRed, label.c_str());
    }
}

}  // namespace

void DebugOverlay::OnCreate() {
    std::erase_if(Overlays(), [](const jv::Ref<DebugOverlay>& overlay) { return !overlay; });
    Overlays().emplace_back(this);
}

void DebugOverlay::DrawActive() {
    for (const jv::Ref<DebugOverlay>& overlay : Overlays()) {
        if (overlay && overlay->IsActiveAndEnabled()) {
            DrawLabels(overlay->Labels());
        }
    }
}

void FPSDisplay::OnEnable() {
    if (_started) {
        // Enabling can happen repeatedly; the flag keeps it to one quality check per display.
        return;
    }
    _started = true;
    _testName = _version + "  " + _buildNote;
    jv::StartRoutine(*this, DropQualityWhenSlow(this));
}

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest frame time, unscaled so that slow motion does not
    // distort it. From 0, steady 0.02 s frames give 0.002, then 0.0038.
    _deltaTime += (jv::Time::UnscaledDelta() - _deltaTime) * kSmoothing;
}

std::vector<std::string> FPSDisplay::Labels() {
    // The test avoids dividing by zero before a frame has been measured.
    _fps = _deltaTime > 0.0f ? 1.0f / _deltaTime : 0.0f;
    const float scale = jv::SceneDrawer::Lighting().renderScale;
    return {
        fmt::format("\n \n \n \n{:.1f} ms ({:.0f} fps)", _deltaTime * 1000.0f, _fps),
        fmt::format("\n \n \n \n \nRESOLUTION : {:.0f} x {:.0f}", jv::Screen::Width() * scale,
                    jv::Screen::Height() * scale),
        fmt::format("\n \n \n \n \n \n Avg Ratio : {}", ResolutionOptimizer::AverageRatio),
        "\n \n \n \n \n \n \n BUILD : " + _testName,
    };
}

std::vector<std::string> GameNameGuiDisplay::Labels() {
    const SessionData& session = LevelManager::Session();
    return {fmt::format("\n \n \n \nGAME :  {}  {}", Name(session.MiniGameType()), Name(session.CurrentLevelID()))};
}

}  // namespace MiniGameSystem

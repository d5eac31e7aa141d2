#include "engine/ui/DebugGui.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>

#include <cstdint>
#include <vector>

#include "engine/base/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRenderer.h"

namespace jv {
namespace {

struct State {
    bool context = false;
    bool backend = false;
    glm::ivec2 framebufferSize{0};
    // The windows that take the pointer, as the last pass left them (window pixels), and that pass's frame.
    std::vector<ImRect> pointerWindows;
    std::uint64_t passFrame = 0;
};

State& Current() {
    static State state;
    return state;
}

ImGuiIO& Io() {
    State& state = Current();
    if (!state.context) {
        ImGui::CreateContext();
        ImGui::StyleColorsDark();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // panels keep no files
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);  // builds the atlas for headless frames
        state.context = true;
    }
    return ImGui::GetIO();
}

// The windows begun in this pass, shown, and not marked to let the pointer through (the frame's implicit
// window is begun by every frame but counts only once something is put in it).
void RememberPointerWindows(State& state) {
    state.pointerWindows.clear();
    for (const ImGuiWindow* window : GImGui->Windows) {
        const bool takesPointer = (window->Flags & ImGuiWindowFlags_NoMouseInputs) == 0;
        if (window->Active && !window->Hidden && takesPointer) {
            state.pointerWindows.push_back(window->Rect());
        }
    }
    state.passFrame = Time::FrameCount();
}

}  // namespace

void DebugGui::FeedPointer(glm::vec2 windowPixel, bool down) {
    ImGuiIO& io = Io();
    io.MousePos = ImVec2(windowPixel.x, windowPixel.y);
    io.MouseDown[0] = down;
}

void DebugGui::FeedWheel(float steps) {
    Io().MouseWheel += steps;
}

void DebugGui::FeedText(const std::string& utf8) {
    Io().AddInputCharactersUTF8(utf8.c_str());
}

void DebugGui::BeginFrame(glm::ivec2 framebufferSize, float seconds) {
    ImGuiIO& io = Io();
    State& state = Current();
    if (!state.backend && UiRenderer::HasContext()) {
        state.backend = ImGui_ImplOpenGL3_Init("#version 300 es");
    }
    if (state.backend) {
        ImGui_ImplOpenGL3_NewFrame();
    }
    state.framebufferSize = framebufferSize;
    io.DisplaySize = ImVec2(static_cast<float>(framebufferSize.x), static_cast<float>(framebufferSize.y));
    io.DeltaTime = seconds > 0.0f ? seconds : 1.0f / 60.0f;
    ImGui::NewFrame();
}

void DebugGui::EndFrame() {
    ImGui::Render();
    State& state = Current();
    RememberPointerWindows(state);
    if (state.backend && UiRenderer::HasContext()) {
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }
}

glm::vec2 DebugGui::GameToWindow(glm::vec2 gamePixel, glm::ivec2 framebufferSize) {
    const float scale = static_cast<float>(framebufferSize.x) / Screen::Width();
    return glm::vec2(gamePixel.x, Screen::Height() - gamePixel.y) * scale;
}

bool DebugGui::Covers(glm::vec2 gamePixel) {
    const State& state = Current();
    // The pass of this frame or the one before; any other (a frame not drawn since, a clock begun again
    // for a new run) left windows that are no longer there.
    const std::uint64_t frame = Time::FrameCount();
    if (frame != state.passFrame && frame != state.passFrame + 1) {
        return false;
    }
    const glm::vec2 at = GameToWindow(gamePixel, state.framebufferSize);
    for (const ImRect& rect : state.pointerWindows) {
        if (rect.Contains(ImVec2(at.x, at.y))) {
            return true;
        }
    }
    return false;
}

DebugGuiOverlay& DebugGuiOverlay::Instance() {
    static DebugGuiOverlay overlay;
    return overlay;
}

bool DebugGui::WantsKeyboard() {
    return Current().context && ImGui::GetIO().WantCaptureKeyboard;
}

void DebugGui::Shutdown() {
    State& state = Current();
    if (state.backend) {
        ImGui_ImplOpenGL3_Shutdown();
    }
    if (state.context) {
        ImGui::DestroyContext();
    }
    state = {};
}

}  // namespace jv

#include "engine/ui/DebugGui.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include "engine/ui/UiRenderer.h"

namespace jv {
namespace {

struct State {
    bool context = false;
    bool backend = false;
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
    io.DisplaySize = ImVec2(static_cast<float>(framebufferSize.x), static_cast<float>(framebufferSize.y));
    io.DeltaTime = seconds > 0.0f ? seconds : 1.0f / 60.0f;
    ImGui::NewFrame();
}

void DebugGui::EndFrame() {
    ImGui::Render();
    if (Current().backend && UiRenderer::HasContext()) {
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }
}

bool DebugGui::WantsPointer() {
    return Current().context && ImGui::GetIO().WantCaptureMouse;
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

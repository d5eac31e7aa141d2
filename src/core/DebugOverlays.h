#pragma once
// Debug overlays in red text at the top left: FPSDisplay (frame time and rate, render resolution, the
// resolution optimizer's mean ratio, the build text) and GameNameGuiDisplay (the running mini-game and
// level). They start inactive; a tester activates their objects. They draw in the debug GUI pass:
// whoever runs that pass (between jv::DebugGui::BeginFrame and EndFrame) calls DrawActive().
//
// FPSDisplay also drops the render quality to its lowest level when, 8 s of game time after it was first
// enabled, the last drawn frame rate is below 23 (or nothing was drawn yet).

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace MiniGameSystem {

class DebugOverlay : public jv::Component {
public:
    // Draws every active overlay once.
    static void DrawActive();
    virtual std::vector<std::string> Labels() = 0;

protected:
    void OnCreate() override;
};

class FPSDisplay : public DebugOverlay {
public:
    explicit FPSDisplay(std::string buildNote = "T1_32_2", std::string version = "1.0")
        : _buildNote(std::move(buildNote)), _version(std::move(version)) {}

    std::vector<std::string> Labels() override;
    float Fps() const { return _fps; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    std::string _buildNote;
    std::string _version;
    std::string _testName;
    float _deltaTime = 0.0f;
    float _fps = 0.0f;
    bool _started = false;
};

class GameNameGuiDisplay : public DebugOverlay {
public:
    std::vector<std::string> Labels() override;
};

}  // namespace MiniGameSystem

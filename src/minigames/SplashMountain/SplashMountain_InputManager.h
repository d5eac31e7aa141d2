#pragma once
// The flume's virtual d-pad over the whole screen. The pad's centre is where the finger went down; a
// drag reports its sideways deflection as a ratio of the pad's radius (the screen width over
// `joystickWidthPerScreenWidth`), and a finger that goes past the rim drags the centre along, so turning
// back answers at once. The first touch hides the hint and starts the droplet animation.

#include "core/PlayerInputBase.h"
#include "engine/base/Event.h"

namespace jv {
class Animator;
}

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

struct InputSettings {
    jv::Object* tutorial = nullptr;
    jv::Animator* dropletAnim = nullptr;
    float joystickWidthPerScreenWidth = 6.0f;  // screen widths per pad radius
};

class SplashMountain_InputManager : public MiniGameSystem::PlayerInputBase {
public:
    static constexpr float kMinDirectionLength = 1e-5f;

    explicit SplashMountain_InputManager(InputSettings settings) : _settings(settings) {}

    jv::Event<float, float> OnDragging;  // pad x ratio, the pointer's horizontal delta in pixels
    jv::Event<> OnRelease;
    jv::Event<> OnSelected;

    float Radius() const;
    jv::vec2 CurrentDeltaRatio() const { return currentDeltaRatio; }

protected:
    void InitOnActivate() override { MultiTouchSupport = true; }
    void OnObjectSelected(const jv::PointerEvent& data) override;
    void OnObjectDragged(const jv::PointerEvent& data) override;
    void OnObjectReleased(const jv::PointerEvent& data) override;
    void OnFingerChanged(const jv::PointerEvent&, int) override {}
    void OnMultitouchOtherFingersDragged(const jv::PointerEvent&) override {}

private:
    InputSettings _settings;
    jv::vec2 _dpadCenter{0.0f};
    jv::vec2 _currentClickPosition{0.0f};
    jv::vec2 currentDeltaRatio{0.0f};
    jv::vec2 lastDeltaRatio{0.0f};
    float _currentDistance = 0.0f;
    bool _tutorShown = false;
};

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts

#pragma once
// A limit line: an overlap box at one fill height of the box under the machine. Each physics step it
// tests its box against its layers; when something comes in it is Reached, raises OnEnter and shows its
// action colour (green or red); when the box is empty again it raises OnExit and turns white. Dispose
// stops testing and shows the action colour, keeping Reached; Reset turns it white and tests again.

#include <cstdint>

#include "engine/base/Event.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class MeshRenderer;
}

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

enum class LimitType { Green = 0, Red = 1 };

struct LimitLineSettings {
    LimitType limitType = LimitType::Green;
    jv::MeshRenderer* spriteRenderer = nullptr;  // the line drawn across the box; its tint shows the state
    jv::vec3 colliderScale{0.1f};                // metres, full size of the overlap box
    std::uint32_t layerMask = 0;                 // layers tested, one bit a layer
};

class LimitLine : public jv::Component {
public:
    static constexpr jv::vec4 kGreenColour{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr jv::vec4 kRedColour{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr jv::vec4 kIdleColour{1.0f, 1.0f, 1.0f, 1.0f};

    explicit LimitLine(LimitLineSettings settings) : _settings(settings) {}

    jv::Event<> OnEnter;
    jv::Event<> OnExit;

    LimitType Type() const { return _settings.limitType; }
    bool Reached() const { return _reached; }
    jv::vec4 ActionColor() const { return _actionColor; }

    // True when the overlap box holds something on the tested layers.
    bool OverlapBoxNonAlloc();
    void Dispose();
    void Reset();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void SetColour(jv::vec4 colour);

    LimitLineSettings _settings;
    jv::vec4 _actionColor = kIdleColour;
    bool _reached = false;
    bool _stay = false;
    bool _disposed = false;
};

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts

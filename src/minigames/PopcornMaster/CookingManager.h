#pragma once
// The popcorn machine. While the player holds a finger down the oven plate heats (colour, glow and the
// button's "TurnOn" animation, kHeatSeconds) and, once hot, the box on it starts popping; lifting the
// finger cools the plate (the button's "Idle") and stops the popping. A press shorter than kHeatSeconds
// pops nothing. Register and Dispose attach and detach the input; Reset cools the plate and stops the box.

#include <functional>

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Animator;
class MeshRenderer;
}  // namespace jv

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

class PopcornBox;
class PopcornMasterInputManager;

struct CookingSettings {
    PopcornMasterInputManager* inputManager = nullptr;
    PopcornBox* popcornBox = nullptr;      // the first box; the gameplay sets the later ones
    jv::MeshRenderer* ovenIron = nullptr;  // the plate under the box
    jv::MeshRenderer* glow = nullptr;      // the heat's glow; its tint's alpha shows it
    jv::Animator* button = nullptr;        // the machine's button: triggers "TurnOn" and "Idle"
    jv::vec4 heatColor{1.0f};
    jv::vec3 heatEmission{0.0f};
    jv::vec4 defaultColor{1.0f};
};

class CookingManager : public jv::Component {
public:
    static constexpr float kHeatSeconds = 0.1f;
    static constexpr float kGlowAlpha = 0.5f;

    explicit CookingManager(CookingSettings settings) : _settings(settings) {}

    void Register();
    void Dispose();
    void SetPopcornBox(PopcornBox& box);
    PopcornBox* CurrentBox() const { return _settings.popcornBox; }
    void TurnOn(std::function<void()> onHot);
    void TurnOff();
    void Reset();

protected:
    void OnStart() override { Register(); }

private:
    void OnSelected();
    void OnReleased();
    void TweenGlow(float alpha);

    CookingSettings _settings;
};

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts

#pragma once
// The drink stand's props, for the mini-game's template (Scene.cpp): the shelf with its cup groups, the
// drink machine with its taps and drop markers, the camera's close-up, and the queue of customers with
// their order bubbles on the canvas. Content only: the rules get the parts through their settings.

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "minigames/EnergyDrink/EnergyDrinkGameplayManager.h"

namespace art {
struct StallScene;
}

namespace jv {
class Camera;
}

namespace MiniGames::EnergyDrink_Minigame {

struct StandOrder {
    EnergyDrinkScripts::CupSize size;
    EnergyDrinkScripts::DrinkFlavour flavour;
};

struct Stand {
    EnergyDrinkScripts::GameplaySettings gameplay;
    jv::Object* focusPoint = nullptr;
};

// Keeps a canvas piece anchored at the bottom left over a point of the world on screen, whatever the
// screen's shape: the point `worldOffset` from `target`, moved by `screenOffset` canvas units. A piece of
// `size` canvas units whose pivot is its bottom middle stays on screen, under the panel at the top and
// clear of the panel's buttons down the left side, so the camera's close-up cannot lift it over them.
class ScreenFollow : public jv::Component {
public:
    ScreenFollow(jv::Object& target, const jv::Camera& camera, jv::vec3 worldOffset, jv::vec2 size = jv::vec2(0.0f))
        : _target(target), _camera(camera), _worldOffset(worldOffset), _size(size) {}

    jv::vec2 screenOffset{0.0f};

protected:
    void OnLateFrame() override;

private:
    jv::Ref<jv::Object> _target;
    const jv::Camera& _camera;
    jv::vec3 _worldOffset;
    jv::vec2 _size;
};

// Where a canvas piece of `size` canvas units, anchored at the bottom left with its pivot at its bottom
// middle, stands nearest to `at` while keeping on screen, under the panel and clear of its buttons.
jv::vec2 KeptOnScreen(jv::vec2 at, jv::vec2 size);

// Scales the stall so that the rules' world points fall on its counter, and builds the stand in it.
// `canvas` receives the order bubbles.
Stand BuildStand(const art::StallScene& stall, jv::Object& canvas, const std::vector<StandOrder>& orders);

}  // namespace MiniGames::EnergyDrink_Minigame

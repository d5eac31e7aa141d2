#pragma once
// HeightPass's content: the mini-game's object template and its level variants. Each variant brings its
// own place, camera and canvas (Scene.cpp builds them; Levels.cpp adds the queue of guests). The
// application's game table registers MiniGameTemplate with kVariantCount variants (Fa, Fb, Fc).

#include <cstdint>
#include <vector>

#include "engine/scene/Template.h"
#include "minigames/HeightPass/SpriteChange.h"

namespace jv {
class Camera;
class Object;
}  // namespace jv

namespace art {
class Effect;
}

namespace MiniGames::HeightPass_Minigame {

inline constexpr int kVariantCount = 3;
inline constexpr int kGaugeLayer = 9;  // the gauge's target; the guests' rays look for nothing else

namespace HeightPassScripts {
class HeightPassInputManager;
class HeightPassMeterBehaviour;
}  // namespace HeightPassScripts

// The place of one level: where the gauge stands and how tall a guest must be.
struct StageLayout {
    std::uint32_t seed = 1;    // the park behind
    float gaugeHeight = 1.8f;  // metres: the gauge's mark, and the lowest head that may ride
    jv::vec3 spot{0.0f};       // where the guest being measured stands
};

// What Scene.cpp builds for a level, for Levels.cpp to hand to the rules.
struct Stage {
    jv::Camera* camera = nullptr;
    jv::Object* canvas = nullptr;
    HeightPassScripts::HeightPassInputManager* input = nullptr;
    HeightPassScripts::SpriteChangeSettings accept;
    HeightPassScripts::SpriteChangeSettings reject;
    HeightPassScripts::HeightPassMeterBehaviour* meter = nullptr;
    jv::Object* tutorialHand = nullptr;
    jv::Object* heightMeter = nullptr;
    jv::Object* redFlash = nullptr;
    jv::Object* acceptedOut = nullptr;
    jv::Object* rejectedOut = nullptr;
    art::Effect* happy = nullptr;
    art::Effect* sad = nullptr;
};

Stage BuildStage(jv::Object& level, const StageLayout& layout);
// A trigger box of `size` metres on the object (Colliders.cpp: the physics and tween headers both name an
// Axis, so colliders are made apart from the files that tween).
void AddTriggerBox(jv::Object& object, jv::vec3 size);

// The level variants, in order (Levels.cpp).
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): the manager with its variants.
jv::Template MiniGameTemplate();

}  // namespace MiniGames::HeightPass_Minigame

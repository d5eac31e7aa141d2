#pragma once
// A boost on a lane. Collected once: its collider goes off and its animator plays "Collected".

#include "engine/scene/Component.h"

namespace jv {
class Animator;
class Collider;
}  // namespace jv

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

struct CollectibleSettings {
    jv::Animator* animator = nullptr;
    jv::Collider* collider = nullptr;
};

class FunSlideCollectible : public jv::Component {
public:
    static constexpr const char* kCollect = "Collected";

    explicit FunSlideCollectible(CollectibleSettings settings) : _settings(settings) {}

    void Collected();

private:
    CollectibleSettings _settings;
};

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts

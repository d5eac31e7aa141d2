#pragma once
// An obstacle beside the flume. It stays down until the boat comes near (Show), then stands in the
// water on its side of the flume. Breaking it (the boat ran into it after it was shown) turns its box
// collider off and plays its break to the side it stands on; an obstacle that was never shown stays solid.

#include "engine/scene/Component.h"
#include "minigames/SplashMountain/SplashMountainTypes.h"

namespace jv {
class Animator;
class BoxCollider;
}  // namespace jv

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

struct ObstacleSettings {
    ObstaclePos pos = ObstaclePos::Right;
    jv::BoxCollider* boxCollider = nullptr;  // on layer 22
};

class SplashMountain_Obstacle : public jv::Component {
public:
    explicit SplashMountain_Obstacle(ObstacleSettings settings) : _settings(settings) {}

    // Looks up the animation state machine of the obstacle's own object.
    void InitObstacle();
    void Show();
    void BreakObstacle();

    ObstaclePos Pos() const { return _settings.pos; }
    jv::BoxCollider* Collider() const { return _settings.boxCollider; }
    bool Solid() const;  // its box collider still meets the boat

    bool isOpened = false;
    bool crashed = false;

private:
    void SetTrigger(const char* name);

    ObstacleSettings _settings;
    jv::Animator* _obstacleAnimator = nullptr;
};

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts

#pragma once
// The root of one flume level: where the finish line is and the obstacles along the way, in the
// order they come.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/SplashMountain/SplashMountain_Obstacle.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

class SplashMountain_Gameplay;

struct LevelSettings {
    jv::Object* finishLine = nullptr;
    std::vector<SplashMountain_Obstacle*> obstacles;
};

class SplashMountain_Level : public jv::Component {
public:
    explicit SplashMountain_Level(LevelSettings settings) : _settings(std::move(settings)) {}

    void InitLevel(SplashMountain_Gameplay& gameplay) {
        _gameplay = &gameplay;
        for (SplashMountain_Obstacle* obstacle : _settings.obstacles) {
            obstacle->InitObstacle();
        }
    }

    jv::Object* FinishLine() const { return _settings.finishLine; }
    const std::vector<SplashMountain_Obstacle*>& Obstacles() const { return _settings.obstacles; }

private:
    LevelSettings _settings;
    SplashMountain_Gameplay* _gameplay = nullptr;
};

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts

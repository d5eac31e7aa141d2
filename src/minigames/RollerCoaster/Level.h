#pragma once
// One level variant of RollerCoaster: the car that rides its track and the speed it cruises at.

#include "engine/scene/Component.h"

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

class PlayerController;

struct LevelSettings {
    PlayerController* playerController = nullptr;
    float playerSpeed = 6.0f;  // metres a second along the track
};

class Level : public jv::Component {
public:
    explicit Level(LevelSettings settings) : _settings(settings) {}

    PlayerController& GetPlayerController() const { return *_settings.playerController; }
    float PlayerSpeed() const { return _settings.playerSpeed; }

private:
    LevelSettings _settings;
};

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts

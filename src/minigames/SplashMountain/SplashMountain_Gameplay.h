#pragma once
// One run down the flume. PreInit builds the level variant and fills the hearts; InitGameplay readies the
// boat and the steering and starts the progress bar over the distance to the finish. Each obstacle hit
// takes the last heart still shown; the hit that takes the last one wrecks the boat and raises
// GameFinished(false). The finish line scores 60, lets the boat glide to a stop and raises
// GameFinished(true) 1.5 s later; the run counts as running through the glide.

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace jv {
class Animator;
}

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

class SplashMountain_Level;
class SplashMountain_Obstacle;
class SplashMountain_PlayerBehaviour;
class SplashMountain_PlayerRailMovement;

struct GameplaySettings {
    std::vector<jv::Template> levels;  // one a variant; each root holds a SplashMountain_Level
    SplashMountain_PlayerBehaviour* player = nullptr;
    SplashMountain_PlayerRailMovement* railMovement = nullptr;
    std::vector<jv::Animator*> hearts;  // their count is the number of lives; each has "Hide"
};

class SplashMountain_Gameplay : public jv::Component {
public:
    static constexpr int kFinishScore = 60;
    static constexpr float kWinAfterFinishSeconds = 1.5f;

    explicit SplashMountain_Gameplay(GameplaySettings settings) : _settings(std::move(settings)) {}

    jv::Event<bool> GameFinished;

    void PreInit(int levelIndex);
    void InitGameplay();
    void HitCar();
    void FinishLine();

    const std::vector<SplashMountain_Obstacle*>& Obstacles() const;
    SplashMountain_Level* CurrentLevel() const { return _currentLevel; }
    int CurrentLive() const { return _currentLive; }
    float StartDistanceToFinish() const { return _playerStartDistanceToFinish; }

    bool gameRunning = false;

protected:
    void OnFrame() override;

private:
    float DistanceToFinish() const;
    void SetRiderTrigger(const char* name);

    GameplaySettings _settings;
    SplashMountain_Level* _currentLevel = nullptr;
    jv::Object* _finishLine = nullptr;
    float _playerStartDistanceToFinish = 0.0f;
    int _currentLive = 0;
    bool _progressStarted = false;
};

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts

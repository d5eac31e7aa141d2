#pragma once
// One race down the slide. The sliders stand still until the first touch; then they race, the player
// swiping between lanes and the rivals changing lanes at random. The first slider over the finish line
// decides: the player's wins the level, a rival's loses it. Then every slider is disabled (they glide
// on to their end) and the camera stops following. The progress bar is set up with one stage and
// never advanced.

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace jv {
class Camera;
}

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

class FunSlideCameraController;
class FunSlideInputManager;
class FunSlidePathManager;
class FunSlidePlayerBase;

struct LevelSettings {
    jv::Camera* camera = nullptr;
    jv::Object* canvas = nullptr;
    FunSlidePathManager* pathManager = nullptr;
    FunSlideCameraController* camController = nullptr;
    FunSlideInputManager* inputManager = nullptr;
    jv::Object* tapToStart = nullptr;
    std::vector<FunSlidePlayerBase*> players;  // the player's slider and the rivals
};

class FunSlideLevelManager : public jv::Component {
public:
    explicit FunSlideLevelManager(LevelSettings settings) : _settings(std::move(settings)) {}

    jv::Event<bool> OnFinished;  // true: the player won

    void Init();
    void TapToStart();
    void InitPlayers();
    void OnFinishLine(FunSlidePlayerBase* slider);
    void FinishGame(bool isWin);
    void Dispose();

    jv::Camera* Camera() const { return _settings.camera; }
    jv::Object* Canvas() const { return _settings.canvas; }
    const std::vector<FunSlidePlayerBase*>& Players() const { return _settings.players; }
    bool Started() const { return _started; }

private:
    LevelSettings _settings;
    bool _started = false;
};

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts

#pragma once
// One rider. InitPlayer readies every part and starts the progress bar towards the parts to put back.
// While not over, a part chosen at random from the attached ones comes loose every `_newFreePeriod`
// seconds; right after each loosening, when only `_holdPartRemainToFail` parts are still attached, the
// level is lost. Each part put back counts (the bar follows the count) and may come loose again later;
// at `_savedPartCountToWin` the level is won.
//
// FinishGame ends every part and plays the failure haptic for both outcomes (usually dropped on a win,
// when the success haptic of the last part has just played). A win then puts every part in place; a loss
// lets every body of the rider fall and flings the main body towards the mini-game's camera. The rider's
// bodies are those of its rag doll (art::GuestRagdoll), made as it goes limp at the loss; the main body
// is the torso. A paused scope holds the loosening.

#include <vector>

#include "engine/scene/Component.h"

namespace jv {
class Rigidbody;
}

namespace MiniGames::Tagada_Minigame::TagadaScripts {

class Tagada_Gameplay;
class Tagada_RagdollComponent;

struct PlayerSettings {
    std::vector<Tagada_RagdollComponent*> controllers;
    int savedPartCountToWin = 10;  // parts put back to win
    int holdPartRemainToFail = 2;  // attached parts at which the level is lost, 0 .. parts - 1
    float newFreePeriod = 2.0f;    // seconds between two parts coming loose
};

class Tagada_Player : public jv::Component {
public:
    static constexpr float kFlingForce = 12000.0f;  // newtons, for one physics step
    static constexpr float kFlingSideways = 0.3f;   // most of the world right axis added either way

    explicit Tagada_Player(PlayerSettings settings) : _settings(std::move(settings)) {}

    void InitPlayer(Tagada_Gameplay& gameplay);
    void OneMorePlacedSuccessfully(Tagada_RagdollComponent& part);
    void FinishGame(bool success);

    const std::vector<Tagada_RagdollComponent*>& Controllers() const { return _settings.controllers; }
    const std::vector<Tagada_RagdollComponent*>& FreeableControllers() const { return _freeableControllers; }
    Tagada_RagdollComponent* NextComponent() const { return _nextComponent; }
    int SuccessCount() const { return _successCount; }
    const PlayerSettings& Settings() const { return _settings; }
    bool GameOver() const { return _gameOver; }
    const std::vector<jv::Rigidbody*>& AllBodies() const { return _allBodies; }
    jv::Rigidbody* MainBody() const { return _mainBody; }

protected:
    void OnFrame() override;

private:
    void FreeNextPart();
    void Fling();
    void GoLimp();

    PlayerSettings _settings;
    Tagada_Gameplay* _gameplay = nullptr;
    std::vector<Tagada_RagdollComponent*> _freeableControllers;
    std::vector<jv::Rigidbody*> _allBodies;
    jv::Rigidbody* _mainBody = nullptr;
    int _successCount = 0;
    float _timer = 0.0f;
    Tagada_RagdollComponent* _nextComponent = nullptr;
    bool _gameOver = false;
};

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts

#pragma once
// One level of WhacAMole: a cabinet of moles, the hammer, a hit target and a 30 s countdown.
//
// The player's hand pushes a coin in ("Start"; its animation event CoinInserted raises OnPushedTheCoin);
// StartLevel then pops a single mole and starts the countdown. Every mole that hides and every strike of
// the hammer starts a turn: one to three moles, chosen at random, pop up after 0.3-1.0 s each. Reaching
// the target wins at once (OnComplete(true), "End"); the countdown's end first loses (OnComplete(false)).
// Either way the level is finished: pending pops are cancelled, the moles drop and no turn follows.

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace jv {
class Animator;
class Text;
}  // namespace jv

namespace UseReadyComponents {
class CountdownTimerBehaviour;
}

namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts {

class WhacAMoleHammerBehaviour;
class WhacAMole_MoleBehaviour;

struct LevelSettings {
    std::vector<WhacAMole_MoleBehaviour*> moleBehaviours;
    WhacAMoleHammerBehaviour* hammerController = nullptr;
    int targetHitCount = 10;
    jv::Text* remainingText = nullptr;  // "hits/target"
    UseReadyComponents::CountdownTimerBehaviour* countdownTimerBehaviour = nullptr;
    jv::Animator* leftHandAnimator = nullptr;  // trigger "Start", event "CoinInserted"
    jv::Animator* levelEndAnim = nullptr;      // trigger "End"
};

class WhacAMoleLevelManager : public jv::Component {
public:
    static constexpr float kPlaySeconds = 30.0f;
    static constexpr float kPopMinSeconds = 0.3f;
    static constexpr float kPopMaxSeconds = 1.0f;
    static constexpr int kMinGroup = 1;
    static constexpr int kMaxGroup = 3;
    static constexpr const char* kCoinInsertedEvent = "CoinInserted";

    explicit WhacAMoleLevelManager(LevelSettings settings) : _settings(std::move(settings)) {}

    jv::Event<> OnPushedTheCoin;
    jv::Event<bool> OnComplete;

    void Initialize();
    void PushTheCoin();
    void StartLevel();
    void Turn();
    void ActivateDolls(int count);
    void HammerHit(WhacAMole_MoleBehaviour* mole);
    void TimesUp();
    void Progress();
    void CoinInserted() { OnPushedTheCoin.Raise(); }

    int CurrentCount() const { return _currentCount; }
    int TargetHitCount() const { return _settings.targetHitCount; }
    bool IsFinished() const { return _isFinished; }
    const std::vector<WhacAMole_MoleBehaviour*>& Moles() const { return _settings.moleBehaviours; }

private:
    void SetUpProgressBar();
    // Finished either way: no more pops or turns, and every mole drops.
    void EndPlay();

    LevelSettings _settings;
    int _currentCount = 0;
    bool _isFinished = false;
};

}  // namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts

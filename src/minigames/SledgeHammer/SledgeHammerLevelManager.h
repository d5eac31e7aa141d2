#pragma once
// One level of SledgeHammer: the machine, the character and the column's markers, with the level's sweep
// time and power rates. It runs the swing's two phases in order: the two timing taps (accuracy
// indicator), then the power taps (power indicator) until the bar is full or the countdown ends; then the
// character strikes. At the impact the camera zooms out, the weight rises by p = (power + accuracy) / 2,
// and 0.5 s later OnComplete(true). The level always ends in success.

#include <vector>

#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

class GenericInputHandler;

namespace UseReadyComponents {
class CountdownTimerBehaviour;
}

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

class SledgeHammerAccuracyIndicator;
class SledgeHammerFeedbackController;
class SledgeHammerMachineBehaviour;
class SledgeHammerMachineCheckpointBehaviour;
class SledgeHammerPlayerBehaviour;
class SledgeHammerPowerIndicator;

struct SledgeHammerLevelSettings {
    SledgeHammerScripts::SledgeHammerMachineBehaviour* SledgeHammerMachineBehaviour = nullptr;
    SledgeHammerPlayerBehaviour* PlayerBehaviour = nullptr;
    float accuracyLoopCompleteTime = 1.0f;          // seconds of one sweep of a timing marker
    float powerIndicatorDecreasePerFrame = 0.004f;  // bar units a frame
    float powerIndicatorIncreasePerTap = 0.08f;     // bar units a tap
    std::vector<SledgeHammerMachineCheckpointBehaviour*> checkpointBehaviours;
};

struct LevelWidgets {
    SledgeHammerAccuracyIndicator* accuracyIndicator = nullptr;
    SledgeHammerPowerIndicator* powerIndicator = nullptr;
    GenericInputHandler* inputManager = nullptr;
    SledgeHammerFeedbackController* feedbackController = nullptr;
    UseReadyComponents::CountdownTimerBehaviour* timer = nullptr;  // started by the power indicator
};

class SledgeHammerLevelManager : public jv::Component {
public:
    static constexpr float kCompleteDelaySeconds = 0.5f;
    static constexpr float kAwesomeFrom = 0.8f;

    explicit SledgeHammerLevelManager(SledgeHammerLevelSettings settings) : _settings(std::move(settings)) {}

    jv::Event<> CamZoomOut;
    jv::Event<bool> OnComplete;

    void Initialize(LevelWidgets widgets);
    void StartStageOne();
    void OnTimesUp();
    void Dispose();
    void Feedback(float accuracy);

    SledgeHammerMachineBehaviour& Machine() const { return *_settings.SledgeHammerMachineBehaviour; }
    SledgeHammerPlayerBehaviour& Player() const { return *_settings.PlayerBehaviour; }
    bool IsFinished() const { return _isFinished; }
    // The strike's p, once the hammer has hit; negative before.
    float StrikeScore() const { return _strikeScore; }

private:
    void StartStageSecond();
    void OnCompleted();
    void Strike();
    void OnPlayerHit();

    SledgeHammerLevelSettings _settings;
    LevelWidgets _widgets;
    bool _isFinished = false;
    float _strikeScore = -1.0f;
};

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts

#pragma once
// One level of HeightPass: guests step up one at a time under the height gauge; the player swipes right
// to let the guest ride or left to send the guest away. A guest is tall enough when the ray from the head
// marker reaches the gauge's target. Each decision raises OnStageComplete (true when it was right); a
// wrong one also shakes the camera and flashes the screen red. When the queue is empty, OnFinished.
//
// Per guest: walking up (input off, gauge grows back) -> under the gauge, measured (input on) -> decided
// (input off, gauge shrinks) -> after a pause, walks to the exit -> hidden, the progress bar counts the
// guest, the next cycle. The level cannot be lost.

#include "core/TweenWrapper.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "minigames/HeightPass/HeightPassInputManager.h"
#include "minigames/HeightPass/SpriteChange.h"

namespace jv {
class Camera;
}

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

class HeightPassersBehaviour;
class HeightPassMeterBehaviour;
class HeightPassQueueManager;

struct HeightPassLevelSettings {
    jv::Camera* camera = nullptr;
    jv::Object* canvas = nullptr;
    HeightPassQueueManager* qManager = nullptr;
    HeightPassInputManager* inputManager = nullptr;
    Accept accept;
    Reject reject;
    HeightPassMeterBehaviour* meter = nullptr;
    jv::Object* tutorialHand = nullptr;
    jv::Object* heightMeter = nullptr;      // the gauge, shrunk away while nobody is measured
    jv::Object* rejectRedSprite = nullptr;  // the red flash of a wrong decision
    jv::Object* acceptedOutPos = nullptr;
    jv::Object* rejectedOutPos = nullptr;
    float outTime = 1.2f;         // seconds of the walk to an exit
    float moveDelayTime = 0.35f;  // seconds before the exit walk starts
};

class HeightPassLevelManager : public jv::Component {
public:
    static constexpr float kMeterSeconds = 0.15f;
    static constexpr float kShakeDistance = 0.2f;  // metres along the camera's x
    static constexpr float kShakeSeconds = 0.25f;

    explicit HeightPassLevelManager(HeightPassLevelSettings settings) : _settings(std::move(settings)) {}

    jv::Event<> OnFinished;
    jv::Event<bool> OnStageComplete;

    void Init();

    jv::Camera* Camera() const { return _settings.camera; }
    jv::Object* Canvas() const { return _settings.canvas; }
    HeightPassersBehaviour* CurrentPasser() const { return _currentPasser; }
    int PassedCustomerCount() const { return _passedCustomerCount; }
    const Accept& AcceptIndicator() const { return _settings.accept; }
    const Reject& RejectIndicator() const { return _settings.reject; }

private:
    void SubscribeQueueAndInput();
    void OnBeforePassersMove();
    void OnPasserMoved(HeightPassersBehaviour* passer);
    void OnSelected();
    void OnDrag(jv::vec2 dragVector);
    void OnRelease(Choice choice);
    void Decide(Choice choice);
    void OnAfterCharExit();
    void ResetIndicators();
    void ShakeAnim();
    void ScaleMeter(jv::vec3 to, jv::Ease ease);
    void FinishGame();

    HeightPassLevelSettings _settings;
    HeightPassersBehaviour* _currentPasser = nullptr;
    jv::vec3 _meterInitScale{1.0f};
    MiniGameSystem::TweenWrapper _shakeAnim;
    int _passedCustomerCount = 0;
};

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts

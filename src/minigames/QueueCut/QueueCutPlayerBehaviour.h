#pragma once
// The player's guest. Holding a finger down steps it out of the queue into the running lane and then runs
// it towards the front; releasing squeezes it back in. Caught by the guard, it waits, walks back to the
// slot it left (or the queue's last slot, when the queue has moved past that) and steps in again.
//
// Every physics step while the win test is on (from 0.2 s after Init), reaching a world z in (0, 1] - by
// running or by the queue - ends the run: OnPlayerReachEnd.
//
// Only a running player can be caught: standing in the queue, stepping in or walking back, the guard's
// area passes it by. A release before the step out has finished takes the player back to its own slot;
// it never left the queue.
//
// Animation triggers: "RightStep" (out), "Walk" (running and walking back), "LeftStep" (in), "Idle",
// "Victory", "Fail".

#include "engine/base/Event.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/time/Tween.h"
#include "minigames/QueueCut/QueueCutWaiter.h"

namespace jv {
class Rigidbody;
}

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

class QueueCutInputManager;
class QueueCutQueueManager;

struct QueueCutPlayerSettings {
    art::GuestRig* animator = nullptr;
    QueueCutInputManager* inputManager = nullptr;
    jv::Rigidbody* rigidbody = nullptr;
    jv::Object* runPosition = nullptr;  // its world x is the running lane's
    float queueLeftTime = 0.25f;        // seconds of the step out
    float runSpeed = 3.5f;              // metres a second; times the physics step it must stay below 1
    float caughtMoveBackTime = 1.0f;    // seconds of the walk back
    float waitAnimTime = 0.5f;          // seconds between the catch and the walk back
};

class QueueCutPlayerBehaviour : public QueueCutWaiter, public jv::ITriggerHandler {
public:
    static constexpr float kInputDelaySeconds = 0.2f;
    static constexpr float kEnterQueueSeconds = 0.15f;
    static constexpr float kTurnSeconds = 0.1f;
    // The guest model faces -z at rotation 0: towards the front of the queue.
    static constexpr jv::vec3 kFacingFront{0.0f, 0.0f, 0.0f};
    static constexpr jv::vec3 kFacingBack{0.0f, 180.0f, 0.0f};

    explicit QueueCutPlayerBehaviour(QueueCutPlayerSettings settings);

    jv::Event<> OnLeftQueue;
    jv::Event<> OnEnterQueue;
    jv::Event<> OnGetCaught;
    jv::Event<> OnPlayerReachEnd;

    QueueCutSlotBehaviour* LastSlot() const { return _lastSlot; }
    bool IsRunning() const { return _isRunning; }

    void Init(QueueCutQueueManager& queueManager);
    void OnSelect();
    void OnRelease();
    void StartRun();
    void StopRun();
    void EnterQueue(QueueCutSlotBehaviour* slot, bool active);
    void GetCaught(QueueCutSlotBehaviour* queueLastSlot, std::function<void()> onBackInQueue);
    void CheckReachEnd();
    void SadAnim() { Trigger("Fail"); }
    void ActivateInputs();
    void DeActivateInputs();
    void Dispose();

    void OnTriggerEnter(jv::Collider& other) override;

protected:
    void OnPhysicsStep() override { CheckReachEnd(); }

private:
    void GetCaughtByGuard(jv::Object& area);
    void WalkBack(std::function<void()> onBackInQueue);

    QueueCutPlayerSettings _settings;
    QueueCutQueueManager* _qManager = nullptr;
    QueueCutSlotBehaviour* _lastSlot = nullptr;
    jv::Tween _stepRightTween;
    jv::Tween _enterTween;
    bool _isEnabled = false;
    bool _isRunning = false;
};

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts

/*
 * Drives the player's guest by tweens, rigidbody velocity and events, while the queue manager
 * answers those events and picks the slot. A press steps out and leads to StartRun; a release
 * raises OnEnterQueue, upon which the manager calls EnterQueue. A catch goes through the guard's
 * area to OnGetCaught, then GetCaught and WalkBack, and ends in EnterQueue too. The queue's step
 * timer is paused at a press or release and resumed by StartRun or the end of EnterQueue's move.
 */
#include "minigames/QueueCut/QueueCutPlayerBehaviour.h"

#include "core/VibrationManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "minigames/QueueCut/QueueCutEnemyTriggerArea.h"
#include "minigames/QueueCut/QueueCutInputManager.h"
#include "minigames/QueueCut/QueueCutQueueManager.h"
#include "minigames/QueueCut/QueueCutSlotBehaviour.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

namespace {
// A run must cover less than this depth in one physics step, or it could pass the window unseen.
constexpr float kWinZMin = 0.0f;  // the winning window (kWinZMin, kWinZMax] of world z
constexpr float kWinZMax = 1.0f;
}  // namespace

QueueCutPlayerBehaviour::QueueCutPlayerBehaviour(QueueCutPlayerSettings settings)
    : QueueCutWaiter({.animator = settings.animator}), _settings(settings) {}

void QueueCutPlayerBehaviour::Init(QueueCutQueueManager& queueManager) {
    _qManager = &queueManager;
    jv::Tweens::DelayedCall(*this, kInputDelaySeconds, [this] {
        ActivateInputs();
        _isEnabled = true;
    });
}

void QueueCutPlayerBehaviour::OnSelect() {
    _qManager->PauseQueue();
    // Kept now because the queue manager clears the slot once OnLeftQueue is raised; a caught
    // player walks back to this one.
    _lastSlot = Slot();
    Trigger("RightStep");
    const float laneX = _settings.runPosition ? _settings.runPosition->Position().x : GetObject().Position().x;
    _stepRightTween = jv::Tweens::MoveAxis(GetObject(), jv::Axis::X, laneX, _settings.queueLeftTime).OnComplete([this] {
        StartRun();
    });
}

void QueueCutPlayerBehaviour::StartRun() {
    _qManager->ResumeQueue();
    OnLeftQueue.Raise();
    VibrationManager::Vibrate(VibrationTypes::Selection);
    Trigger("Walk");
    _isRunning = true;
    if (_settings.rigidbody) {
        _settings.rigidbody->SetVelocity({0.0f, 0.0f, -_settings.runSpeed});
    }
    // A press no longer held when the step out ends gets no run: the player has just given up its
    // slot, so it asks for a place again at once.
    if (_settings.inputManager && !_settings.inputManager->IsSelecting()) {
        DeActivateInputs();
        StopRun();
        OnEnterQueue.Raise();
    }
}

void QueueCutPlayerBehaviour::OnRelease() {
    _qManager->PauseQueue();
    // Without this, a step out still under way would end in StartRun after the finger was lifted.
    jv::Tweens::Cancel(_stepRightTween.Id());
    DeActivateInputs();
    StopRun();
    OnEnterQueue.Raise();
}

void QueueCutPlayerBehaviour::StopRun() {
    _isRunning = false;
    if (_settings.rigidbody) {
        _settings.rigidbody->SetVelocity(jv::vec3(0.0f));
    }
}

void QueueCutPlayerBehaviour::EnterQueue(QueueCutSlotBehaviour* slot, bool active) {
    StopSlotWalk();
    jv::Tweens::Cancel(_enterTween.Id());
    SetSlot(slot);
    Trigger("LeftStep");
    const jv::vec3 place = slot->GetObject().Position();
    _enterTween = jv::Tweens::Move(GetObject(), place, kEnterQueueSeconds).OnComplete([this, active] {
        _qManager->ResumeQueue();
        StopRun();
        DeActivateInputs();
        VibrationManager::Vibrate(VibrationTypes::Warning);
        // An inactive entry is the winning one: input stays off after Victory.
        if (!active) {
            Trigger("Victory");
            return;
        }
        Trigger("Idle");
        ActivateInputs();
    });
}

void QueueCutPlayerBehaviour::OnTriggerEnter(jv::Collider& other) {
    QueueCutEnemyTriggerArea* area = QueueCutEnemyTriggerArea::Of(other);
    if (area && _isRunning) {
        VibrationManager::Vibrate(VibrationTypes::Failure);
        DeActivateInputs();
        StopRun();
        // The guard calls this back after its catch animation, and only then does the queue
        // manager learn of the catch.
        area->TriggerEnterEvent([this] { OnGetCaught.Raise(); });
    }
}

void QueueCutPlayerBehaviour::GetCaught(QueueCutSlotBehaviour* queueLastSlot, std::function<void()> onBackInQueue) {
    // If the player left slot 8 and the queue now ends at 6, the walk back goes to 6. Had it left
    // slot 4, it would return to 4.
    if (_lastSlot && queueLastSlot && queueLastSlot->Order() < _lastSlot->Order()) {
        _lastSlot = queueLastSlot;
    }
    Trigger("Walk");
    jv::Tweens::DelayedCall(*this, _settings.waitAnimTime, [this, onBackInQueue] { WalkBack(onBackInQueue); });
}

void QueueCutPlayerBehaviour::WalkBack(std::function<void()> onBackInQueue) {
    jv::Object& self = GetObject();
    jv::Tweens::Rotate(self, kFacingBack, kTurnSeconds);
    const float z = _lastSlot->GetObject().Position().z;
    jv::Tweens::MoveAxis(self, jv::Axis::Z, z, _settings.caughtMoveBackTime).OnComplete([this, onBackInQueue] {
        jv::Tweens::Rotate(GetObject(), kFacingFront, kTurnSeconds);
        EnterQueue(_lastSlot, true);
        onBackInQueue();
    });
}

void QueueCutPlayerBehaviour::CheckReachEnd() {
    if (!_isEnabled) {
        return;
    }
    const float z = GetObject().Position().z;
    if (z > kWinZMin && z <= kWinZMax) {
        DeActivateInputs();
        StopRun();
        // Cleared so that the win is raised once, not on every physics step spent in the window.
        _isEnabled = false;
        OnPlayerReachEnd.Raise();
    }
}

void QueueCutPlayerBehaviour::ActivateInputs() {
    if (!_settings.inputManager) {
        return;
    }
    // Drops earlier subscriptions first, so that a second call does not have each press handled
    // twice. It also forgets a held press, so the finger must go down anew.
    DeActivateInputs();
    _settings.inputManager->SetInputEnabled(true);
    _settings.inputManager->OnSelected.Subscribe(this, &QueueCutPlayerBehaviour::OnSelect);
    _settings.inputManager->OnReleased.Subscribe(this, &QueueCutPlayerBehaviour::OnRelease);
}

void QueueCutPlayerBehaviour::DeActivateInputs() {
    if (!_settings.inputManager) {
        return;
    }
    _settings.inputManager->SetInputEnabled(false);
    _settings.inputManager->OnSelected.Unsubscribe(this, &QueueCutPlayerBehaviour::OnSelect);
    _settings.inputManager->OnReleased.Unsubscribe(this, &QueueCutPlayerBehaviour::OnRelease);
}

void QueueCutPlayerBehaviour::Dispose() {
    DeActivateInputs();
    StopRun();
    _isEnabled = false;
}

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts

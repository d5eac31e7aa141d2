/*
 * Runs the cycle of one level by connecting the queue, the swipe input and the gauge. The queue
 * announces that guests are moving and then that one has arrived, which switches input off and on
 * again. A release picks the exit, reports whether the choice was right, and once the guest has
 * left the next queue cycle starts. Init must come first, since it stores the gauge's full scale
 * and makes the subscriptions.
 */
#include "minigames/HeightPass/HeightPassLevelManager.h"

#include "components/ProgressBarManager.h"
#include "core/VibrationManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/HeightPass/HeightPassQueueManager.h"
#include "minigames/HeightPass/HeightPassersBehaviour.h"

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;
using UseReadyComponents::ProgressBar::ProgressBarManager;

void HeightPassLevelManager::Init() {
    _meterInitScale = _settings.heightMeter->LocalScale();
    _settings.qManager->Init(_settings.meter);
    _settings.accept.Init();
    _settings.reject.Init();
    // The queue's Init has already built the first cycle, so these handlers rely on its callbacks
    // firing after this point.
    SubscribeQueueAndInput();
    _settings.inputManager->OnSelected.Subscribe(this, &HeightPassLevelManager::OnSelected);
}

void HeightPassLevelManager::SubscribeQueueAndInput() {
    HeightPassQueueManager& queue = *_settings.qManager;
    queue.OnBeforePassersMove.Subscribe(this, &HeightPassLevelManager::OnBeforePassersMove);
    queue.OnPasserMoved.Subscribe(this, &HeightPassLevelManager::OnPasserMoved);
    queue.OnPassersEnd.Subscribe(this, &HeightPassLevelManager::FinishGame);
    _settings.inputManager->OnDragged.Subscribe(this, &HeightPassLevelManager::OnDrag);
    _settings.inputManager->OnReleased.Subscribe(this, &HeightPassLevelManager::OnRelease);
}

void HeightPassLevelManager::OnBeforePassersMove() {
    _settings.inputManager->SetActiveInputs(false);
    ScaleMeter(_meterInitScale, jv::Ease::OutBack);
}

void HeightPassLevelManager::OnPasserMoved(HeightPassersBehaviour* passer) {
    _currentPasser = passer;
    // Measuring waits until the guest has arrived, because the result depends on where the head
    // is. Input opens afterwards, so no decision can come before the measurement.
    passer->Detector().DetectHeight();
    _settings.inputManager->SetActiveInputs(true);
}

void HeightPassLevelManager::OnSelected() {
    if (_settings.tutorialHand) {
        _settings.tutorialHand->SetActive(false);
    }
}

void HeightPassLevelManager::OnDrag(jv::vec2 dragVector) {
    // The offset is taken from the press point, so the indicators follow the drag while the
    // release position decides. An offset of exactly zero goes to the reject side.
    if (dragVector.x > 0.0f) {
        _settings.accept.Drive(dragVector);
        _settings.reject.Reset();
    } else {
        _settings.reject.Drive(dragVector);
        _settings.accept.Reset();
    }
}

void HeightPassLevelManager::OnRelease(Choice choice) {
    ResetIndicators();
    // An undecided release leaves input on, so the same guest can be swiped again.
    if (choice == Choice::None || !_currentPasser) {
        return;
    }
    // Closing input here limits each guest to one decision; it reopens when the next one arrives.
    _settings.inputManager->SetActiveInputs(false);
    ScaleMeter(jv::vec3(0.0f), jv::Ease::InBack);
    Decide(choice);
}

void HeightPassLevelManager::Decide(Choice choice) {
    const bool accepted = choice == Choice::Accept;
    const jv::Object& exit = accepted ? *_settings.acceptedOutPos : *_settings.rejectedOutPos;
    _currentPasser->TriggerOutAnimation(
        choice, exit, _settings.outTime, [this] { OnAfterCharExit(); }, _settings.moveDelayTime);
    // Turning away a guest who is too short is also right: accepted and suitable are both false,
    // so they match.
    const bool right = accepted == _currentPasser->Detector().IsSuitable();
    if (!right) {
        ShakeAnim();
    }
    OnStageComplete.Raise(right);
    VibrationManager::Vibrate(accepted ? VibrationTypes::Success : VibrationTypes::Failure);
}

void HeightPassLevelManager::OnAfterCharExit() {
    if (_currentPasser) {
        _currentPasser->GetObject().SetActive(false);
    }
    ResetIndicators();
    ++_passedCustomerCount;
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        // The bar receives the running total, not a step: 3 after the third guest.
        bar->MakeProgress(static_cast<float>(_passedCustomerCount));
    }
    // This also runs after the last guest; the queue then finds itself empty and ends the level.
    _settings.qManager->Sequence();
}

void HeightPassLevelManager::ResetIndicators() {
    _settings.accept.Reset();
    _settings.reject.Reset();
}

void HeightPassLevelManager::ShakeAnim() {
    _shakeAnim.Cancel(false);
    if (_settings.rejectRedSprite) {
        _settings.rejectRedSprite->SetActive(true);
    }
    jv::Object& camera = _settings.camera->GetObject();
    const float x = camera.Position().x + kShakeDistance;
    jv::Tween shake = jv::Tweens::MoveAxis(camera, jv::Axis::X, x, kShakeSeconds).SetEase(jv::Ease::Shake);
    // The red flash has no timer of its own; it goes when the shake completes.
    shake.OnComplete([this] {
        if (_settings.rejectRedSprite) {
            _settings.rejectRedSprite->SetActive(false);
        }
    });
    _shakeAnim = MiniGameSystem::LTweenExtension::GetWrapped(shake, &camera);
}

void HeightPassLevelManager::ScaleMeter(jv::vec3 to, jv::Ease ease) {
    jv::Tweens::Scale(*_settings.heightMeter, to, kMeterSeconds).SetEase(ease);
}

void HeightPassLevelManager::FinishGame() {
    // The final, empty cycle also began by growing the gauge back, so it has to be hidden here.
    _settings.heightMeter->SetActive(false);
    HeightPassQueueManager& queue = *_settings.qManager;
    queue.OnBeforePassersMove.Unsubscribe(this, &HeightPassLevelManager::OnBeforePassersMove);
    queue.OnPasserMoved.Unsubscribe(this, &HeightPassLevelManager::OnPasserMoved);
    queue.OnPassersEnd.Unsubscribe(this, &HeightPassLevelManager::FinishGame);
    _settings.inputManager->OnDragged.Unsubscribe(this, &HeightPassLevelManager::OnDrag);
    _settings.inputManager->OnReleased.Unsubscribe(this, &HeightPassLevelManager::OnRelease);
    OnFinished.Raise();
}

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts

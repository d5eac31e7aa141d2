/*
 * Schedules tutorial hands through one tween wrapper, so a handler has at most one show pending.
 * Both show methods check the phase index, then hand ShowLater a closure that calls
 * TutorialManager when the delay ends. They differ in what the closure keeps: an index to resolve
 * later, or finished data.
 */
#include "core/EasyTutorialHandler.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace MiniGameSystem {

HandMovementData HandMovementDataWithTransforms::ToHandMovementData() const {
    // A missing or destroyed object places that end of the movement at the origin.
    const jv::vec3 start = FromObject ? FromObject->Position() : jv::vec3(0.0f);
    const jv::vec3 end = ToObject ? ToObject->Position() : jv::vec3(0.0f);
    return {RenderingCamera, HandActionType, start, end, LoopType, Time};
}

const HandMovementDataWithTransforms* EasyTutorialHandler::Phase(int index) const {
    const bool inRange = index >= 0 && index < static_cast<int>(_tutorialPhases.size());
    return inRange ? &_tutorialPhases[static_cast<std::size_t>(index)] : nullptr;
}

void EasyTutorialHandler::ShowLater(float delay, std::function<void()> show) {
    _tweenWrapper.Cancel(false);
    _tweenWrapper = LTweenExtension::GetWrapped(jv::Tweens::DelayedCall(*this, delay, std::move(show)), &GetObject());
}

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
    // Cancelling comes before the index check, so an invalid index still drops a pending show.
    _tweenWrapper.Cancel(false);
    if (!Phase(index)) {
        return;
    }
    // The phase list is not changed after construction, so an index checked now still resolves
    // later.
    ShowLater(delay, [this, index] { TutorialManager::ShowHand(Phase(index)->ToHandMovementData()); });
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, jv::Camera* camera, float delay) {
    _tweenWrapper.Cancel(false);
    const HandMovementDataWithTransforms* phase = Phase(index);
    if (!phase) {
        return;
    }
    HandMovementData data = phase->ToHandMovementData();
    data.RenderingCam = camera;
    ShowLater(delay, [data] { TutorialManager::ShowHand(data); });
}

void EasyTutorialHandler::Finish() {
    _tweenWrapper.Cancel(false);
    TutorialManager::HideHand();
}

}  // namespace MiniGameSystem

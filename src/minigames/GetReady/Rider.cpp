/*
 * Plays a rider's arrival, success and failure animations, and runs the forbidden items from tap
 * to disappearance. A tap makes the item stop listening and report itself to the shared
 * Controller. The found and indicate effects both scale from the sizes stored by Init, so without
 * Init their loops have nothing to animate.
 */
#include "minigames/GetReady/Rider.h"

#include "art/GuestRig.h"
#include "components/GenericInputHandler.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/GetReady/Controller.h"
#include "minigames/GetReady/ForbiddenItem.h"

namespace MiniGames::GetReady_Minigame::GetReadyScripts {

void Rider::ComeToScreen() {
    if (_settings.modelParent) {
        _settings.modelParent->SetActive(true);
    }
}

void Rider::ExitFromScreen_SuccessAnim() {
    Trigger(Success);
}

void Rider::FailAnim() {
    Trigger(Fail);
}

// Both animators get the same trigger name, which keeps the body and the walk in step; either one
// may be absent.
void Rider::Trigger(const char* name) {
    if (_settings.characterAnimator) {
        _settings.characterAnimator->Trigger(name);
    }
    if (_settings.motionAnimator) {
        _settings.motionAnimator->SetTrigger(name);
    }
}

void ForbiddenItem::Init() {
    // Clearing first keeps entry i paired with model i if Init runs again.
    _defaultScale.clear();
    for (jv::Object* model : _settings.itemModels) {
        _defaultScale.push_back(model->LocalScale());
    }
}

void ForbiddenItem::Control_Activate() {
    if (_settings.inputHandler) {
        _settings.inputHandler->OnSelect.Subscribe(this, &ForbiddenItem::OnItemSelected);
    }
}

void ForbiddenItem::Control_DeActivate() {
    if (_settings.inputHandler) {
        _settings.inputHandler->OnSelect.Unsubscribe(this, &ForbiddenItem::OnItemSelected);
    }
}

void ForbiddenItem::OnItemSelected(const jv::PointerEvent&) {
    // Unsubscribing before reporting means a second tap cannot report the same item twice; it
    // stays deaf until Control_Activate.
    Control_DeActivate();
    if (Controller* controller = Controller::Instance.Get()) {
        controller->OnItemFound(*this);
    }
}

void ForbiddenItem::SetFound() {
    for (std::size_t i = 0; i < _settings.itemModels.size() && i < _defaultScale.size(); ++i) {
        jv::Object& model = *_settings.itemModels[i];
        jv::Tweens::CancelAll(model);  // a pulse under way would otherwise bring it back
        const jv::vec3 popped = _defaultScale[i] * kFoundPopScale;
        jv::Tweens::Scale(model, popped, kFoundStepSeconds).OnComplete([&model] {
            jv::Tweens::Scale(model, jv::vec3(0.0f), kFoundStepSeconds);
        });
    }
}

void ForbiddenItem::SetIndicate() {
    if (_inIndicateAnim) {
        return;
    }
    // Calls during the guard time are dropped, so pulses do not pile up on the same models.
    _inIndicateAnim = true;
    jv::Tweens::DelayedCall(GetObject(), kPulseGuardSeconds, [this] { _inIndicateAnim = false; });
    for (std::size_t i = 0; i < _settings.itemModels.size() && i < _defaultScale.size(); ++i) {
        jv::Tweens::Scale(*_settings.itemModels[i], _defaultScale[i] * kPulseScale, kPulseSeconds)
            .SetLoops(1, jv::LoopMode::PingPong);
    }
}

}  // namespace MiniGames::GetReady_Minigame::GetReadyScripts

/*
 * Turns the input's press and release into heat on the plate and popping in the box. A press
 * starts a set of tweens, and the end of the emission tween calls back to start the box. A release
 * cancels that set, fades everything to cold and stops the box. The tweens are all keyed to this
 * component's object, so one cancel ends them together.
 */
#include "minigames/PopcornMaster/CookingManager.h"

#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/PopcornMaster/PopcornBox.h"
#include "minigames/PopcornMaster/PopcornMasterInputManager.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

void CookingManager::Register() {
    _settings.inputManager->OnSelected.Subscribe(this, &CookingManager::OnSelected);
    _settings.inputManager->OnReleased.Subscribe(this, &CookingManager::OnReleased);
}

void CookingManager::Dispose() {
    _settings.inputManager->OnSelected.Unsubscribe(this, &CookingManager::OnSelected);
    _settings.inputManager->OnReleased.Unsubscribe(this, &CookingManager::OnReleased);
}

// Only the box's address is kept, so the box must stay alive for as long as it is current.
void CookingManager::SetPopcornBox(PopcornBox& box) {
    _settings.popcornBox = &box;
    box.Activate();
}

void CookingManager::OnSelected() {
    TurnOn([this] {
        // The box is looked up when the plate is hot, not at the press, so one set during the
        // heating is the one that starts.
        if (_settings.popcornBox) {
            _settings.popcornBox->StartCooking();
        }
    });
}

void CookingManager::OnReleased() {
    TurnOff();
    if (_settings.popcornBox) {
        _settings.popcornBox->StopCooking();
    }
}

void CookingManager::TurnOn(std::function<void()> onHot) {
    // Ends a cooling fade still under way, which would write the same tint, emission and alpha as
    // the new tweens.
    jv::Tweens::CancelAll(GetObject());
    jv::MeshRenderer* iron = _settings.ovenIron;
    jv::Tweens::Value(GetObject(), _settings.defaultColor, _settings.heatColor, kHeatSeconds,
                      [iron](jv::vec4 colour) { iron->material.tint = colour; });
    jv::Tweens::Value(GetObject(), iron->material.emission, _settings.heatEmission, kHeatSeconds,
                      [iron](jv::vec3 emission) { iron->material.emission = emission; })
        .OnComplete(std::move(onHot));
    TweenGlow(kGlowAlpha);
    _settings.button->SetTrigger("TurnOn");
}

void CookingManager::TurnOff() {
    // Drops the pending onHot with the heating tweens: a release 0.04 s into the 0.1 s leaves the
    // box unstarted.
    jv::Tweens::CancelAll(GetObject());
    jv::MeshRenderer* iron = _settings.ovenIron;
    // Starts from the tint now showing, so a half-heated plate cools without a jump.
    jv::Tweens::Value(GetObject(), iron->material.tint, _settings.defaultColor, kHeatSeconds,
                      [iron](jv::vec4 colour) { iron->material.tint = colour; });
    jv::Tweens::Value(GetObject(), iron->material.emission, jv::vec3(0.0f), kHeatSeconds,
                      [iron](jv::vec3 emission) { iron->material.emission = emission; });
    TweenGlow(0.0f);
    _settings.button->SetTrigger("Idle");
}

void CookingManager::Reset() {
    TurnOff();
    if (_settings.popcornBox) {
        _settings.popcornBox->StopCooking();
    }
}

void CookingManager::TweenGlow(float alpha) {
    jv::MeshRenderer* glow = _settings.glow;
    jv::Tweens::Value(GetObject(), glow->material.tint.a, alpha, kHeatSeconds,
                      [glow](float value) { glow->material.tint.a = value; });
}

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts

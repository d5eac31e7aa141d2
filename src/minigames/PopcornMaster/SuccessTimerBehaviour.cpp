/*
 * Runs the timer as a chain of tweens, the fill starting only when the background's growth
 * completes, with Reset as the common way back to empty.
 */
#include "minigames/PopcornMaster/SuccessTimerBehaviour.h"

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

void SuccessTimerBehaviour::OnStart() {
    _settings.background->SetLocalScale(jv::vec3(0.0f));
}

void SuccessTimerBehaviour::Begin() {
    Reset();
    _running = true;
    jv::Tweens::Scale(*_settings.background, jv::vec3(1.0f), kGrowSeconds).SetDelay(kBeginDelay).OnComplete([this] {
        Fill();
    });
}

void SuccessTimerBehaviour::Fill() {
    jv::Image* filler = _settings.filler;
    jv::Tweens::Value(filler->GetObject(), 0.0f, 1.0f, kFillSeconds, [filler](float fill) {
        filler->fillAmount = fill;
    }).OnComplete([this] {
        // Cleared before the event goes out, so a handler that reads Running gets false, and one
        // that calls Begin keeps the true it sets.
        _running = false;
        OnCompleted.Raise();
    });
}

void SuccessTimerBehaviour::Reset() {
    _running = false;
    jv::Tweens::CancelAll(*_settings.background);
    jv::Tweens::CancelAll(_settings.filler->GetObject());
    _settings.background->SetLocalScale(jv::vec3(0.0f));
    _settings.filler->fillAmount = 0.0f;
}

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts

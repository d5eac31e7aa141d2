/*
 * Turns a rate into whole puffs: each frame adds its share to `_owed`, whole units are emitted and
 * the fraction carries over.
 */
#include "minigames/BalloonPump/AirParticle.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

void AirParticle::OnFrame() {
    // At rate 30 and 60 frames a second, 0.5 is added per frame, giving a puff every second frame.
    // Anything above the cap is dropped, not postponed.
    _owed = std::min(_owed + rateOverTime * jv::Time::Delta(), _settings.maxPuffsPerFrame);
    while (_owed >= 1.0f) {
        _owed -= 1.0f;
        Emit();
    }
}

void AirParticle::Emit() {
    if (!_settings.puff.IsValid()) {
        return;
    }
    jv::Object& puff = _settings.puff.Instantiate(&GetObject());
    puff.SetActive(true);
    const jv::vec3 drift = puff.LocalPosition() + jv::kUp * (_settings.speed * _settings.lifetime);
    jv::Tweens::MoveLocal(puff, drift, _settings.lifetime);
    jv::Tweens::Scale(puff, jv::vec3(0.0f), _settings.lifetime).OnComplete([&puff] { puff.Destroy(); });
}

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts

/*
 * Turns each change of fear into a short tween of the marker. The stored fraction changes at once
 * and the marker catches up, so failure is judged only when a move completes.
 */
#include "minigames/HorrorRide/HorrorRideUIBarBehaviour.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

void HorrorRideUIBarBehaviour::UpdateBarStatus(float change) {
    jv::Tweens::Cancel(_move);
    // Set before the tween is made, because MarkerX() below is its goal, while CurrentX() starts
    // from wherever the cancelled move left the marker. From 0.5, a change of -0.7 clamps to 0.
    _percentage = std::clamp(_percentage + change, 0.0f, 1.0f);
    _move = jv::Tweens::Value(
                GetObject(), [this] { return CurrentX(); }, MarkerX(), kMoveSeconds,
                [this](float x) {
                    PlaceMarker(x);
                    Tint();
                })
                .OnComplete([this] { MoveEnded(); })
                .Id();
}

float HorrorRideUIBarBehaviour::CurrentX() const {
    return _settings.carSpriteParent ? _settings.carSpriteParent->anchoredPosition.x : MarkerX();
}

void HorrorRideUIBarBehaviour::PlaceMarker(float x) {
    if (_settings.carSpriteParent) {
        _settings.carSpriteParent->anchoredPosition.x = x;
    }
    Tint();
}

void HorrorRideUIBarBehaviour::Tint() {
    if (_settings.characterIndicator && _settings.gradient) {
        _settings.characterIndicator->colour = _settings.gradient(_percentage);
    }
}

void HorrorRideUIBarBehaviour::MoveEnded() {
    if (_percentage < kFailBelow) {
        OnFail.Raise();
    }
}

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts

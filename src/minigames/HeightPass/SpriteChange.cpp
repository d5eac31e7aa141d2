/*
 * Turns a drag vector into the look of one indicator: its sideways part sets the arrow's alpha,
 * its full length decides whether the thumbs icon bobs. Init has to run before the first Drive,
 * because later arrow colours are rebuilt from the one it stores. _tweening marks a running bob,
 * so repeated Drive calls don't stack tweens.
 */
#include "minigames/HeightPass/SpriteChange.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Graphic.h"

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

void SpriteChange::Init() {
    if (_settings.arrowSprite) {
        _change = _settings.arrowSprite->colour;
    }
    SetArrowAlpha(0.0f);
}

void SpriteChange::Drive(jv::vec2 dragVector) {
    // The sign of x is dropped: 0.3 and -0.3 both give alpha 0.6, and from 0.5 on the clamp holds
    // it at 1.
    SetArrowAlpha(kAlphaPerDrag * std::abs(dragVector.x));
    if (glm::length(dragVector) >= kBobDrag) {
        ThumbsAnim();
    } else {
        ResetThumbs();
    }
}

void SpriteChange::ThumbsAnim() {
    if (_tweening || !_settings.thumbsObject) {
        return;
    }
    jv::Object& icon = *_settings.thumbsObject;
    _tweening = true;
    _initPos = icon.LocalPosition();
    jv::Tweens::MoveLocal(icon, _initPos + jv::vec3(0.0f, kBobHeight, 0.0f), kBobSeconds)
        .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong);
}

void SpriteChange::ResetThumbs() {
    if (!_tweening || !_settings.thumbsObject) {
        return;
    }
    jv::Object& icon = *_settings.thumbsObject;
    // The bob loops forever, so it is cancelled first; otherwise it would compete with the move
    // back.
    jv::Tweens::CancelAll(icon);
    jv::Tweens::MoveLocal(icon, _initPos, kReturnSeconds);
    _tweening = false;
}

void SpriteChange::Reset() {
    ResetThumbs();
    SetArrowAlpha(0.0f);
}

float SpriteChange::ArrowAlpha() const {
    return _settings.arrowSprite ? _settings.arrowSprite->colour.a : 0.0f;
}

void SpriteChange::SetArrowAlpha(float alpha) {
    if (_settings.arrowSprite) {
        _settings.arrowSprite->colour = jv::Colour(_change.r, _change.g, _change.b, std::clamp(alpha, 0.0f, 1.0f));
    }
}

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts

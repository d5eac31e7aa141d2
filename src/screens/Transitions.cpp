/*
 * Runs three kinds of full-screen transition. The particle one is timed by a tween that draws
 * nothing, the animated one waits for an event of its motion, and the fading one stays up until
 * CloseYourself is called. The particle and fade tweens run unscaled, so a stopped game clock
 * doesn't hold them.
 */
#include "screens/Transitions.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace screens {

void MinigameTransitionParticleUI::Enable() {
    if (_mainObject) {
        _mainObject->SetActive(true);
    }
    if (jv::Object* parent = ParentGameObject()) {
        parent->SetActive(true);
    }
    PlayBurst();
}

void MinigameTransitionParticleUI::Disable() {
    if (_mainObject) {
        _mainObject->SetActive(false);
    }
    if (jv::Object* parent = ParentGameObject()) {
        parent->SetActive(false);
    }
}

void MinigameTransitionParticleUI::OnBeforeOpen(const Parameters&) {
    jv::Tweens::Cancel(_tweenWrapper, true);
}

void MinigameTransitionParticleUI::OnAfterOpen(const Parameters&) {
    // The setter is empty because this tween is only a clock. With the default settings it runs
    // 0.6 + 0.9 = 1.5 seconds, then closes.
    _tweenWrapper = jv::Tweens::Value(*this, 0.0f, 1.0f, MaxParticleLifeTime(), [](float) {})
                        .SetUnscaled()
                        .OnComplete([this] { Close(); })
                        .Id();
}

// Every particle flies out from the centre, spinning, and fades by the end of its life.
void MinigameTransitionParticleUI::PlayBurst() {
    constexpr float kReach = 900.0f;  // canvas units
    if (!_mainObject) {
        return;
    }
    const std::size_t count = _mainObject->ChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        jv::Object& particle = _mainObject->Child(i);
        // An earlier burst may still be moving this particle, and its tweens would work against
        // the new ones.
        jv::Tweens::CancelAll(particle);
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        // Spreads the particles over seven steps, 0 to 6/7, which set delay, life and distance
        // together. With the defaults, i = 6 waits about 0.51 seconds and lives about 0.85, ending
        // near 1.36, inside the 1.5 second timer. It flies about 1221 units, against 450 for i =
        // 0.
        const float share = static_cast<float>(i % 7) / 7.0f;
        const float delay = _effect.duration * share;
        const float life = _effect.maxStartLifetime * (0.6f + 0.4f * share);
        particle.SetLocalPosition(jv::vec3(0.0f));
        particle.SetLocalScale(jv::vec3(1.0f));
        const jv::vec3 out(std::cos(angle) * kReach * (0.5f + share), std::sin(angle) * kReach * (0.5f + share), 0.0f);
        jv::Tweens::MoveLocal(particle, out, life).SetEase(jv::Ease::OutCubic).SetDelay(delay).SetUnscaled();
        jv::Tweens::Scale(particle, jv::vec3(0.0f), life).SetEase(jv::Ease::InQuad).SetDelay(delay).SetUnscaled();
    }
}

void TransitionAnimationUI::OnBeforeOpen(const Parameters&) {
    if (_animator) {
        // Subscribed before OnAfterOpen triggers the motion, so its events find a listener;
        // OnBeforeClose takes the subscription back.
        _animator->AnimationEvent.Subscribe(this, &TransitionAnimationUI::OnAnimEventOccured);
    }
}

void TransitionAnimationUI::OnAfterOpen(const Parameters&) {
    if (_animator) {
        _animator->SetTrigger("Play");
    }
}

void TransitionAnimationUI::OnBeforeClose() {
    if (_animator) {
        _animator->AnimationEvent.Unsubscribe(this, &TransitionAnimationUI::OnAnimEventOccured);
    }
}

void TransitionAnimationUI::OnAnimEventOccured(std::string name) {
    if (name == "AnimFinish") {
        Close();
    }
}

void AlphaTweenTransitionUI::SetAlpha(float alpha) {
    if (_image) {
        _image->colour.a = alpha;
    }
}

void AlphaTweenTransitionUI::OnAfterOpen(const Parameters&) {
    jv::Tweens::Cancel(_alphaTween);
    _alphaTween = jv::Tweens::Value(*this, 0.0f, kCoverAlpha, kFadeSeconds, [this](float a) { SetAlpha(a); })
                      .SetUnscaled()
                      .OnComplete([this] { ImageShown.Raise(); })
                      .Id();
}

void AlphaTweenTransitionUI::CloseYourself() {
    // Both fades share one id, so a fade-in still running is stopped before it can write the alpha
    // against this one. The fade-out starts at kCoverAlpha, whatever the image shows now.
    jv::Tweens::Cancel(_alphaTween);
    _alphaTween = jv::Tweens::Value(*this, kCoverAlpha, 0.0f, kFadeSeconds, [this](float a) { SetAlpha(a); })
                      .SetUnscaled()
                      .OnComplete([this] { Close(); })
                      .Id();
}

}  // namespace screens

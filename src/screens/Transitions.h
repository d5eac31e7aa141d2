#pragma once
// Full-screen transitions. Each closes itself:
// - MinigameTransitionParticleUI: a burst of stars and confetti that plays when shown and closes after
//   the effect's duration plus its longest particle life, in real time (also at time scale 0).
// - TransitionAnimationUI: plays "Play" and closes on its motion's "AnimFinish"; other events are ignored.
// - AlphaTweenTransitionUI: fades a full-screen image to 230/255 in 0.3 s (ImageShown), and back out and
//   closed by CloseYourself.

#include "art/widgets/Motion.h"
#include "core/BaseUI.h"
#include "core/GameTypes.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace jv {
class Image;
}

namespace screens {

struct ParticleEffectSettings {
    float duration = 0.6f;          // seconds the effect emits
    float maxStartLifetime = 0.9f;  // seconds the longest particle lives
};

class MinigameTransitionParticleUI : public MiniGameSystem::TransitionUI, public MiniGameSystem::ISaltScripts {
public:
    MinigameTransitionParticleUI(MiniGameSystem::TransitionParticleTypes type, jv::Object* mainObject,
                                 ParticleEffectSettings effect)
        : TransitionUI(type), _mainObject(mainObject), _effect(effect) {}

    float MaxParticleLifeTime() const { return _effect.duration + _effect.maxStartLifetime; }

    jv::Object* ParentGameObject() override { return GetObject().Parent(); }
    jv::Object* MainGameObject() override { return _mainObject; }
    void Enable() override;
    void Disable() override;

protected:
    void OnInitialize() override { Disable(); }
    void OnBeforeOpen(const Parameters&) override;
    void OnAfterOpen(const Parameters&) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

private:
    void PlayBurst();

    jv::Object* _mainObject;
    ParticleEffectSettings _effect;
    jv::TweenId _tweenWrapper = 0;
};

class TransitionAnimationUI : public MiniGameSystem::TransitionUI {
public:
    TransitionAnimationUI(MiniGameSystem::TransitionParticleTypes type, art::MotionPlayer* animator)
        : TransitionUI(type), _animator(animator) {}

protected:
    void OnBeforeOpen(const Parameters&) override;
    void OnAfterOpen(const Parameters&) override;
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    void OnAnimEventOccured(std::string name);
    art::MotionPlayer* _animator;
};

class AlphaTweenTransitionUI : public MiniGameSystem::TransitionUI {
public:
    static constexpr float kCoverAlpha = 230.0f / 255.0f;
    static constexpr float kFadeSeconds = 0.3f;

    explicit AlphaTweenTransitionUI(jv::Image* image)
        : TransitionUI(MiniGameSystem::TransitionParticleTypes::AlphaTransition), _image(image) {}

    jv::Event<> ImageShown;
    void CloseYourself();

protected:
    void OnBeforeOpen(const Parameters&) override {}
    void OnAfterOpen(const Parameters&) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

private:
    void SetAlpha(float alpha);
    jv::Image* _image;
    jv::TweenId _alphaTween = 0;
};

}  // namespace screens

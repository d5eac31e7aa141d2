#pragma once
// A slider on the slide: the player's or a rival. Once started it is pushed forward at its speed every
// physics step; a lane change slides it across to the neighbouring lane's X. Its trigger volume meets
// boosts (speed up for a while), other sliders (a bump: the one that is hit stops, is knocked 0.15 m
// aside and stays stopped until they part) and the finish line on layer 20 (it reports the finish and
// plays its end: it slows to a stop, turns and slides to its end point). Once disabled it keeps its
// speed and only plays its end at the finish line.
//
// Its guest rig plays the triggers "Turbo", "JumpLeft" and "JumpRight".

#include "engine/base/Event.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "minigames/FunSlide/FunSlidePath.h"

namespace art {
class GuestRig;
class Stream;
}  // namespace art

namespace jv {
class Rigidbody;
}

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

class FunSlideCameraController;

struct SliderSettings {
    art::GuestRig* animator = nullptr;
    FunSlidePath* startPath = nullptr;
    jv::Rigidbody* rigidbody = nullptr;
    jv::Object* endPoint = nullptr;  // its Z is where the slider stops after the finish
    art::Stream* boostParticle = nullptr;
    float defaultSpeed = 6.0f;     // metres a second
    float boostSpeed = 10.0f;      // metres a second
    float boostTime = 1.2f;        // seconds
    float changeSlideTime = 0.3f;  // seconds a lane change takes
};

class FunSlidePlayerBase : public jv::Component, public jv::ITriggerHandler {
public:
    static constexpr int kFinishLineLayer = 20;
    static constexpr float kHitAside = 0.15f;  // metres
    static constexpr float kHitSeconds = 0.15f;
    static constexpr float kSpeedBackSeconds = 0.15f;
    static constexpr float kBoostRate = 40.0f;  // particles a second while boosting

    explicit FunSlidePlayerBase(SliderSettings settings) : _settings(settings) {}

    jv::Event<FunSlidePlayerBase*> OnHitFinishLine;

    bool IsMoving = false;
    Direction LastDirection = Direction::Right;

    virtual void Init();
    virtual void Dispose();
    void SwipeRight();
    void SwipeLeft();
    void MoveToSlide(std::function<void()> completion, float delay);
    void Hit(Direction direction);
    void Boost();
    void EndAnim();
    void SetCamera(FunSlideCameraController* camera) { _camController = camera; }

    FunSlidePath* CurrentPath() const { return _currentPath; }
    float MoveSpeed() const { return _moveSpeed; }
    bool IsDisabled() const { return _isDisabled; }

    void OnTriggerEnter(jv::Collider& other) override;
    void OnTriggerExit(jv::Collider& other) override;

protected:
    void OnPhysicsStep() override;

    virtual void OnJustBeforeSwipe() = 0;
    virtual void OnAfterMoveToSlide() = 0;
    virtual void OnBeforeSwipe(FunSlidePath* path) = 0;
    virtual void SwipeHitEnemy(Direction) {}
    virtual void OnCollectible() {}
    virtual void OnBoost() {}

    const SliderSettings& Settings() const { return _settings; }
    FunSlideCameraController* _camController = nullptr;

private:
    void Swipe(Direction direction);
    void Trigger(const char* name);
    void MeetSlider(FunSlidePlayerBase& other);
    void EndBoost();

    SliderSettings _settings;
    FunSlidePath* _currentPath = nullptr;
    bool _isDisabled = false;
    float _moveSpeed = 0.0f;
    jv::Tween _slideTween;
};

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts

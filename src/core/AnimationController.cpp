/*
 * Starts an animator state and reports its progress through two routines, one for the percentage
 * callback and one for the finish callback. The finish routine is the percentage wait at 1.0, so
 * both follow one path: wait for the state, read its length, wait again, call. They run
 * independently, hosted on the registered controller, or on a lasting owner when there is none.
 */
#include "core/AnimationController.h"

#include "engine/animation/Animator.h"

namespace MiniGameSystem {
namespace {

constexpr const char* kSpeedParameter = "AnimationSpeed";

void Call(const AnimationController::Action& action) {
    if (action) {
        action();
    }
}

// A zero-length clip counts as no state, so the play call answers it with immediate callbacks.
bool HasState(const jv::Animator& animator, const std::string& name) {
    return !name.empty() && animator.ClipLength(name) > 0.0f;
}

}  // namespace

AnimationController::AnimationController() {
    _instance = this;
}

AnimationController::~AnimationController() {
    // A newer controller may have replaced this one; its registration must survive this
    // destruction.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void AnimationController::PlayAnimationNamed(const std::string& animationName, jv::Animator& animator,
                                             Action onAnimationFinished, float animationSpeed,
                                             float animationPercentage, Action onPercentageReached) {
    if (!HasState(animator, animationName)) {
        Call(onAnimationFinished);
        Call(onPercentageReached);
        return;
    }
    if (animator.HasParameter(kSpeedParameter)) {
        animator.SetFloat(kSpeedParameter, animationSpeed);
    }
    animator.Play(animationName, 0.0f);
    const jv::Owner& host = _instance ? static_cast<const jv::Owner&>(*_instance) : jv::Owner::Forever();
    jv::StartRoutine(
        host, WaitUntilPercentageReached(animationName, animator, animationPercentage, std::move(onPercentageReached)));
    jv::StartRoutine(host, WaitUntilAnimFinish(animationName, animator, std::move(onAnimationFinished)));
}

float AnimationController::GetAnimationLength(const std::string& animationName, const jv::Animator& animator) {
    return animator.ClipLength(animationName);
}

jv::Routine AnimationController::WaitUntilAnimFinish(std::string name, jv::Animator& animator, Action action) {
    co_await WaitUntilPercentageReached(std::move(name), animator, 1.0f, std::move(action));
}

jv::Routine AnimationController::WaitUntilPercentageReached(std::string name, jv::Animator& animator, float percentage,
                                                            Action action) {
    // The reference may dangle after a suspension, so the routine goes through this handle and
    // tests it after each wait.
    jv::Ref<jv::Animator> alive(animator);
    co_await jv::WaitUntil([alive, name] { return !alive || alive->IsInState(name); });
    if (!alive) {
        co_return;
    }
    // The length is read only once the state is current: a 2 s state at 0.5 calls back after 1 s.
    co_await jv::WaitSeconds(alive->CurrentStateLength() * percentage);
    if (alive) {
        Call(action);
    }
}

jv::Routine AnimationController::WaitOneFrame() {
    co_await jv::EndOfFrame();
}

}  // namespace MiniGameSystem

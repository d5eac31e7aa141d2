#pragma once
// Plays a named animator state and calls back at a fraction of it and at its end, and gives a clip's
// length. GameManager makes the one controller at start; its routines run on it.
//
// PlayAnimationNamed: a name that is empty or that the animator has no state for calls the finish callback
// and then the percentage callback at once. Otherwise it sets the "AnimationSpeed" parameter when there is
// one, plays the state from its start and, in game time, waits until the animator is in the state, then
// the state's length (× the fraction, for the percentage callback). Nothing checks whether another state
// began meanwhile. A callback whose animator has gone is dropped.

#include <functional>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/time/Routine.h"

namespace jv {
class Animator;
}

namespace MiniGameSystem {

class AnimationController : public jv::Owner {
public:
    using Action = std::function<void()>;

    AnimationController();
    ~AnimationController() override;

    static AnimationController* Instance() { return _instance; }

    static void PlayAnimationNamed(const std::string& animationName, jv::Animator& animator, Action onAnimationFinished,
                                   float animationSpeed, float animationPercentage, Action onPercentageReached);
    static float GetAnimationLength(const std::string& animationName, const jv::Animator& animator);

    static jv::Routine WaitUntilAnimFinish(std::string name, jv::Animator& animator, Action action);
    static jv::Routine WaitUntilPercentageReached(std::string name, jv::Animator& animator, float percentage,
                                                  Action action);
    static jv::Routine WaitOneFrame();

private:
    static inline AnimationController* _instance = nullptr;
};

}  // namespace MiniGameSystem

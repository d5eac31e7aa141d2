/*
 * Builds frame-driven routines from the engine's waits and keeps one manager component as a shared
 * host. The delayed action awaits the seconds wait, so an interrupt there leads straight to the
 * action. The lerp loop polls its interrupt before each step and runs the completion whether
 * interrupted or not.
 */
#include "core/CoroutineManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace MiniGameSystem {

CoroutineManager& CoroutineManager::Instance() {
    if (!instance) {
        // Add has to run OnCreate, which fills instance before the dereference below.
        jv::Scene::Current().CreateObject("CoroutineManager").Add<CoroutineManager>();
    }
    return *instance;
}

void CoroutineManager::OnCreate() {
    // The first live manager stays; a later one destroys its own object.
    if (instance && instance.Get() != this) {
        GetObject().Destroy();
        return;
    }
    instance = this;
}

jv::Routine CoroutineManager::WaitForSecondsCoroutine(float duration, Condition interrupt) {
    float elapsed = 0.0f;
    while (true) {
        // The current frame's delta counts before the wait: with 0.02 s frames, a 0.05 s duration
        // reaches 0.06 on the third pass and ends after three frames.
        elapsed += jv::Time::Delta();
        if (interrupt && interrupt()) {
            co_return;
        }
        co_await jv::NextFrame();
        if (elapsed >= duration) {
            co_return;
        }
    }
}

jv::Routine CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action, Condition interrupt) {
    co_await WaitForSecondsCoroutine(delayInSeconds, std::move(interrupt));
    if (action) {
        action();
    }
}

jv::Routine CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
    co_await jv::WaitFrames(delayInFrames);
    if (action) {
        action();
    }
}

jv::Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
    co_await jv::WaitFrames(delayInFrames);
}

jv::Routine CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                            Condition interrupt, float durationInSeconds, bool useFixedUpdate) {
    auto complete = [&completedAction] {
        if (completedAction) {
            completedAction();
        }
    };
    if (!lerpAction) {
        jv::Log::Error("LerpCoroutine --> lerpAction cannot be null!");
        co_return;
    }
    // Completes without waiting and keeps zero out of the division below.
    if (durationInSeconds <= 0.0f) {
        lerpAction(1.0f);
        complete();
        co_return;
    }
    // With 0.2 s deltas over 0.5 s, t runs 0, 0.4, 0.8; the call after the loop supplies the exact
    // 1 that the steps overshoot.
    for (float t = 0.0f; t < 1.0f;) {
        if (interrupt && interrupt()) {
            complete();
            co_return;
        }
        lerpAction(t);
        t += jv::Time::Delta() / durationInSeconds;
        co_await (useFixedUpdate ? jv::NextPhysicsStep() : jv::NextFrame());
    }
    lerpAction(1.0f);
    complete();
}

}  // namespace MiniGameSystem

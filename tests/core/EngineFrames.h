#pragma once
// One frame of the engine's loop for core tests, in the loop's order: main-thread work (asset loads),
// physics steps, frame callbacks, routines, tweens, late-frame callbacks, end of frame, destruction.

#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace coretest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void RunEngineFrame(jv::Scene& scene, double seconds = kFrame) {
    jv::Time::BeginFrame(seconds);
    jv::MainThreadQueue::Main().Drain();
    for (int step = 0; step < jv::Time::StepsThisFrame(); ++step) {
        jv::Time::BeginPhysicsStep();
        scene.RunPhysicsStep();
        jv::Routines::RunPhysicsStep();
        jv::Time::EndPhysicsStep();
    }
    scene.RunFrame();
    jv::Routines::RunFrame();
    jv::Tweens::Update();
    scene.RunLateFrame();
    jv::Routines::RunEndOfFrame();
    scene.RunDestroys();
}

// Back to a new process's clock, with no tweens or routines and nothing queued.
inline void ResetEngineTime() {
    jv::Routines::Reset();
    jv::Tweens::Reset();
    jv::Time::Reset();
    while (jv::MainThreadQueue::Main().PendingCount() > 0) {
        jv::Time::BeginFrame(0.0);
        jv::MainThreadQueue::Main().Drain();
    }
}

}  // namespace coretest

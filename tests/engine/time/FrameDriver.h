#pragma once
// Drives the engine's time systems through whole frames, in the loop's order, on a scene of its own.
// Shared by the time, animation and asset tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace jv::testing {

inline constexpr double kFrame = 1.0 / 60.0;

class FrameDriver : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Tweens::Reset();
        Routines::Reset();
        _hook = Log::AddHook([this](const LogEntry& entry) {
            if (entry.type == LogType::Exception || entry.type == LogType::Error) {
                errors.push_back(entry.message);
            }
        });
    }

    void TearDown() override {
        Routines::Reset();
        Tweens::Reset();
        scene.Clear();
        Log::RemoveHook(_hook);
        Time::Reset();
    }

    // Extra per-frame work: at the start of the frame (main-thread work), and in the animator slot.
    virtual void BeforeFrame() {}
    virtual void AfterTweens() {}

    void Frame(double seconds = kFrame) {
        Time::BeginFrame(seconds);
        BeforeFrame();
        for (int step = 0; step < Time::StepsThisFrame(); ++step) {
            Time::BeginPhysicsStep();
            scene.RunPhysicsStep();
            Routines::RunPhysicsStep();
            Time::EndPhysicsStep();
        }
        scene.RunFrame();
        Routines::RunFrame();
        Tweens::Update();
        AfterTweens();
        scene.RunLateFrame();
        Routines::RunEndOfFrame();
        scene.RunDestroys();
    }

    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }

    Scene scene;
    std::vector<std::string> errors;

private:
    int _hook = 0;
};

}  // namespace jv::testing

/*
 * Gives each test a current scene and a canvas on top of the frame driver, from which scene, Frame
 * and Frames are inherited. A derived SetUp has to call this one before it uses canvas. The
 * pointer helpers skip hit testing: they build an event and call the handler's method themselves.
 */
#pragma once
// Whole engine frames (tweens and animators included) on a scene with one overlay canvas, and pointer
// moments sent straight to an input handler, for the gameplay components' tests.

#include "core/InputEventHandler.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/FrameDriver.h"
#include "engine/ui/UiFactory.h"

namespace componenttest {

class ComponentFixture : public jv::testing::FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        // A fixed seed gives each test the same random sequence, whatever ran before it.
        jv::Random::Seed(1);
        scene.MakeCurrent();
        canvas = &jv::CreateCanvas(scene, "Canvas");
    }
    void AfterTweens() override { jv::Animators::Update(); }

    // Adding 0.5 before the cast rounds to the nearest whole number of frames; a time below half a
    // frame gives none.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / jv::testing::kFrame + 0.5)); }

    // The moment is a pointer to a member function, so one body serves press, drag and release;
    // fields other than id and position keep their defaults.
    static void Send(MiniGameSystem::InputEventHandler& handler,
                     void (MiniGameSystem::InputEventHandler::*moment)(jv::PointerEvent&), jv::vec2 at, int id = 0) {
        jv::PointerEvent event;
        event.pointerId = id;
        event.position = at;
        (handler.*moment)(event);
    }
    static void Down(MiniGameSystem::InputEventHandler& handler, jv::vec2 at = {}, int id = 0) {
        Send(handler, &MiniGameSystem::InputEventHandler::OnPointerDown, at, id);
    }
    static void Drag(MiniGameSystem::InputEventHandler& handler, jv::vec2 at, int id = 0) {
        Send(handler, &MiniGameSystem::InputEventHandler::OnDrag, at, id);
    }
    static void Up(MiniGameSystem::InputEventHandler& handler, jv::vec2 at = {}, int id = 0) {
        Send(handler, &MiniGameSystem::InputEventHandler::OnPointerUp, at, id);
    }

    jv::Object* canvas = nullptr;
};

}  // namespace componenttest

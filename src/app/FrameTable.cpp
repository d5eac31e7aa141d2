#include "app/FrameTable.h"

#include <utility>

#include "core/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Display.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "screens/LoadingScreenController.h"
#include "sdk/core/QuenzarRuntime.h"
#include "sdk/debugging/Debugging.h"

namespace app {
namespace {

using jv::Engine;
using jv::FramePhase;
namespace sdk = com::quenzar::sdk;

void RegisterPhysics(const FrameContext& context) {
    jv::Scene* scene = context.scene;
    jv::PhysicsWorld* physics = context.physics;
    Engine::SetStepCounter([] { return jv::Time::StepsThisFrame(); });
    // Bodies step first; their contacts and triggers are delivered inside Step, before the step callbacks.
    Engine::AddFrameWork(FramePhase::PhysicsStep, "physics step", [scene, physics] {
        jv::Time::BeginPhysicsStep();
        physics->Step();
        scene->RunPhysicsStep();
        jv::Routines::RunPhysicsStep();
        jv::Time::EndPhysicsStep();
    });
}

// The debug windows take the first pointer (the mouse, or the first finger) from the event system's touch
// list, so the window's mouse and the playtest tool's finger both reach them; the event system keeps a
// press on them from the game (DebugGuiOverlay). A press and release that came within one frame are fed as
// a press now and the release next frame, so a quick click still counts.
class DebugPointer {
public:
    void Feed(glm::ivec2 size) {
        bool down = false;
        if (_releaseNext) {
            _releaseNext = false;
        } else if (const jv::Touch* touch = FirstPointer()) {
            _at = jv::DebugGui::GameToWindow(touch->position, size);
            const bool ended = touch->phase == jv::TouchPhase::Ended;
            const bool cancelled = touch->phase == jv::TouchPhase::Cancelled;
            down = !cancelled && (!ended || !_fedDown);
            _releaseNext = ended && !_fedDown;
        }
        jv::DebugGui::FeedPointer(_at, down);
        _fedDown = down;
    }

private:
    static const jv::Touch* FirstPointer() {
        constexpr int kFirstPointer = 0;
        for (const jv::Touch& touch : jv::EventSystem::Instance().Touches()) {
            if (touch.id == kFirstPointer) {
                return &touch;
            }
        }
        return nullptr;
    }

    bool _fedDown = false;
    bool _releaseNext = false;
    glm::vec2 _at{-1.0f};
};

// The SDK's immediate-mode debug windows, over everything else.
void DrawDebugWindows(glm::ivec2 size) {
    static DebugPointer pointer;
    pointer.Feed(size);
    jv::DebugGui::BeginFrame(size, jv::Time::UnscaledDelta());
    sdk::OnGUIDrawer::RunGuiPass();
    jv::DebugGui::EndFrame();
}

// The loading screen covers the whole view. While programs are still being made, the level loading under
// it is not drawn: its first draws would make the programs they need on this thread, for 100-460 ms each
// with an empty driver cache, and the loading screen would stand still meanwhile. Once they are ready the
// level is drawn under it again, so that its meshes and shadow maps are in place before it is seen.
//
// Nor is the level drawn in the frame that builds it. Building it and drawing it for the first time (its
// meshes reach the rasteriser, the far shadow map is drawn) would fall in one frame, the slowest of the
// start; the screen covers the level, so it can as well be drawn first in the next frame.
bool LevelBuiltSinceLastAsked() {
    static bool built = false;
    static const bool listening = [] {
        MiniGameSystem::LevelManager::LevelDataLoaded.Subscribe(jv::Owner::Forever(), [](bool) { built = true; });
        return true;
    }();
    (void)listening;
    return std::exchange(built, false);
}

void LeaveOutSceneUnderTheLoadingScreen(jv::RenderFrame& frame) {
    const bool levelBuilt = LevelBuiltSinceLastAsked();
    if (screens::LoadingScreenController::Showing() && (!Engine::ProgramsReady() || levelBuilt)) {
        frame.Clear();
    }
}

void RegisterDrawing(const FrameContext& context) {
    if (!context.renderer || !context.display) {
        return;
    }
    jv::Renderer* renderer = context.renderer;
    jv::UiRenderer* ui = context.uiRenderer;
    jv::Display* display = context.display;
    PictureRequest* picture = context.picture;
    Engine::AddFrameWork(FramePhase::Draw, "draw", [renderer, ui, display, picture] {
        static jv::RenderFrame frame;
        jv::SceneDrawer::Build(frame);
        LeaveOutSceneUnderTheLoadingScreen(frame);
        // The interface is laid out first, so that a veil over the whole screen dims the scene's picture
        // on its way to the screen instead of being blended over it.
        frame.screenDim = ui->BuildFrame(display->DrawableSize());
        renderer->Render(frame, display->DrawableSize());
        renderer->BeginOverlay();
        ui->DrawFrame(display->DrawableSize(), renderer->SceneDimmed());
        DrawDebugWindows(display->DrawableSize());
        renderer->EndFrame();
        if (picture && picture->wanted) {
            picture->size = display->DrawableSize();
            picture->rgba = display->ReadPixels();
            picture->wanted = false;
        }
        display->Swap();
    });
}

}  // namespace

void RegisterFrameWork(const FrameContext& context) {
    jv::Scene* scene = context.scene;
    jv::PreferenceStore* preferences = context.preferences;
    jv::AudioDevice* audio = context.audio;

    Engine::AddFrameWork(FramePhase::MainThreadWork, "main-thread queue", [] { jv::MainThreadQueue::Main().Drain(); });
    // While an advertisement fills the screen the game takes no input, but the advertisement does: the
    // platform's events and the pointers are still read, and the advertisement's canvas is in front of all.
    Engine::AddFrameWork(FramePhase::MainThreadWork, "input while frozen", [] {
        if (Engine::Frozen()) {
            jv::PlatformInput::Poll();
            jv::EventSystem::Instance().Update(static_cast<float>(jv::Time::UnscaledNow()));
        }
    });
    // A component hears no pointer before its OnStart, so what takes input while frozen starts meanwhile;
    // the game's own components start when the freeze ends.
    Engine::AddFrameWork(FramePhase::MainThreadWork, "starts while frozen", [scene] {
        if (Engine::Frozen()) {
            scene->RunStarts(&jv::UiSystem::TakesInputWhileFrozen);
        }
    });
    Engine::AddFrameWork(FramePhase::Input, "platform input", [] { jv::PlatformInput::Poll(); });
    // A held frame runs only this phase and drawing: what takes input over the standing game (an alert shown
    // during the hold) starts before it hears a pointer, as in a freeze.
    Engine::AddFrameWork(FramePhase::Input, "starts while held", [scene] {
        if (Engine::InHeldFrame()) {
            scene->RunStarts(&jv::UiSystem::TakesInputWhileFrozen);
        }
    });
    Engine::AddFrameWork(FramePhase::Input, "pointer events",
                         [] { jv::EventSystem::Instance().Update(static_cast<float>(jv::Time::UnscaledNow())); });
    RegisterPhysics(context);
    Engine::AddFrameWork(FramePhase::Frame, "frame callbacks", [scene] { scene->RunFrame(); });
    Engine::AddFrameWork(FramePhase::Frame, "sdk frame", [] { sdk::QuenzarRuntime::Update(); });
    Engine::AddFrameWork(FramePhase::Routines, "routines", [] { jv::Routines::RunFrame(); });
    Engine::AddFrameWork(FramePhase::Tweens, "tweens", [] { jv::Tweens::Update(); });
    Engine::AddFrameWork(FramePhase::Animators, "animators", [] { jv::Animators::Update(); });
    Engine::AddFrameWork(FramePhase::LateFrame, "late-frame callbacks", [scene] { scene->RunLateFrame(); });
    Engine::AddFrameWork(FramePhase::LateFrame, "sdk late frame", [] { sdk::QuenzarRuntime::LateUpdate(); });
    RegisterDrawing(context);
    Engine::AddFrameWork(FramePhase::EndOfFrame, "end-of-frame routines", [] { jv::Routines::RunEndOfFrame(); });
    Engine::AddFrameWork(FramePhase::EndOfFrame, "audio", [audio] { audio->Update(jv::Time::UnscaledDelta()); });
    // One frame's writes commit together, so a kill never leaves a level paid but not advanced.
    Engine::AddFrameWork(FramePhase::EndOfFrame, "preference commit", [preferences] { preferences->Commit(); });
    Engine::AddFrameWork(FramePhase::Destroy, "destruction", [scene] { scene->RunDestroys(); });
}

}  // namespace app

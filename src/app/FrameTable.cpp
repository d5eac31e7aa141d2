#include "app/FrameTable.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/platform/Display.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "sdk/core/QuenzarRuntime.h"

namespace app {
namespace {

using jv::Engine;
using jv::FramePhase;
namespace sdk = com::quenzar::sdk;

void RegisterPhysics(const FrameContext& context) {
    jv::Scene* scene = context.scene;
    Engine::SetStepCounter([] { return jv::Time::StepsThisFrame(); });
    Engine::AddFrameWork(FramePhase::PhysicsStep, "physics step", [scene] {
        jv::Time::BeginPhysicsStep();
        scene->RunPhysicsStep();
        jv::Routines::RunPhysicsStep();
        jv::Time::EndPhysicsStep();
    });
}

void RegisterDrawing(const FrameContext& context) {
    if (!context.renderer || !context.display) {
        return;
    }
    jv::Renderer* renderer = context.renderer;
    jv::Display* display = context.display;
    Engine::AddFrameWork(FramePhase::Draw, "draw", [renderer, display] {
        static jv::RenderFrame frame;
        jv::SceneDrawer::Build(frame);
        renderer->Render(frame, display->DrawableSize());
        renderer->BeginOverlay();
        renderer->EndFrame();
        display->Swap();
    });
}

}  // namespace

void RegisterFrameWork(const FrameContext& context) {
    jv::Scene* scene = context.scene;
    jv::PreferenceStore* preferences = context.preferences;
    jv::AudioDevice* audio = context.audio;

    Engine::AddFrameWork(FramePhase::MainThreadWork, "main-thread queue", [] { jv::MainThreadQueue::Main().Drain(); });
    RegisterPhysics(context);
    Engine::AddFrameWork(FramePhase::Frame, "frame callbacks", [scene] { scene->RunFrame(); });
    Engine::AddFrameWork(FramePhase::Frame, "sdk frame", [] { sdk::QuenzarRuntime::Update(); });
    Engine::AddFrameWork(FramePhase::Routines, "routines", [] { jv::Routines::RunFrame(); });
    Engine::AddFrameWork(FramePhase::Tweens, "tweens", [] { jv::Tweens::Update(); });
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

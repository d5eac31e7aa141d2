#include "engine/app/BackgroundWarmup.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/ProgramWarmup.h"
#include "engine/render/ReferenceShapes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiWarmup.h"

namespace jv {

namespace {

// What a warming thread spends before it looks whether it should stop.
constexpr std::chrono::milliseconds StepBudget{20};
constexpr float GroundSide = 40.0f;  // metres
constexpr int GroundCells = 4;
constexpr float FieldOfView = 60.0f;  // degrees
constexpr float NearPlane = 0.3f;     // metres
constexpr float FarPlane = 200.0f;
const glm::vec3 Eye{0.0f, 3.0f, -8.0f};
// The shadow maps' sides are powers of two, as the game's are (1024 and 2048 texels by default): so small
// ones get the same code, for far less memory on each thread.
constexpr int ShadowMapTexels = 64;
const glm::vec3 LookAt{0.0f, 0.0f, 4.0f};

// The rasteriser's code depends on whether a sampled picture's sides are powers of two, not on their
// length: a small picture whose sides are of the screen's kinds gets the code the screen's gets.
glm::ivec2 SmallOfTheSameKind(glm::ivec2 size) {
    const auto side = [](int length) {
        const bool powerOfTwo = length > 0 && (length & (length - 1)) == 0;
        constexpr int PowerOfTwoSide = 64;
        constexpr int OtherSide = 60;
        return powerOfTwo ? PowerOfTwoSide : OtherSide;
    };
    return {side(size.x), side(size.y)};
}

// A camera over a lit, shadowed ground under the sky, with the default lighting: the fixed programs (sky,
// shadows, smoothing) and the commonest scene variant, as a first frame draws them.
struct FirstFrameScene {
    std::shared_ptr<const Mesh> ground = Mesh::Create(shapes::Ground(GroundSide, GroundCells, {}));
    RenderFrame frame;

    // With `batches`, ground discs and billboards too, which a first frame seldom draws.
    FirstFrameScene(glm::ivec2 size, bool batches) {
        CameraView camera;
        camera.view = glm::lookAtLH(Eye, LookAt, glm::vec3(0.0f, 1.0f, 0.0f));
        const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        camera.projection = glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, NearPlane, FarPlane);
        frame.cameras.push_back(camera);
        frame.lighting.shadowMapSize = ShadowMapTexels;
        frame.items.push_back({.mesh = ground.get(), .material = {.softShadow = true}});
        if (!batches) {
            return;
        }
        frame.groundDiscs.push_back({.centre = LookAt});
        // Billboards in each blend, seen through the scene's depth or over everything.
        for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Multiply}) {
            for (const bool depthTest : {true, false}) {
                frame.billboards.push_back(
                    {.billboards = {{.position = LookAt}}, .blend = blend, .depthTest = depthTest});
            }
        }
    }
};

// Warming is worth having only while it takes no time from the frame thread or the rasteriser's workers:
// on a busy machine it waits for them. (On Linux a thread's nice value is its own.)
void YieldToTheFrameThread() {
#ifdef __linux__
    constexpr int Nice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), Nice);
#endif
}

}  // namespace

struct BackgroundWarmup::State {
    std::shared_ptr<WarmupShare> sceneShare = std::make_shared<WarmupShare>(WarmupDraws().size());
    std::shared_ptr<WarmupShare> interfaceShare = std::make_shared<WarmupShare>(UiWarmup().Lists().size());
    glm::ivec2 size{0};
    std::atomic<bool> stop{false};
    std::atomic<int> running{0};
    std::mutex mutex;
    std::condition_variable changed;
    bool firstFrameWarm = false;
    std::vector<std::thread> threads;

    void MarkFirstFrameWarm() {
        {
            std::lock_guard lock(mutex);
            firstFrameWarm = true;
        }
        changed.notify_all();
    }

    // The first frame's scene programs are warm; what it draws of the interface may be any of its lists.
    bool FirstFrameWarm() const { return (firstFrameWarm && interfaceShare->AllDrawn()) || running == 0; }

    void Notify() {
        { std::lock_guard lock(mutex); }
        changed.notify_all();
    }

    void WaitForFirstFrameScene() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return firstFrameWarm || stop; });
    }

    void Thread(std::unique_ptr<WorkerContext> context, bool first);
    void Run(bool first);
    // When the last thread ends, warm or not, followers stop waiting.
    void EndThread() {
        if (--running == 0) {
            sceneShare->GiveUp();
            interfaceShare->GiveUp();
        }
        Notify();
    }
};

void BackgroundWarmup::State::Thread(std::unique_ptr<WorkerContext> context, bool first) {
    YieldToTheFrameThread();
    if (context->Bind()) {
        Run(first);
        context->Unbind();
    } else {
        Log::Warning("A warming thread could not bind its context");
        if (first) {
            MarkFirstFrameWarm();  // the others then make the fixed programs' code themselves
        }
    }
    context.reset();
#ifdef __GLIBC__
    malloc_trim(0);  // the driver's compiler leaves much freed memory that the heap keeps otherwise
#endif
    EndThread();
}

void BackgroundWarmup::State::Run(bool first) {
    Renderer renderer;
    renderer.ShareWarmup(sceneShare, WarmupRole::Lead);
    UiRenderer ui;
    UiWarmup interfaceWarmup;
    interfaceWarmup.Share(interfaceShare, WarmupRole::Lead);
    FirstFrameScene firstFrame(size, true);
    const auto render = [&] {
        renderer.Render(firstFrame.frame, size);
        renderer.EndFrame();
    };
    if (first) {
        render();
        glFinish();
        MarkFirstFrameWarm();
    }
    while (!stop && !interfaceWarmup.Done()) {
        interfaceWarmup.Step(ui, size, StepBudget);
    }
    Notify();
    // The others wait for the first frame's scene programs, so that no two threads make the same code at once.
    WaitForFirstFrameScene();
    while (!stop && !renderer.WarmedUp()) {
        render();
    }
    glFinish();
}

BackgroundWarmup::BackgroundWarmup(std::shared_ptr<State> state) : _state(std::move(state)) {}

std::unique_ptr<BackgroundWarmup> BackgroundWarmup::Start(const Display& display, Renderer& renderer, UiRenderer& ui,
                                                          const BackgroundWarmupSettings& settings) {
    auto state = std::make_shared<State>();
    state->size = SmallOfTheSameKind(settings.screenSize);
    std::vector<std::unique_ptr<WorkerContext>> contexts;
    for (int index = 0; index < settings.threads; ++index) {
        std::string why;
        std::unique_ptr<WorkerContext> context = display.OpenWorker(why);
        if (!context) {
            Log::Info("Programs are warmed on the frame thread alone: {}", why);
            break;
        }
        contexts.push_back(std::move(context));
    }
    if (contexts.empty()) {
        return nullptr;
    }
    renderer.ShareWarmup(state->sceneShare, WarmupRole::Follow);
    ui.ShareWarmup(state->interfaceShare, WarmupRole::Follow);
    state->running = static_cast<int>(contexts.size());
    for (std::size_t index = 0; index < contexts.size(); ++index) {
        state->threads.emplace_back(&State::Thread, state.get(), std::move(contexts[index]), index == 0);
    }
    return std::unique_ptr<BackgroundWarmup>(new BackgroundWarmup(std::move(state)));
}

BackgroundWarmup::~BackgroundWarmup() {
    {
        std::lock_guard lock(_state->mutex);
        _state->stop = true;
    }
    _state->changed.notify_all();
    for (std::thread& thread : _state->threads) {
        thread.join();
    }
}

bool BackgroundWarmup::WaitForFirstFrame(std::chrono::milliseconds limit) {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, limit, [this] { return _state->FirstFrameWarm(); });
}

bool BackgroundWarmup::Finished() const {
    return _state->running == 0;
}

}  // namespace jv

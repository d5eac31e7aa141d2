#include "playtest/GameRun.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "app/Options.h"
#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

void Deliver(const TouchInput& input) {
    auto& events = jv::EventSystem::Instance();
    switch (input.phase) {
        case TouchPhase::Down:
            events.PointerDown(input.pointerId, input.position);
            break;
        case TouchPhase::Move:
            events.PointerMove(input.pointerId, input.position);
            break;
        case TouchPhase::Up:
            events.PointerUp(input.pointerId, input.position);
            break;
    }
}

}  // namespace

GameRun::GameRun(const CommonOptions& options, bool drawing) : _options(options), _drawing(drawing) {}

GameRun::~GameRun() = default;

bool GameRun::Start(std::string& error) {
    jv::Random::Seed(_options.seed);
    _dataDir = _options.dataDir;
    if (_dataDir.empty()) {
        _dataDir = _ownDataDir.emplace("playtest").Path();
    }
    const auto size = app::ParseSize(_options.size);
    if (!size) {
        error = "--size wants WxH, such as 540x960";
        return false;
    }
    app::StartSettings settings{
        .display = _drawing ? app::DisplayMode::Offscreen : app::DisplayMode::None,
        .size = *size,
        .dataDir = _dataDir,
        .settingsFile = _options.settingsFile,
        .remoteConfig = _options.remoteConfig,
        .realClock = false,
    };
    if (!_app.Start(settings, error)) {
        return false;
    }
    _finger = std::make_unique<HumanFinger>(0, _options.seed * 7919 + 1, Deliver);
    return true;
}

bool GameRun::AdvertisementShowing() {
    return jv::Engine::Frozen();
}

// A person watches an advertisement through: once its close cross has shown for a reaction time, they lift
// a finger still down and tap the cross. A rewarded one thus gives its reward.
void GameRun::WatchAdvertisement() {
    constexpr double kReactionSeconds = 0.4;
    jv::Object* card = AdvertisementShowing() ? _app.Scene().Find("HouseAdvertisement") : nullptr;
    jv::Object* cross = card ? card->Find("Close") : nullptr;
    if (!cross || !cross->ActiveInHierarchy()) {
        _crossSeenAt.reset();
        return;
    }
    if (!_crossSeenAt) {
        _crossSeenAt = _seconds;
    }
    if (!_finger->Idle() || _seconds - *_crossSeenAt < kReactionSeconds) {
        return;
    }
    if (_finger->IsDown()) {
        _finger->Release();
        return;
    }
    _finger->Tap(cross->Get<jv::RectTransform>()->ScreenRect().Centre());
}

// A held frame is timed as the frames a player sees are, but the run's time and its finger stand still with
// the game's. It is paced as the game's own loop paces it: what it waits for is the warming threads' work,
// and a frame thread that spun would take their processor.
void GameRun::Frame() {
    const auto framePeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    while (jv::Engine::Held()) {
        const Clock::time_point start = Clock::now();
        _app.RunFrame(kFrameSeconds);
        ReportFrameTime(start);
        std::this_thread::sleep_until(start + framePeriod);
    }
    const Clock::time_point start = Clock::now();
    WatchAdvertisement();
    _finger->Update(static_cast<float>(_seconds), static_cast<float>(kFrameSeconds));
    _app.RunFrame(kFrameSeconds);
    ReportFrameTime(start);
    _seconds += kFrameSeconds;
    WritePendingShot();
}

void GameRun::ReportFrameTime(Clock::time_point start) {
    if (!_frameTimed) {
        return;
    }
    if (jv::Display* display = _app.Display()) {
        display->Finish();
    }
    _frameTimed(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

void GameRun::TimeEachFrame(std::function<void(double milliseconds)> timed) {
    _frameTimed = std::move(timed);
}

void GameRun::Advance(double seconds, const std::function<bool()>& until) {
    const double end = _seconds + seconds;
    while (_seconds < end) {
        if (until && until()) {
            return;
        }
        Frame();
    }
}

bool GameRun::Shot(const std::string& name) {
    if (!_drawing || !_app.Display() || _options.shotsDir.empty()) {
        return false;
    }
    // The picture is of the next frame the run draws anyway, so pictures never change the run.
    _pendingShot = name;
    _app.RequestPicture();
    return true;
}

void GameRun::WritePendingShot() {
    if (_pendingShot.empty()) {
        return;
    }
    glm::ivec2 size;
    std::vector<std::uint8_t> rgba;
    if (!_app.TakePicture(size, rgba)) {
        return;
    }
    std::filesystem::create_directories(_options.shotsDir);
    const std::string path = (std::filesystem::path(_options.shotsDir) / (_pendingShot + ".png")).string();
    _pendingShot.clear();
    if (!jv::WritePng(path, size, rgba)) {
        jv::Log::Error("Could not write the picture {}", path);
    }
}

}  // namespace playtest

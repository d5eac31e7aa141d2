#pragma once
// One run of the real game on a simulated clock: the application as the player gets it (SDK, local
// services, managers, screens), in a temporary data folder unless one is given, drawing only when pictures
// are asked for. Time moves only when the tool steps it, one frame of 1/60 s at a time.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/GameApp.h"
#include "playtest/HumanFinger.h"
#include "support/TempFolder.h"

namespace playtest {

struct CommonOptions;

class GameRun {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit GameRun(const CommonOptions& options, bool drawing);
    ~GameRun();

    // False, with the reason, when the game would not start.
    bool Start(std::string& error);

    // Runs frames until `seconds` of simulated time have passed or `until` says stop.
    void Advance(double seconds, const std::function<bool()>& until = {});
    // One frame of the game, after the frames it is held for while the drawing programs are made
    // (jv::Engine::Held): those read input and draw, and move neither the game's time nor the run's; the
    // finger stands still through them, so a drawn run plays as an undrawn one.
    void Frame();

    // From now on each frame waits for the GPU to finish and then tells `timed` its wall time in
    // milliseconds; an empty function stops the timing.
    void TimeEachFrame(std::function<void(double milliseconds)> timed);
    double Seconds() const { return _seconds; }

    // The player's finger: pointer 0, held to a person's limits, aiming with the run's seed.
    HumanFinger& Finger() { return *_finger; }

    // Saves the next drawn frame as DIR/name.png when pictures were asked for; true when one will be.
    bool Shot(const std::string& name);
    // Writes a picture asked for that the last frame drew.
    void WritePendingShot();
    bool Drawing() const { return _drawing; }

    app::GameApp& App() { return _app; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    // Whether an advertisement fills the screen: the game stands still and a player waits it out.
    static bool AdvertisementShowing();

private:
    using Clock = std::chrono::steady_clock;

    void WatchAdvertisement();
    void ReportFrameTime(Clock::time_point start);

    const CommonOptions& _options;
    bool _drawing;
    // A data folder of the run's own goes when the run ends, after the game (declared below, so destroyed
    // first) has written its last files there.
    std::optional<jv::test::TempFolder> _ownDataDir;
    std::filesystem::path _dataDir;
    app::GameApp _app;
    std::unique_ptr<HumanFinger> _finger;
    double _seconds = 0.0;
    std::string _pendingShot;
    std::optional<double> _crossSeenAt;  // when the open advertisement's close cross appeared
    std::function<void(double)> _frameTimed;
};

}  // namespace playtest

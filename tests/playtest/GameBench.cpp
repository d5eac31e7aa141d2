/*
 * Runs the real game off screen on its simulated clock and turns the wall and processor cost of
 * its frames into medians, 99th percentiles and worst values. GameRun calls back into FrameSamples
 * after a frame has been finished on the GPU. FrameClock adds logic time and draw counts while a
 * level plays, and ScreenClock cuts the same stream of frames into named screens. The logic stamp
 * is one variable for the whole process, so two levels must not be timed at once. A game or tour
 * that cannot be measured comes back with the reason as text.
 */
#include "playtest/GameBench.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/Options.h"
#include "core/LevelManager.h"
#include "engine/app/Engine.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSpheresBench.h"
#include "engine/render/Renderer.h"
#include "metagame/ScreenTour.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

// At 1/60 s a frame this allows about 14400 frames before a level is given up as still running.
constexpr double kMaxLevelSeconds = 240.0;  // simulated

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Processor time used so far by all the process's threads.
double ProcessCpuMs() {
    // The sum over threads can outrun the wall clock: four threads busy for 10 ms add 40 ms. A
    // reading of 2 s and 500000000 ns gives 2500 ms.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    constexpr double kMsPerSecond = 1000.0;
    constexpr double kNsPerMs = 1e6;
    return static_cast<double>(now.tv_sec) * kMsPerSecond + static_cast<double>(now.tv_nsec) / kNsPerMs;
}

// The value below which `share` of the samples lie.
double Percentile(std::vector<double> samples, double share) {
    // The samples come in by value, so sorting leaves the caller's frames in the order they were
    // drawn.
    if (samples.empty()) {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
    // Nearest rank, rounded half up. With 10 samples, 0.5 gives 4.5 + 0.5 = 5, the upper of the
    // two middle values, and 0.99 gives 8.91 + 0.5, cut to 9, the largest. A 99th percentile of
    // few frames is therefore simply the worst one.
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(rank, samples.size() - 1)];
}

// Stamps the end of a frame's logic: the last work of the late-frame phase, before drawing starts.
Clock::time_point& LogicEnd() {
    // Shared by the late-frame callback, which writes it, and FrameClock::TimedFrame, which resets
    // it before a frame and reads it after.
    static Clock::time_point stamp;
    return stamp;
}

// Added to a started run: the game's own late-frame work was added before it.
void StampLogicEndEachFrame() {
    jv::Engine::AddFrameWork(jv::FramePhase::LateFrame, "playtest bench", [] { LogicEnd() = Clock::now(); });
}

// The median of each pass over the frames gathered.
jv::PassTimes MedianPasses(const std::vector<jv::PassTimes>& frames) {
    // Each pass gets its own median, so the six values may come from different frames and need not
    // add up to the cost of any single frame.
    const auto median = [&](double jv::PassTimes::*pass) {
        std::vector<double> samples;
        samples.reserve(frames.size());
        for (const jv::PassTimes& times : frames) {
            samples.push_back(times.*pass);
        }
        return Percentile(std::move(samples), 0.5);
    };
    return {
        .shadows = median(&jv::PassTimes::shadows),
        .opaque = median(&jv::PassTimes::opaque),
        .sky = median(&jv::PassTimes::sky),
        .transparent = median(&jv::PassTimes::transparent),
        .post = median(&jv::PassTimes::post),
        .overlay = median(&jv::PassTimes::overlay),
    };
}

// The frame time the run reports, with the median, 99th percentile and worst of what it has gathered, and
// each frame's processor time (since the frame was marked as starting, or else since the last one ended)
// and pass times.
class FrameSamples {
public:
    explicit FrameSamples(GameRun& run) : _run(run) {
        // The run holds one callback, so a second FrameSamples on the same run would take the
        // frames away from the first. The callback captures this, which is why copying is deleted
        // and the destructor takes the callback back; the run must outlive this object.
        _run.TimeEachFrame([this](double milliseconds) { Add(milliseconds); });
    }
    ~FrameSamples() { _run.TimeEachFrame({}); }
    FrameSamples(const FrameSamples&) = delete;
    FrameSamples& operator=(const FrameSamples&) = delete;

    void MarkStart() { _cpuFrom = ProcessCpuMs(); }
    double Median() const { return Percentile(_frames, 0.5); }
    double P99() const { return Percentile(_frames, 0.99); }
    double Worst() const { return _frames.empty() ? 0.0 : *std::max_element(_frames.begin(), _frames.end()); }
    double CpuMedian() const { return Percentile(_cpu, 0.5); }
    jv::PassTimes PassMedians() const { return MedianPasses(_passes); }
    jv::PassTimes PassCpuMedians() const { return MedianPasses(_passesCpu); }
    jv::PassTimes PassCallerMedians() const { return MedianPasses(_passesCaller); }
    int Count() const { return static_cast<int>(_frames.size()); }
    const std::vector<SlowFrame>& Slow() const { return _slow; }
    void Clear() {
        _frames.clear();
        _slow.clear();
        _cpu.clear();
        _passes.clear();
        _passesCpu.clear();
        _passesCaller.clear();
        // Without this, processor time spent since the last frame would be charged to the first
        // frame of the next batch.
        MarkStart();
    }

private:
    void Add(double milliseconds) {
        // Read before any bookkeeping, and kept as the next frame's starting point, so successive
        // frames neither overlap nor leave a gap unless MarkStart moves that point.
        const double cpu = ProcessCpuMs();
        _frames.push_back(milliseconds);
        _cpu.push_back(cpu - _cpuFrom);
        _cpuFrom = cpu;
        // The statistics are those of the frame just reported, because the run calls back straight
        // after drawing it.
        const jv::RenderStats drawn = _run.App().DrawStats();
        _passes.push_back(drawn.passMs);
        _passesCpu.push_back(drawn.passCpuMs);
        _passesCaller.push_back(drawn.passCallerMs);
        // A frame of exactly the limit is not slow. Its time has already been pushed, so Count() -
        // 1 is its own index and the first frame is 0.
        if (milliseconds > SlowFrame::kLimitMs) {
            _slow.push_back({
                .frame = Count() - 1,
                .ms = milliseconds,
                .cpuMs = _cpu.back(),
                .drawCalls = drawn.drawCalls,
                .triangles = drawn.triangles,
                .passMs = drawn.passMs,
            });
        }
    }

    GameRun& _run;
    std::vector<double> _frames;
    std::vector<SlowFrame> _slow;
    std::vector<double> _cpu;
    std::vector<jv::PassTimes> _passes;
    std::vector<jv::PassTimes> _passesCpu;
    std::vector<jv::PassTimes> _passesCaller;
    double _cpuFrom = ProcessCpuMs();
};

// Frame timings while a level plays.
class FrameClock {
public:
    explicit FrameClock(GameRun& run) : _run(run), _frames(run) {}

    void TimedFrame() {
        const Clock::time_point start = Clock::now();
        // Leaves the scripted player's own thinking, done since the last frame, out of this
        // frame's processor time.
        _frames.MarkStart();
        // Should no late-frame work run, the logic time reads 0 instead of reaching back to an
        // earlier frame's stamp.
        LogicEnd() = start;
        // One call may draw several frames while the engine is held. Each of them reaches
        // FrameSamples, whereas logic time, triangles and draw calls gain one sample a call, so
        // the frame count can exceed theirs.
        _run.Frame();
        _logic.push_back(MillisecondsBetween(start, LogicEnd()));
        const jv::RenderStats drawn = _run.App().DrawStats();
        _triangles.push_back(static_cast<double>(drawn.triangles));
        _drawCalls.push_back(static_cast<double>(drawn.drawCalls));
    }

    void Fill(GameTimings& timings) const {
        timings.logicMs = Percentile(_logic, 0.5);
        timings.logicP99Ms = Percentile(_logic, 0.99);
        timings.frameMs = _frames.Median();
        timings.frameP99Ms = _frames.P99();
        timings.frameCpuMs = _frames.CpuMedian();
        timings.worstFrameMs = _frames.Worst();
        timings.frames = _frames.Count();
        timings.triangles = Percentile(_triangles, 0.5);
        timings.drawCalls = Percentile(_drawCalls, 0.5);
        timings.passMs = _frames.PassMedians();
        timings.passCpuMs = _frames.PassCpuMedians();
        timings.passCallerMs = _frames.PassCallerMedians();
        timings.slowFrames = _frames.Slow();
    }

private:
    GameRun& _run;
    FrameSamples _frames;
    std::vector<double> _logic;
    std::vector<double> _triangles;
    std::vector<double> _drawCalls;
};

// Frame timings of one screen after another: each screen gets the frames timed since the last was closed
// or the gathered frames were dropped.
class ScreenClock {
public:
    explicit ScreenClock(GameRun& run) : _frames(run) {}

    void Drop() { _frames.Clear(); }
    void Close(const std::string& screen) {
        _screens.push_back({
            .screen = screen,
            .frameMs = _frames.Median(),
            .frameP99Ms = _frames.P99(),
            .worstFrameMs = _frames.Worst(),
            .frameCpuMs = _frames.CpuMedian(),
            .frames = _frames.Count(),
            .passMs = _frames.PassMedians(),
            .passCpuMs = _frames.PassCpuMedians(),
            .passCallerMs = _frames.PassCallerMedians(),
            .slowFrames = _frames.Slow(),
        });
        // The figures above are already copied out, so the next screen starts from nothing.
        _frames.Clear();
    }
    const std::vector<ScreenTimings>& Screens() const { return _screens; }

private:
    FrameSamples _frames;
    std::vector<ScreenTimings> _screens;
};

// Hears when the level's template has loaded and when its mini-game has started.
class LoadWatch : public jv::Owner {
public:
    // Must exist before the run starts, or it could miss the events. If an event comes again, the
    // later time replaces the earlier.
    LoadWatch() {
        using MiniGameSystem::LevelManager;
        LevelManager::LevelDataLoaded.Subscribe(*this, [this](bool) { _loadedAt = Clock::now(); });
        LevelManager::LevelSessionStarted.Subscribe(*this, [this] { _startedAt = Clock::now(); });
    }
    double Milliseconds() const { return MillisecondsBetween(_loadedAt, _startedAt); }

private:
    Clock::time_point _loadedAt = Clock::now();
    // Starts equal to _loadedAt, so the load reads 0 when neither event has come. This relies on
    // _loadedAt being declared first.
    Clock::time_point _startedAt = _loadedAt;
};

void PlayTimed(GameRun& run, const LevelWatch& watch, ScriptedPlayer& player, GameTimings& timings) {
    FrameClock clock(run);
    const double end = run.Seconds() + kMaxLevelSeconds;
    while (watch.Ended() == 0 && run.Seconds() < end) {
        // The player acts before the frame, so the touches it queues can be carried out by the
        // finger's update within that same frame.
        player.Play(PlayerView(run.App().Scene(), run.Seconds()), run.Finger());
        clock.TimedFrame();
    }
    clock.Fill(timings);
    // Reaching the time limit with neither a win nor a loss leaves "running"; the timings are
    // filled in all the same.
    timings.result = watch.Won() ? "won" : watch.Lost() ? "lost" : "running";
}

}  // namespace

GameTimings BenchGame(const CommonOptions& options, const std::string& game, bool timePasses) {
    GameTimings timings{.game = game};
    const PlayerEntry* entry = FindPlayer(game);
    const std::string levelId = LevelIdFor(game, 0);
    if (!entry || levelId.empty()) {
        timings.result = "no scripted player";
        return timings;
    }
    const jv::test::TempFolder folder("playtest-bench");
    if (!folder.Made()) {
        timings.result = "cannot make a temporary folder";
        return timings;
    }
    // GameRun keeps a reference to its options, so this changed copy has to outlive the run. The
    // folder holding the configuration is declared earlier still and goes last.
    CommonOptions own = options;
    own.remoteConfig = WriteSingleLevelConfig(levelId, folder.Path());
    // Has to be set before the run opens its display, since SDL picks its video driver when video
    // starts. The last argument overwrites a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    {
        GameRun run(own, true);
        std::string error;
        LevelWatch watch;
        LoadWatch load;
        // The order of these checks matters: the display exists only after a start, and reaching
        // the level needs both. The first failure becomes the result and the timings stay at 0.
        if (!run.Start(error)) {
            timings.result = error;
        } else if (!run.App().Display()) {
            timings.result = "no graphics context";
        } else if (!ReachLevelStart(run, watch)) {
            timings.result = "the level never started";
        } else {
            timings.loadMs = load.Milliseconds();
            // Pass timing, the logic stamp and the frame clock begin only here, so loading frames
            // are not among the level's samples.
            run.App().TimeDrawPasses(timePasses);
            StampLogicEndEachFrame();
            auto player = entry->make(Goal::Win, 0);
            PlayTimed(run, watch, *player, timings);
        }
    }
    return timings;
}

ScreensBench BenchScreens(const CommonOptions& options, bool timePasses) {
    ScreensBench bench;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GameRun run(options, true);
    LevelWatch watch;
    if (!run.Start(bench.error)) {
        return bench;
    }
    if (!run.App().Display()) {
        bench.error = "no graphics context";
        return bench;
    }
    run.App().TimeDrawPasses(timePasses);
    // Made after the start but before the level is reached, so the loading and consent frames are
    // gathered. Being declared after the run, it is destroyed first and can still take its
    // callback back.
    ScreenClock clock(run);
    if (!ReachLevelStart(run, watch)) {
        bench.error = "the first level never started";
        return bench;
    }
    clock.Close("loading-and-consent");
    // A screen's frames begin where the tour lets it settle: the frames of the one before leaving are dropped.
    const std::vector<std::string> names = Metagame::OpenEveryScreen({
        .advance =
            [&](double seconds) {
                // If the tour advances several times before a shot, only the frames of the last
                // advance count.
                clock.Drop();
                run.Advance(seconds);
            },
        .shot =
            [&](const std::string& name) {
                // This frame belongs to the screen too, so a screen has at least one sample even
                // after an advance of no time.
                run.Frame();
                clock.Close(name);
            },
    });
    if (names.empty()) {
        bench.error = "no screen could be opened";
    }
    // Copied even when the tour opened nothing, so the loading entry is still there beside the
    // error.
    bench.screens = clock.Screens();
    return bench;
}

double EmptyFrameMs(const std::string& size) {
    const std::optional<glm::ivec2> pixels = app::ParseSize(size);
    std::string why;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // A size that does not parse falls back to 540x960. The display is opened before the renderer
    // and, declared first, outlives it.
    auto display = jv::Display::Open({.size = pixels.value_or(glm::ivec2(540, 960)), .resizable = false}, why);
    if (!display) {
        return 0.0;
    }
    jv::Renderer renderer;
    return jv::RenderEmptyFrameBench(renderer, {.size = display->DrawableSize()}).frameMs;
}

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    constexpr double kKiBPerMiB = 1024.0;
    // Linux gives ru_maxrss in KiB, so 512000 reads as 500 MiB. The peak never falls, so it
    // includes whatever ran earlier in the process.
    return static_cast<double>(usage.ru_maxrss) / kKiBPerMiB;
}

}  // namespace playtest

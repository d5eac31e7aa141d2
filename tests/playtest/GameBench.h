#pragma once
// Timings of real mini-games: one level of each won by its scripted player while every frame is drawn
// off screen and finished on the GPU before the clock is read. Timings are figures to read, never a pass or
// a fail.
//
// A frame's logic is everything before drawing (input, physics, callbacks, routines, tweens, animators);
// the frame is logic, drawing and the GPU's finish. The load is the wall time from the level's template
// being loaded to its mini-game having started.

#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace playtest {

struct CommonOptions;

// A frame over the slow-frame limit, with what the renderer did in it: the clue to its cause.
struct SlowFrame {
    static constexpr double kLimitMs = 100.0;
    int frame = 0;  // counted from the first frame gathered for the game or screen
    double ms = 0.0;
    double cpuMs = 0.0;  // processor time of all threads
    std::size_t drawCalls = 0;
    std::size_t triangles = 0;
    jv::PassTimes passMs;  // when passes were timed
};

struct GameTimings {
    std::string game;
    std::string result;  // "won", or why it was not measured
    double loadMs = 0.0;
    double logicMs = 0.0;  // median
    double logicP99Ms = 0.0;
    double frameMs = 0.0;  // median
    double frameP99Ms = 0.0;
    // Median processor time of a frame, summed over every thread of the process (the rasteriser's workers
    // included). It grows less than the frame time when other work shares the machine.
    double frameCpuMs = 0.0;
    double worstFrameMs = 0.0;
    int frames = 0;
    double triangles = 0.0;  // median a frame, shadow maps and interface included
    double drawCalls = 0.0;  // median a frame, every pass
    jv::PassTimes passMs;    // median of each pass, when passes were timed
    jv::PassTimes passCpuMs;
    jv::PassTimes passCallerMs;  // the drawing thread's share of passCpuMs
    std::vector<SlowFrame> slowFrames;
};

// With timePasses, each drawing pass is finished and timed on its own: the frame times then include
// those waits and read higher than an untimed run's.
GameTimings BenchGame(const CommonOptions& options, const std::string& game, bool timePasses = false);

// Frame timings of the screens over the first level of the level order, from a new data folder. First
// "loading-and-consent": the frames from the start, through the loading screen and the consent prompt, to
// the level's start. Then the game's own tour of every screen, popup, overlay and micro game, ending on the
// level-end screen: a screen's frames are those from its opening to the moment the tour would picture it,
// the level running beneath.
struct ScreenTimings {
    std::string screen;
    double frameMs = 0.0;  // median
    double frameP99Ms = 0.0;
    double worstFrameMs = 0.0;
    double frameCpuMs = 0.0;  // median, as in GameTimings
    int frames = 0;
    jv::PassTimes passMs;  // median of each pass, when passes were timed
    jv::PassTimes passCpuMs;
    jv::PassTimes passCallerMs;  // the drawing thread's share of passCpuMs
    std::vector<SlowFrame> slowFrames;
};

struct ScreensBench {
    std::vector<ScreenTimings> screens;
    std::string error;  // why the screens could not be timed; empty when they were
};

ScreensBench BenchScreens(const CommonOptions& options, bool timePasses = false);

// The renderer's floor: a frame with nothing in view but the sky, with the game's default lighting, every
// frame finished. Opens a display of its own; 0 when none can be made.
double EmptyFrameMs(const std::string& size);

// The process's peak resident memory so far.
double PeakRssMiB();

}  // namespace playtest

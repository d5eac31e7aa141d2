/*
 * Spends simulated time on gestures and interruptions picked by weighted chance, each sent
 * straight to the event system, the engine's focus and pause signals or the window size. The
 * gestures advance the run between press and release, so the game gets time to react to each step.
 * Every action ends the presses it began, which leaves pointers 0 and 1 free for the next. All
 * choices come from one random stream, so adding, removing or reordering a draw changes the rest
 * of a seed's run.
 */
#include "playtest/Monkey.h"

#include <cstdio>

#include "engine/app/Engine.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "playtest/GameRun.h"

namespace playtest {
namespace {

constexpr double kShortWait = 0.05;  // seconds between the steps of one gesture
constexpr int kDragSteps = 8;

jv::EventSystem& Events() {
    return jv::EventSystem::Instance();
}

// Window sizes from 9:21 to beyond 3:4, so boxing is abused too.
constexpr glm::ivec2 kWindowSizes[] = {{540, 960}, {450, 1050}, {720, 960}, {960, 540}, {300, 1000}, {1080, 1920}};

}  // namespace

// Time is checked only between actions, so play can run past `seconds` by the last action and its
// pause.
void Monkey::Play(GameRun& run, double seconds) {
    // A line on standard error each simulated minute, so a long run shows how far it is.
    constexpr double kReportEvery = 60.0;
    const double start = run.Seconds();
    const double end = start + seconds;
    double nextReport = start + kReportEvery;
    while (run.Seconds() < end) {
        OneAction(run);
        run.Advance(_random.Range(0.05f, 0.6f));
        if (run.Seconds() >= nextReport) {
            std::fprintf(stderr, "playtest: monkey %.0f of %.0f s, %d touches\n", run.Seconds() - start, seconds,
                         _counts.touches);
            nextReport += kReportEvery;
        }
    }
}

void Monkey::OneAction(GameRun& run) {
    // One roll splits by the running limits: 45 in 100 are taps, 20 drags, 10 holds, and the last
    // 3 (97 to 99) resizes.
    const int roll = _random.Range(0, 100);
    if (roll < 45) {
        Tap(run, 0);
    } else if (roll < 65) {
        Drag(run);
    } else if (roll < 75) {
        Hold(run);
    } else if (roll < 83) {
        TwoFingers(run);
    } else if (roll < 89) {
        CancelledTouch(run);
    } else if (roll < 93) {
        LoseFocus(run);
    } else if (roll < 97) {
        PauseAndResume(run);
    } else {
        Resize(run);
    }
}

jv::vec2 Monkey::AnyPoint() {
    const jv::vec2 size = jv::Screen::Size();
    // Braces evaluate left to right, so x is always drawn before y.
    return {_random.Range(0.0f, size.x), _random.Range(0.0f, size.y)};
}

void Monkey::Tap(GameRun& run, int pointer) {
    const jv::vec2 at = AnyPoint();
    Events().PointerDown(pointer, at);
    run.Advance(kShortWait);
    Events().PointerUp(pointer, at);
    ++_counts.touches;
}

void Monkey::Drag(GameRun& run) {
    const jv::vec2 from = AnyPoint();
    const jv::vec2 to = AnyPoint();
    Events().PointerDown(0, from);
    for (int step = 1; step <= kDragSteps; ++step) {
        run.Advance(kShortWait);
        // The float division gives 1/8, 2/8 and so on; step 8 gives 1, so the last move lands on
        // `to` before the release there.
        Events().PointerMove(0, glm::mix(from, to, float(step) / kDragSteps));
    }
    Events().PointerUp(0, to);
    ++_counts.touches;
}

void Monkey::Hold(GameRun& run) {
    const jv::vec2 at = AnyPoint();
    Events().PointerDown(0, at);
    run.Advance(_random.Range(0.3f, 2.5f));
    Events().PointerUp(0, at);
    ++_counts.touches;
}

void Monkey::TwoFingers(GameRun& run) {
    const jv::vec2 first = AnyPoint();
    Events().PointerDown(0, first);
    run.Advance(kShortWait);
    // The second finger goes down and up while the first is held; Tap counts its own touch, so
    // this action adds two.
    Tap(run, 1);
    Events().PointerUp(0, first);
    ++_counts.touches;
}

void Monkey::CancelledTouch(GameRun& run) {
    Events().PointerDown(0, AnyPoint());
    run.Advance(kShortWait * 3);
    Events().PointerCancel(0);
    ++_counts.touches;
}

void Monkey::LoseFocus(GameRun& run) {
    Events().PointerDown(0, AnyPoint());
    run.Advance(kShortWait);
    // As the platform does on focus loss: every pointer is released, then the game hears of it.
    Events().ReleaseAll();
    jv::Engine::Focused().Raise(false);
    run.Advance(_random.Range(0.1f, 1.0f));
    jv::Engine::Focused().Raise(true);
    ++_counts.focusLosses;
}

void Monkey::PauseAndResume(GameRun& run) {
    Events().ReleaseAll();
    jv::Engine::Paused().Raise(true);
    run.Advance(_random.Range(0.1f, 2.0f));
    jv::Engine::Paused().Raise(false);
    ++_counts.pauses;
}

void Monkey::Resize(GameRun&) {
    // The draw must stay below the array's size, since it is used as an index.
    const auto& size = kWindowSizes[_random.Range(0, int(std::size(kWindowSizes)))];
    jv::Screen::SetWindowSize(size);
    ++_counts.resizes;
}

}  // namespace playtest

#pragma once
// The frame loop and start-up phases.
//
// The engine's parts are wired into the loop by the application, in one visible table, by phase. Each frame
// runs, in this order:
//   1. MainThreadWork  work handed over by other threads and completions of earlier asynchronous calls
//   2. Input           platform events, pointers delivered to widgets and colliders
//   3. PhysicsStep     once for each fixed 50 Hz step the frame's time needs: bodies step, then contacts and
//                      triggers are delivered, then the scene's physics-step callbacks and routines
//   4. Frame           the scene's frame callbacks
//   5. Routines        timed routines waiting on frames or seconds
//   6. Tweens
//   7. Animators
//   8. LateFrame       the scene's late-frame callbacks
//   9. Draw            skipped when nothing draws (tests and the playtest tool without pictures)
//  10. EndOfFrame      end-of-frame routines, preference commit
//  11. Destroy         destruction requested during the frame
//
// Start-up runs five phases once, in order; hooks registered for a phase run in registration order.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace jv {

enum class FramePhase {
    MainThreadWork,
    Input,
    PhysicsStep,
    Frame,
    Routines,
    Tweens,
    Animators,
    LateFrame,
    Draw,
    EndOfFrame,
    Destroy,
    Count
};

enum class StartupPhase {
    EarliestRegistration,  // before anything else is set up
    AfterCodeLoaded,
    BeforeSplashScreen,
    BeforeSceneLoad,
    AfterSceneLoad,
    Count
};

class Engine {
public:
    using Work = std::function<void()>;
    // How many fixed steps this frame runs; supplied by the clock.
    using StepCounter = std::function<int()>;

    static void AddFrameWork(FramePhase phase, std::string name, Work work);
    static void AddStartupHook(StartupPhase phase, std::string name, Work work);
    static void SetStepCounter(StepCounter counter);

    static void RunStartupPhase(StartupPhase phase);
    static void RunFrame();
    static void SetDrawing(bool drawing);
    static bool Drawing();
    // Whether every drawing program a level may need is ready on the frame thread, so that no frame stops
    // to make one (a first draw with an empty driver cache costs 100-460 ms): the loading screen waits for
    // it. True until a check is set, and where nothing draws.
    static void SetProgramsReadyCheck(std::function<bool()> check);
    static bool ProgramsReady();

    // The programs are made on a wall-clock budget, over as many frames as the machine needs. Whatever waits
    // for them holds the game instead of waiting in it: until they are ready each frame is a held frame,
    // which only reads input and draws (the frame thread's share of the warm-up needs frames) and moves neither the
    // game's clock nor its frames, so the game goes on from the same simulated moment as a run that does not draw,
    // however long the programs take. The hold ends by itself once they are ready; nothing is held where
    // nothing draws, nor when they are ready already.
    static void HoldUntilProgramsReady();
    // Whether the next frame is a held one: the caller then runs RunHeldFrame and gives the game no time.
    static bool Held();
    // The input phase and drawing; it counts as a frame of the loop (FrameCount), as a frozen one does. The
    // game is not there to hear input meanwhile, but what stands over it is: the platform's events are read
    // (a window closed quits at once), and pointers reach only what takes input while frozen (alerts such
    // as the consent prompt, which a new player meets on the loading screen that asked for the hold).
    static void RunHeldFrame();
    // True only inside RunHeldFrame.
    static bool InHeldFrame();

    // While frozen (a full-screen advertisement), a frame runs only the main-thread work and drawing: the
    // game stands still, real time goes on, and no pause is sent. The input layer then drops key presses
    // and typed text, and gives pointers only to canvases marked to take input while frozen, whose
    // components are started meanwhile (the game's own start when the freeze ends).
    static void SetFrozen(bool frozen);
    static bool Frozen();
    // Frozen, or inside a held frame: input then reaches only what takes input while frozen.
    static bool GameStandsStill();

    // Application state, raised by the platform layer and heard by the SDK and the game.
    static Event<bool>& Paused();   // true when minimised or sent to the background
    static Event<bool>& Focused();  // true when focus is gained
    static Event<>& Quitting();
    static void RequestQuit();
    static bool QuitRequested();

    // Removes every registration; for tests.
    static void Reset();

    // Frames run so far, frozen ones included; safe to read from any thread.
    static long long FrameCount();
};

}  // namespace jv

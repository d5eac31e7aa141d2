#pragma once
// The loading screen shown at start: its bar fills on a fixed schedule (after 3 s, steps of 0.064 a frame
// up to 0.9) and, once the SDK's remote-configuration signal "RConf_FetchingCompleted" has come, runs to
// full (1 s later, over 0.75 s) and the screen removes itself. Without the signal the bar stops at 0.9 and
// the screen stays; the 12 s time-out only records that the fetch was late. Once the bar is full, the game
// is held until the drawing programs are ready (jv::Engine::HoldUntilProgramsReady): on a first run, with
// the driver's cache empty, making them takes some seconds, which the full bar covers instead of the level's
// frames; the game then goes on from the moment the bar was full.
//
// The fill routine belongs to the screen: it ends when the screen does.

#include <optional>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace jv {
class Image;
}

namespace screens {

class LoadingScreenController : public jv::Component {
public:
    static constexpr float kFirstStepDelay = 3.0f;  // seconds
    static constexpr float kStep = 0.064f;          // fill a frame
    static constexpr float kStepLimit = 0.9f;
    static constexpr float kFetchWaitDuration = 12.0f;  // seconds
    static constexpr float kFinalDelay = 1.0f;          // seconds
    static constexpr float kFinalSeconds = 0.75f;

    explicit LoadingScreenController(jv::Image* fillingBar) : _fillingBar(fillingBar) {}

    // Whether a loading screen stands over the game now.
    static bool Showing() { return _shown.Get() != nullptr; }

    float Fill() const;
    bool FetchTimedOut() const { return _fetchComplete.has_value() && !*_fetchComplete; }
    bool FinalFillStarted() const { return _gameLoaded; }

    // The remote-configuration signal.
    void OnFetchCompleted();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Step();
    void StartFinalFill();
    void SetFill(float fill);

    jv::Image* _fillingBar;
    bool _gameLoaded = false;
    std::optional<bool> _fetchComplete;
    bool _mainSceneLoaded = false;
    bool _runOnce = true;
    bool _listening = false;
    double _startTime = 0.0;
    static inline jv::Ref<LoadingScreenController> _shown;
};

}  // namespace screens

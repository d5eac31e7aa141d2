#pragma once
// The clock that the SDK's timers, routines and trackers read.
//
// Game time is scaled by the engine's time scale and stands still at scale 0; unscaled time is real time
// since start. Both are seconds. The application points the SDK at the engine's clock at start; tests
// point it at a clock they move by hand. Until then it reads the machine's steady clock for both.

#include <functional>

namespace com::quenzar::sdk {

class SdkTime {
public:
    struct Source {
        std::function<double()> unscaledTime;  // seconds of real time since start
        std::function<double()> gameTime;      // seconds of scaled time since start
        std::function<double()> timeScale;     // the engine's current time scale
        std::function<double()> utcSeconds;    // wall-clock Unix seconds; empty: the system clock
    };

    static void SetSource(Source source);
    static void UseSteadyClock();

    static double UnscaledTime();
    static double GameTime();
    static double TimeScale();
    // The date and time as Unix seconds (UTC), for spans that include time in the background.
    static double UtcNow();
};

// A clock for tests and the playtest tool: moves only when told to.
class ManualClock {
public:
    void Advance(double seconds) {
        _unscaled += seconds;
        _game += seconds * _scale;
    }
    void SetTimeScale(double scale) { _scale = scale; }
    double Unscaled() const { return _unscaled; }
    double Game() const { return _game; }
    double Scale() const { return _scale; }
    // Wall-clock time moves with real time, from a fixed date.
    double Utc() const { return kUtcStart + _unscaled; }
    // Points SdkTime at this clock; the clock must outlive that use.
    void Install();

private:
    static constexpr double kUtcStart = 1.8e9;  // Unix seconds, early 2027
    double _unscaled = 0;
    double _game = 0;
    double _scale = 1;
};

}  // namespace com::quenzar::sdk

/*
 * Answers the SDK's time questions through one replaceable set of functions held in a
 * function-local static. The getters call whatever set is current, so SetSource takes effect at
 * the next reading; SteadySeconds stands in until then.
 */
#include "sdk/core/SdkTime.h"

#include <chrono>

namespace com::quenzar::sdk {
namespace {

double SteadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

SdkTime::Source& Current() {
    static SdkTime::Source source{SteadySeconds, SteadySeconds, [] { return 1.0; }};
    return source;
}

}  // namespace

void SdkTime::SetSource(Source source) {
    Current() = std::move(source);
}
// Replaces the whole set, so a UTC function installed earlier goes too and UtcNow reads the system
// clock again.
void SdkTime::UseSteadyClock() {
    Current() = Source{SteadySeconds, SteadySeconds, [] { return 1.0; }};
}
double SdkTime::UnscaledTime() {
    return Current().unscaledTime();
}
double SdkTime::GameTime() {
    return Current().gameTime();
}
double SdkTime::TimeScale() {
    return Current().timeScale();
}
double SdkTime::UtcNow() {
    if (Current().utcSeconds) {
        return Current().utcSeconds();
    }
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void ManualClock::Install() {
    SdkTime::SetSource(
        {[this] { return _unscaled; }, [this] { return _game; }, [this] { return _scale; }, [this] { return Utc(); }});
}

}  // namespace com::quenzar::sdk

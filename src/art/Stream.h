#pragma once
// A continuous particle stream: an Effect on the same object that emits `rateOverTime` particles a second
// from the object's position (speed trails, sparks). The rate may change every frame; a rate of 0 lets the
// live particles finish and emits no more. Emission counts scaled time, so a paused scope stops it.

#include "art/Effects.h"

namespace art {

struct StreamSettings {
    EffectSettings particles;   // the look of one particle; its `count` is ignored (one at a time)
    float rateOverTime = 0.0f;  // particles a second
    int maxPerFrame = 8;        // particles one frame may emit, so that a long frame does not burst
};

class Stream : public jv::Component {
public:
    explicit Stream(StreamSettings settings = {});

    float RateOverTime() const { return _settings.rateOverTime; }
    void SetRateOverTime(float rate) { _settings.rateOverTime = rate < 0.0f ? 0.0f : rate; }
    const Effect* GetEffect() const { return _effect; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    StreamSettings _settings;
    Effect* _effect = nullptr;
    float _owed = 0.0f;  // particles due but not yet emitted
};

}  // namespace art

/*
 * Turns a rate into single-particle bursts, carrying the unspent fraction of a particle from frame
 * to frame.
 */
#include "art/Stream.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/time/Host.h"
#include "engine/time/Time.h"

namespace art {

Stream::Stream(StreamSettings settings) : _settings(std::move(settings)) {
    _settings.particles.count = 1;
}

void Stream::OnCreate() {
    _effect = &GetObject().Add<Effect>(_settings.particles);
}

void Stream::OnFrame() {
    if (jv::Host(*this).Paused() || !_effect) {
        return;
    }
    _owed += _settings.rateOverTime * jv::Time::Delta();
    const int due = std::min(static_cast<int>(_owed), _settings.maxPerFrame);
    // What the cap cuts off is dropped, not saved up: 50 owed with a cap of 8 leaves 42, kept as
    // 1.
    _owed = std::min(_owed - static_cast<float>(due), 1.0f);
    const jv::vec3 at = GetObject().Position();
    for (int i = 0; i < due; ++i) {
        _effect->Burst(at);
    }
}

}  // namespace art

/*
 * Builds keyframe clips and reads values and events back out of them. The builder splits each key
 * list into one curve per channel of its binding, and Build hands out an immutable shared copy.
 * Playback keeps no state here: Sample turns a time into values and EventsBetween turns a step in
 * time into events, both appending to the caller's list. What they append points into the clip, so
 * the clip must outlive it.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"

namespace jv {

namespace Bindings {

Binding LocalPosition() {
    return {"position", 3, false, [](Object& target, vec4 v) { target.SetLocalPosition(vec3(v)); }};
}

Binding LocalEuler() {
    return {"euler", 3, false, [](Object& target, vec4 v) { target.SetLocalEuler(vec3(v)); }};
}

Binding LocalScale() {
    return {"scale", 3, false, [](Object& target, vec4 v) { target.SetLocalScale(vec3(v)); }};
}

Binding Active() {
    constexpr float kOnThreshold = 0.5f;
    return {"active", 1, true, [](Object& target, vec4 v) { target.SetActive(v.x >= kOnThreshold); }};
}

Binding Float(std::string name, std::function<void(Object&, float)> write) {
    return {std::move(name), 1, false, [write = std::move(write)](Object& target, vec4 v) { write(target, v.x); }};
}

Binding Vector(std::string name, int width, std::function<void(Object&, vec4)> write) {
    // A track and a vec4 have four channels, so the width is kept from 1 to 4.
    return {std::move(name), std::clamp(width, 1, 4), false, std::move(write)};
}

}  // namespace Bindings

namespace {

// Holds the last key at or before the time, so keys (0, 1) and (2, 0) give 1 at 1.9 and 0 at 2.
// Before the first key its value is used, and without keys 0. The early break relies on keys in
// time order.
float SampleStepped(const FloatCurve& curve, float time) {
    float value = curve.Keys().empty() ? 0.0f : curve.Keys().front().value;
    for (const Keyframe& key : curve.Keys()) {
        if (key.time > time) {
            break;
        }
        value = key.value;
    }
    return value;
}

}  // namespace

Clip::Builder Clip::Make(std::string name, float length) {
    return Builder(std::move(name), length);
}

void Clip::Sample(float seconds, std::vector<TrackSample>& out) const {
    for (const ClipTrack& track : _tracks) {
        TrackSample sample{.track = &track};
        for (int channel = 0; channel < track.binding.width; ++channel) {
            const FloatCurve& curve = track.channels[channel];
            sample.value[channel] = track.binding.stepped ? SampleStepped(curve, seconds) : curve.Evaluate(seconds);
        }
        out.push_back(sample);
    }
}

void Clip::EventsBetween(float from, float to, std::vector<const ClipEvent*>& out) const {
    if (to <= from || _events.empty()) {
        return;
    }
    const float length = std::max(_length, 1e-6f);
    // Walk each pass over the clip that (from, to] touches.
    const float firstLap = _loop ? std::floor(from / length) : 0.0f;
    // In a looping clip of 2 seconds, a step from 1.8 to 2.6 covers laps 0 and 1, so an event at
    // 0.5 is found at 2.5. Without looping, only lap 0 is walked.
    const float lastLap = _loop ? std::floor(to / length) : 0.0f;
    for (float lap = firstLap; lap <= lastLap; lap += 1.0f) {
        for (const ClipEvent& event : _events) {
            const float at = event.time + lap * length;
            // Open at the start and closed at the end: calls that each begin where the last one
            // ended report an event on the border once.
            if (at > from && at <= to) {
                out.push_back(&event);
            }
        }
    }
}

Clip::Builder::Builder(std::string name, float length) {
    _clip._name = std::move(name);
    _clip._length = std::max(length, 0.0f);
}

Clip::Builder& Clip::Builder::Loop(bool loop) {
    _clip._loop = loop;
    return *this;
}

Clip::Builder& Clip::Builder::Smooth(bool smooth) {
    _clip._smooth = smooth;
    return *this;
}

Clip::Builder& Clip::Builder::Position(std::string path, std::vector<ClipKey> keys) {
    return Track(std::move(path), Bindings::LocalPosition(), std::move(keys));
}

Clip::Builder& Clip::Builder::Euler(std::string path, std::vector<ClipKey> keys) {
    return Track(std::move(path), Bindings::LocalEuler(), std::move(keys));
}

Clip::Builder& Clip::Builder::Scale(std::string path, std::vector<ClipKey> keys) {
    return Track(std::move(path), Bindings::LocalScale(), std::move(keys));
}

Clip::Builder& Clip::Builder::Active(std::string path, std::vector<ClipKey> keys) {
    return Track(std::move(path), Bindings::Active(), std::move(keys));
}

Clip::Builder& Clip::Builder::Float(std::string path, Binding binding, std::vector<ClipKey> keys) {
    binding.width = 1;
    return Track(std::move(path), std::move(binding), std::move(keys));
}

Clip::Builder& Clip::Builder::Track(std::string path, Binding binding, std::vector<ClipKey> keys) {
    ClipTrack track{.path = std::move(path), .binding = std::move(binding)};
    for (int channel = 0; channel < track.binding.width; ++channel) {
        std::vector<Keyframe> points;
        for (const ClipKey& key : keys) {
            points.push_back({key.time, key.value[channel]});
        }
        track.channels[channel] =
            _clip._smooth ? FloatCurve::Smooth(std::move(points)) : FloatCurve::Linear(std::move(points));
    }
    _clip._tracks.push_back(std::move(track));
    return *this;
}

Clip::Builder& Clip::Builder::Event(float time, std::string name, EventArgument argument) {
    _clip._events.push_back({time, std::move(name), std::move(argument)});
    // Stable, so events at the same time keep the order they were added in; EventsBetween relies
    // on the sort to report in time order.
    std::stable_sort(_clip._events.begin(), _clip._events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return *this;
}

std::shared_ptr<const Clip> Clip::Builder::Build() {
    // Copies the clip, so the builder can go on and build again without changing clips already
    // handed out.
    return std::make_shared<const Clip>(_clip);
}

}  // namespace jv

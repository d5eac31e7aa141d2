#pragma once
// Keyframe clips.
//
// A clip drives properties of objects below the animator's object through small bindings, and raises
// named events at set times. Each track names a target by path from the animator's object ("" is that
// object itself, "Body/Arm" a descendant), a binding (what to set there) and 1 to 4 keyed channels.
// Bindings exist for the transform and for activation; anything else (colour, fill, alpha, blend-shape
// weight, a material value) is a float or four-wide setter on a component of the target, so a clip can
// drive any property without knowing its type.
//
//     auto pop = Clip::Make("Pop", 0.5f)
//                    .Scale("Body", {{0.0f, vec3(1.0f)}, {0.25f, vec3(1.3f)}, {0.5f, vec3(1.0f)}})
//                    .Float("Body", Bindings::Float<Image>("fill", &Image::SetFill), {{0.0f, 0.0f}, {0.5f, 1.0f}})
//                    .Event(0.4f, "HoldRope")
//                    .Build();

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Object.h"
#include "engine/time/Easing.h"

namespace jv {

class Object;

struct Binding {
    std::string name;      // tracks of the same target path and binding name blend with each other
    int width = 1;         // channels used, 1 to 4
    bool stepped = false;  // holds each key's value until the next key (activation, integers)
    std::function<void(Object& target, vec4 value)> write;
};

namespace Bindings {
Binding LocalPosition();
Binding LocalEuler();
Binding LocalScale();
Binding Active();  // active while the value is at least 0.5
Binding Float(std::string name, std::function<void(Object&, float)> write);
Binding Vector(std::string name, int width, std::function<void(Object&, vec4)> write);

// A float setter of a component on the target, e.g. Float<Image>("fill", &Image::SetFill).
template <class C>
Binding Float(std::string name, void (C::*setter)(float)) {
    return Float(std::move(name), [setter](Object& target, float value) {
        if (C* component = target.template Get<C>()) {
            (component->*setter)(value);
        }
    });
}
// A colour setter of a component on the target.
template <class C>
Binding Colour(std::string name, void (C::*setter)(vec4)) {
    return Vector(std::move(name), 4, [setter](Object& target, vec4 value) {
        if (C* component = target.template Get<C>()) {
            (component->*setter)(value);
        }
    });
}
}  // namespace Bindings

struct ClipKey {
    float time = 0.0f;  // seconds
    vec4 value{0.0f};
    ClipKey(float time, float v) : time(time), value(v, 0.0f, 0.0f, 0.0f) {}
    ClipKey(float time, vec3 v) : time(time), value(v, 0.0f) {}
    ClipKey(float time, vec4 v) : time(time), value(v) {}
};

struct ClipTrack {
    std::string path;
    Binding binding;
    FloatCurve channels[4];
};

// An event's argument: none, text, number or an enumeration's value.
using EventArgument = std::variant<std::monostate, std::string, float, int>;

struct ClipEvent {
    float time = 0.0f;  // seconds into the clip
    std::string name;
    EventArgument argument;
};

// One track's value at a time, before blending.
struct TrackSample {
    const ClipTrack* track = nullptr;
    vec4 value{0.0f};
};

class Clip {
public:
    class Builder;
    static Builder Make(std::string name, float length);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    const std::vector<ClipEvent>& Events() const { return _events; }

    void Sample(float seconds, std::vector<TrackSample>& out) const;
    // The events with a time in (from, to], in order; `to` may pass the end of a looping clip.
    void EventsBetween(float from, float to, std::vector<const ClipEvent*>& out) const;

private:
    std::string _name;
    float _length = 0.0f;
    bool _loop = false;
    bool _smooth = false;
    std::vector<ClipTrack> _tracks;
    std::vector<ClipEvent> _events;
};

class Clip::Builder {
public:
    Builder(std::string name, float length);

    Builder& Loop(bool loop = true);
    Builder& Smooth(bool smooth = true);  // later tracks are smooth curves rather than straight segments
    Builder& Position(std::string path, std::vector<ClipKey> keys);
    Builder& Euler(std::string path, std::vector<ClipKey> keys);
    Builder& Scale(std::string path, std::vector<ClipKey> keys);
    Builder& Active(std::string path, std::vector<ClipKey> keys);
    Builder& Float(std::string path, Binding binding, std::vector<ClipKey> keys);
    Builder& Track(std::string path, Binding binding, std::vector<ClipKey> keys);
    Builder& Event(float time, std::string name, EventArgument argument = {});

    std::shared_ptr<const Clip> Build();

private:
    Clip _clip;
};

}  // namespace jv

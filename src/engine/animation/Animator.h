#pragma once
// Animators: a state machine of clips on a scene object.
//
// A controller (shared, immutable) declares parameters, states and transitions; an `Animator` component
// runs one. Each animator update:
//   1. takes the first transition out of the current state (then the "any state" ones) whose conditions
//      all hold and whose exit time, if it has one, has passed; triggers in its conditions are consumed;
//      the new state starts and the old one fades out over the transition's blend time;
//   2. advances the states' clips by the frame's delta (scaled or unscaled) times the animator's speed,
//      the state's speed and the state's speed parameter; a state with a time parameter is scrubbed:
//      its normalised time is that parameter's value;
//   3. writes the blended values of the tracks and raises the current clip's events that were passed.
//
// An animator at rest (its state's clip writes and raises nothing and has run to its end, no blend under
// way) skips its updates until a parameter, its speed or its state changes: they could only repeat the last.
//
// Guarantees: a trigger stays set until a transition consumes it, also while the animator is inactive;
// setting or reading an unknown parameter does nothing (reads give 0 / false). An inactive or disabled
// animator does not advance. A paused scope freezes its animators where they stand.
//
//     auto controller = AnimatorController::Builder()
//                           .Trigger("Up").Float("Time")
//                           .State("Idle", idle)
//                           .State("Up", up)
//                           .Transition("Idle", "Up").When("Up").Blend(0.1f)
//                           .Transition("Up", "Idle").AtExit()
//                           .Build();
//     object.Add<Animator>(AnimatorSettings{.controller = controller});
//
// Call order, from the frame loop: Animators::Update once a frame, after tweens.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace jv {

enum class ParameterType { Trigger, Bool, Float, Int };
enum class ConditionOp { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionOp op = ConditionOp::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalised time of the source state after which it may fire
    float blendSeconds = 0.0f;
};

struct AnimatorStateInfo {
    std::string name;
    std::shared_ptr<const Clip> clip;  // may be null: an empty state
    float speed = 1.0f;
    std::string speedParameter;  // multiplies the speed when set
    std::string timeParameter;   // scrubs the state by a normalised float when set
};

class AnimatorController {
public:
    class Builder;

    struct Parameter {
        ParameterType type = ParameterType::Float;
        float defaultValue = 0.0f;
    };

    const std::unordered_map<std::string, Parameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorStateInfo>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    const AnimatorStateInfo* FindState(std::string_view name) const;
    const std::string& DefaultState() const { return _defaultState; }

private:
    std::unordered_map<std::string, Parameter> _parameters;
    std::vector<AnimatorStateInfo> _states;
    std::vector<AnimatorTransition> _transitions;
    std::string _defaultState;  // the first state added unless set
};

class AnimatorController::Builder {
public:
    Builder& Trigger(std::string name);
    Builder& Bool(std::string name, bool initial = false);
    Builder& Float(std::string name, float initial = 0.0f);
    Builder& Int(std::string name, int initial = 0);

    Builder& State(std::string name, std::shared_ptr<const Clip> clip, float speed = 1.0f);
    Builder& State(AnimatorStateInfo state);
    Builder& Default(std::string state);

    // Adds a transition; the calls below refine the last one added.
    Builder& Transition(std::string from, std::string to);
    Builder& FromAny(std::string to);
    Builder& When(std::string parameter, ConditionOp op = ConditionOp::If, float threshold = 0.0f);
    Builder& AtExit(float normalisedTime = 1.0f);
    Builder& Blend(float seconds);

    std::shared_ptr<const AnimatorController> Build();

private:
    AnimatorController _controller;
};

struct AnimatorSettings {
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;     // multiplies every state's speed
    bool unscaled = false;  // runs on unscaled time (screens, popups)
};

// An event raised by a clip, with the animator's object.
struct AnimationEvent {
    std::string_view name;
    const EventArgument* argument = nullptr;
    Object* object = nullptr;
};

class Animator : public Component {
public:
    explicit Animator(AnimatorSettings settings = {});

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state (no blend) at a normalised time; unknown states are ignored.
    void Play(std::string_view state, float normalisedTime = 0.0f);
    void CrossFade(std::string_view state, float blendSeconds);
    // Scrubs the current state to a normalised time, then writes its pose at once.
    void Scrub(float normalisedTime);

    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    bool InTransition() const { return _blendSeconds > 0.0f && _blendElapsed < _blendSeconds; }
    float NormalisedTime() const;      // of the current state; may exceed 1 on a looping clip
    float CurrentStateLength() const;  // seconds of the current state's clip
    // Length in seconds of the clip of this name (or of the state of this name); 0 when unknown.
    float ClipLength(std::string_view name) const;

    float Speed() const { return _settings.speed; }
    void SetSpeed(float speed) {
        _settings.speed = speed;
        ++_changes;
    }
    void SetUnscaled(bool unscaled) { _settings.unscaled = unscaled; }
    bool Unscaled() const { return _settings.unscaled; }

    // Every event the clips raise. Handlers may set parameters, play states, or destroy the object.
    Event<const AnimationEvent&>& EventRaised() { return _eventRaised; }
    // Subscribes a handler for one event name.
    void On(const Owner& owner, std::string name, std::function<void(const AnimationEvent&)> handler);

    void Advance(float seconds);  // one update by this many seconds; the system calls it

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        const AnimatorStateInfo* state = nullptr;
        float seconds = 0.0f;  // time into the clip
    };

    float* Find(std::string_view name, ParameterType type);
    const float* Find(std::string_view name, ParameterType type) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool TryTransition();
    void Enter(const AnimatorStateInfo& state, float blendSeconds, float normalisedTime);
    float StateSpeed(const Playing& playing) const;
    float Length(const Playing& playing) const;
    void Step(Playing& playing, float seconds);
    void WritePose();
    void RaiseEvents(float from, float to);
    bool AtRest() const;

    AnimatorSettings _settings;
    std::unordered_map<std::string, std::pair<ParameterType, float>> _parameters;
    Playing _current;
    Playing _previous;
    float _blendSeconds = 0.0f;
    float _blendElapsed = 0.0f;
    bool _entered = false;
    bool _fresh = false;  // entered since the last update
    // Counts what could make an update do something new: parameters set, speed, states entered or scrubbed.
    std::uint64_t _changes = 0;
    std::optional<std::uint64_t> _restingAt;  // the count when the animator came to rest
    Event<const AnimationEvent&> _eventRaised;
    std::vector<TrackSample> _samples;
    std::vector<TrackSample> _fading;
    std::vector<const ClipEvent*> _events;
};

class Animators {
public:
    static void Update();
    static std::size_t ActiveCount();
};

}  // namespace jv

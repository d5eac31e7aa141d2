/*
 * Builds animation state machines and runs them on scene objects. The builder fills a controller
 * and Build hands out a constant copy that animators can share, while each animator keeps its own
 * parameter values and play times. Once a frame the live list is walked and each running animator
 * takes a transition if one is due, steps its clocks, writes the pose and raises events, in that
 * order. Parameter setters only store values for the next update. They also raise a change
 * counter, as do speed changes, scrubbing and entering a state; a resting animator is skipped
 * until that counter moves.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/time/Host.h"
#include "engine/time/Time.h"

namespace jv {
namespace {

// Enabled animators, in the order they were enabled. As a function static the list exists before
// its first use, whatever the order of static initialisation.
std::vector<Animator*>& Live() {
    static std::vector<Animator*> live;
    return live;
}

Object* Target(Object& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}

// Matches by object path and binding name rather than by address, so that tracks of two different
// clips can blend.
bool SameTrack(const TrackSample& a, const TrackSample& b) {
    return a.track->path == b.track->path && a.track->binding.name == b.track->binding.name;
}

}  // namespace

// Controller

const AnimatorStateInfo* AnimatorController::FindState(std::string_view name) const {
    // With duplicate names the first state added wins.
    for (const auto& state : _states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

AnimatorController::Builder& AnimatorController::Builder::Trigger(std::string name) {
    // Every parameter type is stored as a float. Declaring a name again replaces its earlier type
    // and default.
    _controller._parameters[std::move(name)] = {ParameterType::Trigger, 0.0f};
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::Bool(std::string name, bool initial) {
    _controller._parameters[std::move(name)] = {ParameterType::Bool, initial ? 1.0f : 0.0f};
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::Float(std::string name, float initial) {
    _controller._parameters[std::move(name)] = {ParameterType::Float, initial};
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::Int(std::string name, int initial) {
    // A float holds every whole number exactly only up to 16,777,216; larger ones may be rounded.
    _controller._parameters[std::move(name)] = {ParameterType::Int, static_cast<float>(initial)};
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::State(std::string name, std::shared_ptr<const Clip> clip,
                                                                float speed) {
    return State(AnimatorStateInfo{.name = std::move(name), .clip = std::move(clip), .speed = speed});
}

AnimatorController::Builder& AnimatorController::Builder::State(AnimatorStateInfo state) {
    // Must come before the move below, which takes the name out of `state`. A default already set
    // by name is kept.
    if (_controller._defaultState.empty()) {
        _controller._defaultState = state.name;
    }
    _controller._states.push_back(std::move(state));
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::Default(std::string state) {
    _controller._defaultState = std::move(state);
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::Transition(std::string from, std::string to) {
    _controller._transitions.push_back({.from = std::move(from), .to = std::move(to)});
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::FromAny(std::string to) {
    // The empty source name marks an any-state transition, which TryTransition handles in its
    // second pass.
    return Transition({}, std::move(to));
}

AnimatorController::Builder& AnimatorController::Builder::When(std::string parameter, ConditionOp op, float threshold) {
    // With no transition to refine, the call is silently dropped. Repeated calls add conditions,
    // and all of them must hold.
    if (!_controller._transitions.empty()) {
        _controller._transitions.back().conditions.push_back({std::move(parameter), op, threshold});
    }
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::AtExit(float normalisedTime) {
    if (!_controller._transitions.empty()) {
        _controller._transitions.back().exitTime = normalisedTime;
    }
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::Blend(float seconds) {
    if (!_controller._transitions.empty()) {
        _controller._transitions.back().blendSeconds = std::max(seconds, 0.0f);
    }
    return *this;
}

std::shared_ptr<const AnimatorController> AnimatorController::Builder::Build() {
    // Copies the controller, so using the builder further leaves those already handed out alone.
    // Animators keep pointers into the copy's state list, which therefore must not change.
    return std::make_shared<const AnimatorController>(_controller);
}

// Animator: parameters

Animator::Animator(AnimatorSettings settings) : _settings(std::move(settings)) {
    if (!_settings.controller) {
        return;
    }
    // Each animator gets its own copy of the defaults, so setting a parameter does not affect
    // others on the same controller.
    for (const auto& [name, parameter] : _settings.controller->Parameters()) {
        _parameters[name] = {parameter.type, parameter.defaultValue};
    }
}

// Gives null for a wrong type as well as an unknown name, so SetFloat on an Int parameter does
// nothing. The count still goes up then, which costs at most a needless update.
float* Animator::Find(std::string_view name, ParameterType type) {
    ++_changes;  // the caller is about to write the parameter
    const auto found = _parameters.find(std::string(name));
    return found == _parameters.end() || found->second.first != type ? nullptr : &found->second.second;
}

const float* Animator::Find(std::string_view name, ParameterType type) const {
    const auto found = _parameters.find(std::string(name));
    return found == _parameters.end() || found->second.first != type ? nullptr : &found->second.second;
}

void Animator::SetTrigger(std::string_view name) {
    if (float* value = Find(name, ParameterType::Trigger)) {
        *value = 1.0f;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (float* value = Find(name, ParameterType::Trigger)) {
        *value = 0.0f;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* stored = Find(name, ParameterType::Bool)) {
        *stored = value ? 1.0f : 0.0f;
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* stored = Find(name, ParameterType::Float)) {
        *stored = value;
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (float* stored = Find(name, ParameterType::Int)) {
        *stored = static_cast<float>(value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    const float* value = Find(name, ParameterType::Bool);
    return value && *value != 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const float* value = Find(name, ParameterType::Float);
    return value ? *value : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const float* value = Find(name, ParameterType::Int);
    return value ? static_cast<int>(*value) : 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const float* value = Find(name, ParameterType::Trigger);
    return value && *value != 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return _parameters.contains(std::string(name));
}

// Animator: states

void Animator::Enter(const AnimatorStateInfo& state, float blendSeconds, float normalisedTime) {
    // Must run before `_current` is overwritten. Only one state can fade out, so entering a state
    // during a blend drops the one that was already fading.
    _previous = blendSeconds > 0.0f ? _current : Playing{};
    // The start is a share of the clip: 0.25 of a 2 second clip starts at 0.5 seconds.
    _current = {&state, normalisedTime * Length({&state, 0.0f})};
    // With nothing to fade from, the blend time is zero, which makes InTransition false and keeps
    // WritePose from dividing by it.
    _blendSeconds = _previous.state ? blendSeconds : 0.0f;
    _blendElapsed = 0.0f;
    _entered = true;
    _fresh = true;
    ++_changes;
}

void Animator::Play(std::string_view state, float normalisedTime) {
    const AnimatorStateInfo* found = _settings.controller ? _settings.controller->FindState(state) : nullptr;
    if (found) {
        Enter(*found, 0.0f, normalisedTime);
    }
}

// Naming the current state restarts it and blends from the time it had reached. Without a positive
// blend time this is a plain cut.
void Animator::CrossFade(std::string_view state, float blendSeconds) {
    const AnimatorStateInfo* found = _settings.controller ? _settings.controller->FindState(state) : nullptr;
    if (found) {
        Enter(*found, blendSeconds, 0.0f);
    }
}

void Animator::Scrub(float normalisedTime) {
    if (!_current.state) {
        return;
    }
    // Raises no events for the time jumped over and leaves a blend under way as it is. A state
    // with a time parameter returns to that parameter's value at the next update.
    _current.seconds = normalisedTime * Length(_current);
    ++_changes;
    WritePose();
}

const std::string& Animator::CurrentState() const {
    static const std::string kNone;
    return _current.state ? _current.state->name : kNone;
}

float Animator::Length(const Playing& playing) const {
    return playing.state && playing.state->clip ? playing.state->clip->Length() : 0.0f;
}

float Animator::NormalisedTime() const {
    const float length = Length(_current);
    // A state of no length counts as finished, which avoids dividing by zero and lets exit times
    // up to 1 pass.
    return length > 0.0f ? _current.seconds / length : 1.0f;
}

float Animator::CurrentStateLength() const {
    return Length(_current);
}

float Animator::ClipLength(std::string_view name) const {
    if (!_settings.controller) {
        return 0.0f;
    }
    for (const auto& state : _settings.controller->States()) {
        if (state.clip && (state.clip->Name() == name || state.name == name)) {
            return state.clip->Length();
        }
    }
    return 0.0f;
}

void Animator::On(const Owner& owner, std::string name, std::function<void(const AnimationEvent&)> handler) {
    _eventRaised.Subscribe(owner, [name = std::move(name), handler = std::move(handler)](const AnimationEvent& event) {
        if (event.name == name) {
            handler(event);
        }
    });
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const auto found = _parameters.find(condition.parameter);
    if (found == _parameters.end()) {
        // An unknown parameter fails every test, even IfNot and NotEqual, so a misspelt name
        // blocks its transition.
        return false;
    }
    const float value = found->second.second;
    switch (condition.op) {
        case ConditionOp::If:
            return value != 0.0f;
        case ConditionOp::IfNot:
            return value == 0.0f;
        case ConditionOp::Greater:
            return value > condition.threshold;
        case ConditionOp::Less:
            return value < condition.threshold;
        case ConditionOp::Equals:
            // An exact comparison: a Float summed from small steps may miss the threshold by
            // rounding.
            return value == condition.threshold;
        case ConditionOp::NotEqual:
            return value != condition.threshold;
    }
    return false;
}

// Takes at most one transition per call. The first pass tries those naming the current state, the
// second the any-state ones, each in the order added, so a specific transition beats an any-state
// one declared earlier.
bool Animator::TryTransition() {
    const auto& controller = *_settings.controller;
    for (const bool fromAny : {false, true}) {
        for (const AnimatorTransition& transition : controller.Transitions()) {
            const bool source = fromAny ? transition.from.empty() : transition.from == CurrentState();
            // An any-state transition into the state already playing is skipped; otherwise a Bool
            // that stays true would restart it at each update.
            if (!source || (fromAny && transition.to == CurrentState())) {
                continue;
            }
            // Uses the time reached by the last update, since Step runs later. On a looping clip
            // played forwards it grows past 1, so an exit time of 1 stays passed after the first
            // round.
            if (transition.exitTime && NormalisedTime() < *transition.exitTime) {
                continue;
            }
            // An empty list holds, so a transition without conditions depends on its exit time
            // alone.
            if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                             [this](const AnimatorCondition& c) { return Holds(c); })) {
                continue;
            }
            const AnimatorStateInfo* target = controller.FindState(transition.to);
            if (!target) {
                continue;
            }
            // Comes after the target check, so that no trigger is spent on a transition that
            // cannot be taken. Parameters of other types keep their values, because ResetTrigger
            // only finds triggers.
            for (const AnimatorCondition& condition : transition.conditions) {
                ResetTrigger(condition.parameter);
            }
            Enter(*target, transition.blendSeconds, 0.0f);
            return true;
        }
    }
    return false;
}

// The factors multiply: state speed 2, animator speed 0.5 and a speed parameter of 3 give 3. A
// speed parameter not declared as a Float reads as 0 and stops the clock. The state must not be
// null.
float Animator::StateSpeed(const Playing& playing) const {
    float speed = playing.state->speed * _settings.speed;
    if (!playing.state->speedParameter.empty()) {
        speed *= GetFloat(playing.state->speedParameter);
    }
    return speed;
}

void Animator::Step(Playing& playing, float seconds) {
    if (!playing.state) {
        return;
    }
    const float length = Length(playing);
    if (!playing.state->timeParameter.empty()) {
        // Speed and frame time play no part here: 0.5 on a 2 second clip gives 1 second.
        playing.seconds = GetFloat(playing.state->timeParameter) * length;
        return;
    }
    playing.seconds += seconds * StateSpeed(playing);
    const bool loops = playing.state->clip && playing.state->clip->Loops();
    // Time stops at either end of a clip that does not loop, and stays 0 without a clip. Looping
    // time runs on unwrapped; WritePose wraps it.
    if (!loops) {
        playing.seconds = std::clamp(playing.seconds, 0.0f, length);
    }
}

void Animator::WritePose() {
    _samples.clear();
    _fading.clear();
    auto sampleTime = [this](const Playing& playing) {
        const float length = Length(playing);
        const bool loops = playing.state->clip->Loops();
        // The second fmod handles backward play: with length 2, a time of -0.5 becomes 1.5, and 5
        // becomes 1.
        return loops && length > 0.0f ? std::fmod(std::fmod(playing.seconds, length) + length, length)
                                      : playing.seconds;
    };
    if (_current.state && _current.state->clip) {
        _current.state->clip->Sample(sampleTime(_current), _samples);
    }
    if (InTransition() && _previous.state && _previous.state->clip) {
        _previous.state->clip->Sample(sampleTime(_previous), _fading);
        // InTransition ensures a blend time above zero. At 0.05 seconds into a 0.2 second blend
        // the weight is 0.25, so old 10 and new 20 give 12.5.
        const float weight = _blendElapsed / _blendSeconds;
        // Walks the new state's tracks: one the old clip lacks takes its full value at once, and
        // one only the old clip has is not written. Stepped tracks switch immediately.
        for (TrackSample& sample : _samples) {
            for (const TrackSample& old : _fading) {
                if (SameTrack(sample, old) && !sample.track->binding.stepped) {
                    sample.value = glm::mix(old.value, sample.value, weight);
                }
            }
        }
    }
    Object& root = GetObject();
    for (const TrackSample& sample : _samples) {
        if (Object* target = Target(root, sample.track->path); target && sample.track->binding.write) {
            sample.track->binding.write(*target, sample.value);
        }
    }
}

void Animator::RaiseEvents(float from, float to) {
    if (!_current.state || !_current.state->clip) {
        return;
    }
    _events.clear();
    _current.state->clip->EventsBetween(from, to, _events);
    const auto events = _events;  // handlers may play states and so refill the list
    for (const ClipEvent* event : events) {
        _eventRaised.Raise(AnimationEvent{event->name, &event->argument, &GetObject()});
    }
}

void Animator::Advance(float seconds) {
    if (!_settings.controller) {
        return;
    }
    if (!_entered) {
        Play(_settings.controller->DefaultState());
    }
    // An empty `_restingAt` equals no count, so an animator that has not rested yet goes on.
    if (!_current.state || _restingAt == _changes) {
        return;
    }
    TryTransition();
    // A state just entered raises its events at time 0 too.
    const float before = std::exchange(_fresh, false) ? -1.0f : _current.seconds;
    // Read after TryTransition, so that it names the state being stepped.
    const AnimatorStateInfo* state = _current.state;
    Step(_current, seconds);
    Step(_previous, seconds);
    _blendElapsed += seconds;
    WritePose();
    // If a track's write function entered another state, the time span belongs to the old clip and
    // must not be applied to the new one.
    if (_current.state == state) {
        RaiseEvents(before, _current.seconds);
    }
    if (AtRest()) {
        _restingAt = _changes;
    }
}

// With nothing changed, the next update would find no transition (the same parameters, a normalised time
// that no longer moves), keep the time at the clip's end and write and raise nothing.
bool Animator::AtRest() const {
    const AnimatorStateInfo* state = _current.state;
    if (!state || InTransition() || !state->timeParameter.empty() || StateSpeed(_current) < 0.0f) {
        return false;
    }
    const Clip* clip = state->clip.get();
    if (!clip) {
        return true;
    }
    return clip->Tracks().empty() && clip->Events().empty() && !clip->Loops() && _current.seconds >= Length(_current);
}

void Animator::OnCreate() {
    if (_settings.controller && !_entered) {
        // Makes the default state readable before the first update, unless a state was already
        // entered.
        Play(_settings.controller->DefaultState());
    }
}

void Animator::OnEnable() {
    Live().push_back(this);
}

void Animator::OnDisable() {
    std::erase(Live(), this);
}

void Animators::Update() {
    // Walks a copy, because event handlers may enable, disable or destroy animators and so edit
    // the live list. An animator enabled meanwhile waits for the next call.
    std::vector<Ref<Animator>> running(Live().begin(), Live().end());
    for (const Ref<Animator>& ref : running) {
        Animator* animator = ref.Get();
        if (!animator || !animator->IsActiveAndEnabled() || Host(*animator).Paused()) {
            continue;
        }
        animator->Advance(animator->Unscaled() ? Time::UnscaledDelta() : Time::Delta());
    }
}

std::size_t Animators::ActiveCount() {
    // Counts resting and paused animators too.
    return Live().size();
}

}  // namespace jv

#pragma once
// Entrance and exit motions of interface pieces, and MotionPlayer: the small trigger-driven animator that
// screens use where a state machine with clips and an event relay would stand.
//
// Every motion runs on unscaled time, so a micro game's or a pause's time scale never freezes a screen.
//
// MotionPlayer: Define(trigger, script) names a motion; SetTrigger runs it (an unknown trigger does
// nothing). A script starts tweens through Track (which applies the player's speed) and reports named
// events through Event / EventAfter; listeners hear them on AnimationEvent, in the order raised. SetSpeed
// rescales the tweens already running as well as later ones. Everything started by a player ends with its
// object.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace art {

// Scale 0 to the object's scale with an overshoot.
jv::Tween PopIn(jv::Object& object, float delay = 0.0f, float seconds = 0.35f);
// Scale to 0, gathering in first.
jv::Tween PopOut(jv::Object& object, float seconds = 0.25f);
// From `offset` (canvas units) back to where it stands.
jv::Tween SlideIn(jv::Object& object, jv::vec2 offset, float seconds = 0.4f, float delay = 0.0f);
// Scales up by `amount` and back, for ever.
jv::Tween Pulse(jv::Object& object, float amount = 0.06f, float period = 0.9f);
// Turns about the screen's axis, for ever, at `degreesPerSecond`.
jv::Tween Spin(jv::Object& object, float degreesPerSecond);

class MotionPlayer : public jv::Component {
public:
    using Script = std::function<void(MotionPlayer&)>;

    jv::Event<std::string> AnimationEvent;

    // `seconds`: the motion's length as a clip would report it (0 when it has none).
    void Define(std::string trigger, Script script, float seconds = 0.0f);
    // A motion that starts by itself each time the object is enabled, as a default state would.
    void SetEntryMotion(std::string trigger) { _entry = std::move(trigger); }
    float Length(const std::string& trigger) const;
    void SetTrigger(const std::string& trigger);
    bool Has(const std::string& trigger) const { return _scripts.contains(trigger); }

    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float Float(const std::string& name) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    // For scripts: `seconds` at the current speed.
    float Seconds(float seconds) const { return seconds / _speed; }
    // Registers a started tween (unscaled, scaled by the speed).
    jv::Tween Track(jv::Tween tween);
    void Event(const std::string& name) { AnimationEvent.Raise(name); }
    void EventAfter(float seconds, std::string name);
    void StopAll();

protected:
    void OnEnable() override;

private:
    std::string _entry;
    std::map<std::string, Script> _scripts;
    std::map<std::string, float> _lengths;
    std::map<std::string, float> _floats;
    std::vector<jv::TweenId> _running;
    float _speed = 1.0f;
};

}  // namespace art

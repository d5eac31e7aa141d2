#pragma once
// Lowers the render quality of the whole application one notch at a time while the measured frame rate
// stays below a remote minimum, and gives the notches back one at a time when it does not. It runs only
// when the remote switch "UseDynamicOptimizer" is on (off by default), on a scene object of its own.
//
// Notches, tried in order: the shadow map halves down to 256, then the shadow distance falls by 10 to
// "MinimumShadowDistance", then the render scale by 0.1 to "MinimumRenderScale". Each applied notch is a
// command on one stack; a sample at or above "MinimumFPS" (or with no frame recorded) undoes the top one.
// The first sample comes 5 s after switching on, then one every "FPSSampleDuration" seconds.
//
// Floors hold exactly: a step never goes below its floor, and a value within 0.01 of it counts as there.
// A shadow map of a size outside 256..2048 is left alone. A second remote-configuration signal changes
// nothing. The scaler's shadow distance and render scale are its own shares (RenderQuality): the level's
// shadow distance and the resolution optimizer's ratio still apply.

#include <functional>
#include <memory>
#include <optional>
#include <stack>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace MiniGameSystem {

template <class T>
class CommandBase {
public:
    CommandBase(std::function<void(T)> action, T oldValue, T newValue)
        : OldValue(oldValue), _action(std::move(action)) {
        _action(newValue);
    }
    void Undo() const { _action(OldValue); }
    T OldValue;

private:
    std::function<void(T)> _action;
};

class DynamicPerformanceScaler : public jv::Component {
public:
    class Command {
    public:
        static void Create(std::function<void(float)> action, float oldValue, float newValue);
        static void Create(std::function<void(int)> action, int oldValue, int newValue);
        static void Undo();  // pops and undoes the top command, when there is one
        static std::size_t Count() { return CommandStack().size(); }
        static void Clear();
        void UndoCommand() const;

    private:
        static std::stack<Command>& CommandStack();
        std::optional<CommandBase<float>> _floatCommand;
        std::optional<CommandBase<int>> _intCommand;
    };

    // The start-up hook (after the first scene has loaded): makes the "DynamicScaler" object.
    static void Init();

    void Initialize();
    void OptimizeRendering();
    float GetFPS();
    bool LowerShadowResolution();
    bool LowerShadowDistance();
    bool LowerRenderScale();
    int GetShadowResolution() const;
    void SetShadowResolution(int shadowResolution);
    bool IsInitialized() const { return _initialized; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    jv::Routine Sample(float firstDelay, float period);

    std::vector<std::function<bool()>> _optimizationPipeline;
    std::vector<float> _frameTimes;
    bool _initialized = false;
};

// Switches the game's time scale between slow motion (0.25) and normal.
class SlowmoToggler : public jv::Component {
public:
    void Slowmo(bool slowmo);
};

// Relay an animation event, or a call bound elsewhere, to one authored action.
class AnimationEventTrigger : public jv::Component {
public:
    explicit AnimationEventTrigger(std::function<void()> event = nullptr) : Event(std::move(event)) {}
    void InvokeEvent1();
    std::function<void()> Event;
};

class EventTrigger : public jv::Component {
public:
    explicit EventTrigger(std::function<void()> event = nullptr) : Event(std::move(event)) {}
    void FireEvent();
    std::function<void()> Event;
};

}  // namespace MiniGameSystem

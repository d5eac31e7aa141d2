#pragma once
// The time services the game core needs: game time (scaled) and real time (unscaled), delayed calls and
// per-frame waits. Every call has an owner and is dropped when the owner ends.
//
// Contract:
// - A delayed call of 0 seconds runs in a later frame, never inside the call that asked for it.
// - Calls come due in the order of their due time, and in request order for equal times.
// - Cancel of a call that ran or was cancelled does nothing.
// - Paused scopes do not advance the scaled calls of owners in them (the engine's time service does
//   that; this stepping version has one scope).
//
// StepTiming is the plain implementation: whoever runs the frames calls Step with the frame's deltas.
// Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Lifetime.h"

namespace MiniGameSystem {

enum class TimeBase { Scaled, Unscaled };

using DelayId = std::uint64_t;

class GameTiming {
public:
    virtual ~GameTiming() = default;

    virtual float Time() const = 0;          // seconds of game time since start
    virtual float UnscaledTime() const = 0;  // seconds of real time since start
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;

    virtual DelayId After(const jv::Owner& owner, float seconds, TimeBase base, std::function<void()> call) = 0;
    // Calls `poll` once a frame, from the next frame on, until it returns true.
    virtual DelayId EachFrameUntil(const jv::Owner& owner, std::function<bool()> poll) = 0;
    virtual void Cancel(DelayId id) = 0;
    virtual bool IsPending(DelayId id) const = 0;

    // The timing the game uses; a StepTiming until one is installed.
    static GameTiming& Current();
    static void Install(GameTiming* timing);  // null: back to the built-in one
};

class StepTiming final : public GameTiming {
public:
    float Time() const override { return _time; }
    float UnscaledTime() const override { return _unscaledTime; }
    float TimeScale() const override { return _timeScale; }
    void SetTimeScale(float scale) override { _timeScale = scale < 0.0f ? 0.0f : scale; }

    DelayId After(const jv::Owner& owner, float seconds, TimeBase base, std::function<void()> call) override;
    DelayId EachFrameUntil(const jv::Owner& owner, std::function<bool()> poll) override;
    void Cancel(DelayId id) override;
    bool IsPending(DelayId id) const override;

    // One frame of `unscaledSeconds` real time; game time moves by it times the time scale.
    void Step(float unscaledSeconds);
    std::size_t PendingCount() const;

private:
    struct Pending {
        DelayId id = 0;
        jv::LifeId owner;
        TimeBase base = TimeBase::Scaled;
        float due = 0.0f;
        std::uint64_t frame = 0;  // the frame it was asked in; it runs in a later one
        std::function<void()> call;
        std::function<bool()> poll;
    };

    bool IsDue(const Pending& pending) const;
    void RunDue();
    void RunOne(DelayId id);
    static bool Guarded(const std::function<bool()>& work);  // false only when work returns false

    float _time = 0.0f;
    float _unscaledTime = 0.0f;
    float _timeScale = 1.0f;
    std::uint64_t _frame = 0;
    DelayId _nextId = 0;
    std::vector<Pending> _pending;
};

}  // namespace MiniGameSystem

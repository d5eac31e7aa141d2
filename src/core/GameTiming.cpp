/*
 * Steps two clocks and runs delayed calls and polls from one pending list. Each request is stamped
 * with the current frame, and Step advances the frame and clocks before RunDue picks what is due.
 * Callbacks may add or cancel requests while running, so RunDue works from ids and RunOne looks
 * each one up again.
 */
#include "core/GameTiming.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"

namespace MiniGameSystem {
namespace {

// Returns a reference to the pointer so that Install can assign through it. The pointer does not
// own: an installed timing must outlive its use.
GameTiming*& Installed() {
    static GameTiming* installed = nullptr;
    return installed;
}

}  // namespace

GameTiming& GameTiming::Current() {
    static StepTiming builtIn;
    return Installed() ? *Installed() : builtIn;
}

void GameTiming::Install(GameTiming* timing) {
    Installed() = timing;
}

DelayId StepTiming::After(const jv::Owner& owner, float seconds, TimeBase base, std::function<void()> call) {
    // The due time is fixed on the chosen clock: at game time 2.0, a scaled 1.5 gives 3.5, which
    // takes 3 real seconds at scale 0.5. Ids start at 1, so 0 is never issued.
    const float now = base == TimeBase::Scaled ? _time : _unscaledTime;
    _pending.push_back({++_nextId, owner.Life(), base, now + std::max(seconds, 0.0f), _frame, std::move(call), {}});
    return _nextId;
}

DelayId StepTiming::EachFrameUntil(const jv::Owner& owner, std::function<bool()> poll) {
    // Unscaled time keeps polls running when the time scale is 0.
    _pending.push_back({++_nextId, owner.Life(), TimeBase::Unscaled, _unscaledTime, _frame, {}, std::move(poll)});
    return _nextId;
}

void StepTiming::Cancel(DelayId id) {
    std::erase_if(_pending, [id](const Pending& pending) { return pending.id == id; });
}

bool StepTiming::IsPending(DelayId id) const {
    return std::any_of(_pending.begin(), _pending.end(), [id](const Pending& pending) { return pending.id == id; });
}

std::size_t StepTiming::PendingCount() const {
    return _pending.size();
}

void StepTiming::Step(float unscaledSeconds) {
    ++_frame;
    _unscaledTime += unscaledSeconds;
    _time += unscaledSeconds * _timeScale;
    RunDue();
}

bool StepTiming::IsDue(const Pending& pending) const {
    const float now = pending.base == TimeBase::Scaled ? _time : _unscaledTime;
    // The frame test keeps a 0-second call, already due by time, out of the frame that requested
    // it.
    return pending.frame < _frame && pending.due <= now;
}

// Runs the due calls, earliest due first, then the frame polls. Calls asked for while running wait for
// the next frame.
void StepTiming::RunDue() {
    std::erase_if(_pending, [](const Pending& pending) { return !pending.owner.IsAlive(); });
    std::vector<Pending> calls;
    std::vector<DelayId> polls;
    for (const Pending& pending : _pending) {
        if (!IsDue(pending)) {
            continue;
        }
        if (pending.poll) {
            polls.push_back(pending.id);
        } else {
            calls.push_back({pending.id, pending.owner, pending.base, pending.due, pending.frame, {}, {}});
        }
    }
    // Requests are appended in order, so a stable sort keeps that order for equal due times.
    std::stable_sort(calls.begin(), calls.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (const Pending& call : calls) {
        RunOne(call.id);
    }
    for (DelayId id : polls) {
        RunOne(id);
    }
}

void StepTiming::RunOne(DelayId id) {
    auto found = std::find_if(_pending.begin(), _pending.end(), [id](const Pending& p) { return p.id == id; });
    if (found == _pending.end() || !found->owner.IsAlive()) {
        return;  // cancelled, or its owner ended, earlier in this frame
    }
    if (found->poll) {
        // Runs a copy, because the poll may add or cancel requests and so move or destroy the
        // stored one.
        auto poll = found->poll;
        if (Guarded(poll)) {
            Cancel(id);
        }
        return;
    }
    auto call = std::move(found->call);
    // Erased before running, so IsPending is already false inside the call.
    _pending.erase(found);
    Guarded([&call] {
        call();
        return true;
    });
}

bool StepTiming::Guarded(const std::function<bool()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        jv::Log::Exception("Exception in a delayed call: {}", error.what());
    } catch (...) {
        jv::Log::Exception("Exception in a delayed call");
    }
    // After an exception the result is true, so a throwing poll is cancelled and the remaining
    // calls still run.
    return true;
}

}  // namespace MiniGameSystem

/*
 * Moves values from a start to an end over time, with delays, loops and callbacks. Factories add
 * an entry to one engine-wide list and hand back its id, by which later calls find it. Update
 * steps the entries in list order: wait out the delay, read the start value if none was given,
 * then write eased values leg by leg until the loops are done. A sequence is an id shared by
 * entries whose delays place them along its timeline. Ending an entry marks it and drops its id,
 * and Compact frees it once no update or callback runs.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace jv {
namespace {

struct Entry {
    TweenId id = 0;
    TweenId sequence = 0;
    Host host;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;  // seconds into the current leg
    Ease ease = Ease::Linear;
    FloatCurve curve;
    int loops = 1;
    int legsDone = 0;
    LoopMode mode = LoopMode::Restart;
    bool reversed = false;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool fromGiven = true;
    bool relative = false;  // `to` is an offset from the start value
    bool completeOnRepeat = false;
    bool ended = false;
    vec4 from{0.0f};
    vec4 to{0.0f};
    std::function<vec4()> read;
    std::function<void(vec4)> write;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
};

struct SequenceRecord {
    float cursor = 0.0f;  // seconds from the sequence's start to the end of its last step
    Host host;
    bool used = false;  // a step has been added
};

struct Engine {
    std::vector<std::unique_ptr<Entry>> entries;
    // Points into `entries`; Forget removes the pointer before Compact can free the entry.
    std::unordered_map<TweenId, Entry*> byId;
    std::unordered_map<TweenId, SequenceRecord> sequences;
    TweenId nextId = 0;
    int depth = 0;  // updates in progress
};

Engine& State() {
    static Engine engine;
    return engine;
}

Entry* Find(TweenId id) {
    auto& engine = State();
    const auto found = engine.byId.find(id);
    return found == engine.byId.end() ? nullptr : found->second;
}

// Runs a callback. Compaction waits while any callback runs, so that a callback which cancels its own
// tween never frees the function that is running.
template <class F>
void Guarded(const char* what, F&& call) {
    auto& engine = State();
    ++engine.depth;
    // What the callback throws stops here, so the decrement below is reached; a count left raised
    // would keep Compact from freeing entries.
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception("Exception in tween {}: {}", what, error.what());
    } catch (...) {
        Log::Exception("Exception in tween {}", what);
    }
    --engine.depth;
}

// Nothing is written yet: the entry waits for the next Update to begin, so the caller can still
// set options through the returned reference, which stays valid when the list grows.
Entry& Make(const Host& host, float seconds) {
    auto& engine = State();
    auto entry = std::make_unique<Entry>(Entry{.id = ++engine.nextId, .host = host});
    entry->duration = std::max(seconds, 0.0f);
    Entry& made = *entry;
    engine.byId[made.id] = &made;
    engine.entries.push_back(std::move(entry));
    return made;
}

void Forget(Entry& entry) {
    entry.ended = true;
    State().byId.erase(entry.id);
}

void Complete(Entry& entry) {
    // Forgotten first, so that a callback which cancels this id finds nothing and cannot set off
    // the completion again from inside itself.
    Forget(entry);
    if (entry.onComplete) {
        Guarded("completion", entry.onComplete);
    }
}

float EasedProgress(const Entry& entry, float progress) {
    return entry.curve.Empty() ? Evaluate(entry.ease, progress) : entry.curve.Evaluate(progress);
}

// Writes the value at linear leg progress `legProgress`, in the leg's direction.
void Apply(Entry& entry, float legProgress) {
    // On the way back of a ping-pong, leg progress 0.25 becomes 0.75, so from 10 to 20 a linear
    // ease writes 17.5. `onUpdate` gets the 0.75, before easing.
    const float progress = entry.reversed ? 1.0f - legProgress : legProgress;
    if (entry.write) {
        const vec4 value = entry.from + (entry.to - entry.from) * EasedProgress(entry, progress);
        Guarded("setter", [&] { entry.write(value); });
    }
    if (entry.onUpdate && !entry.ended) {
        Guarded("update", [&] { entry.onUpdate(progress); });
    }
}

// Runs once, when the delay is over, so a later step of a sequence starts from where the earlier
// steps left the value.
void Begin(Entry& entry) {
    entry.started = true;
    if (entry.fromGiven || !entry.read) {
        return;
    }
    const vec4 offset = entry.to;
    Guarded("getter", [&] { entry.from = entry.read(); });
    // A relative tween turns its offset into an end value here: an offset of 0.2 on a start of 1
    // gives 1.2.
    entry.to = entry.relative ? entry.from + offset : entry.to;
}

int LegsPerLoop(const Entry& entry) {
    return entry.mode == LoopMode::PingPong ? 2 : 1;
}

// Ends the running leg; true when the whole tween has completed.
bool FinishLeg(Entry& entry) {
    // Writes the end of the leg itself, however far the frame overshot it.
    Apply(entry, 1.0f);
    if (entry.ended) {
        return true;
    }
    entry.legsDone += 1;
    if (entry.mode == LoopMode::PingPong) {
        entry.reversed = !entry.reversed;
    }
    // Two ping-pong loops take four legs: legs 1 and 3 return here, leg 2 closes the first loop
    // and leg 4 completes the tween.
    if (entry.legsDone % LegsPerLoop(entry) != 0) {
        return false;
    }
    const int loopsDone = entry.legsDone / LegsPerLoop(entry);
    if (entry.loops != kLoopForever && loopsDone >= std::max(entry.loops, 1)) {
        Complete(entry);
        return true;
    }
    if (entry.completeOnRepeat && entry.onComplete) {
        Guarded("completion", entry.onComplete);
    }
    return entry.ended;
}

void Advance(Entry& entry, float delta) {
    entry.elapsed += delta;
    while (!entry.ended) {
        if (entry.elapsed < entry.duration) {
            Apply(entry, entry.elapsed / entry.duration);
            return;
        }
        // Settled before FinishLeg, so that a SetTime made by a callback in there is not
        // overwritten.
        entry.elapsed = entry.duration > 0.0f ? entry.elapsed - entry.duration : 0.0f;
        if (FinishLeg(entry) || entry.duration <= 0.0f) {
            return;  // a zero-length loop ends at most once a pass
        }
    }
}

void Step(Entry& entry) {
    if (entry.ended || entry.paused) {
        return;
    }
    // The owner is checked before a getter or setter can reach what it captured; a tween whose
    // owner has ended is dropped without its completion.
    if (!entry.host.Alive()) {
        Forget(entry);
        return;
    }
    if (entry.host.Paused()) {
        return;
    }
    float delta = entry.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (entry.delay > 0.0f) {
        entry.delay -= delta;
        if (entry.delay > 0.0f) {
            return;
        }
        // A delay of 0.1 met by a frame of 0.15 passes the remaining 0.05 on to the first leg.
        delta = -entry.delay;
        entry.delay = 0.0f;
    }
    if (!entry.started) {
        Begin(entry);
    }
    Advance(entry, delta);
}

void Compact() {
    auto& engine = State();
    if (engine.depth > 0) {
        return;
    }
    std::vector<std::unique_ptr<Entry>> ended;  // freed after the list is consistent again
    std::erase_if(engine.entries, [&](std::unique_ptr<Entry>& entry) {
        if (!entry->ended) {
            return false;
        }
        ended.push_back(std::move(entry));
        return true;
    });
    if (engine.sequences.empty()) {
        return;
    }
    std::unordered_set<TweenId> running;
    for (const auto& entry : engine.entries) {
        running.insert(entry->sequence);
    }
    // A sequence goes once its host has ended or its last step has. A record without steps stays,
    // so that a sequence still being built survives.
    std::erase_if(engine.sequences, [&](const auto& pair) {
        const auto& [id, record] = pair;
        return !record.host.Alive() || (record.used && !running.contains(id));
    });
}

// Calls `action` on the tween with this id, or on every member of the sequence with this id.
template <class F>
void ForId(TweenId id, F&& action) {
    if (Entry* entry = Find(id)) {
        action(*entry);
        return;
    }
    auto& engine = State();
    if (!engine.sequences.contains(id)) {
        return;
    }
    // Counted and indexed, since an action that runs a completion may add tweens: the list can
    // move in memory, and the new ones are left out.
    const std::size_t count = engine.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *engine.entries[i];
        if (entry.sequence == id && !entry.ended) {
            action(entry);
        }
    }
}

void CancelEntry(Entry& entry, bool callOnComplete) {
    if (entry.ended) {
        return;
    }
    if (callOnComplete) {
        Complete(entry);
    } else {
        Forget(entry);
    }
}

template <class Match>
void CancelWhere(Match&& match, bool callOnComplete) {
    auto& engine = State();
    const std::size_t count = engine.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *engine.entries[i];
        if (!entry.ended && match(entry)) {
            CancelEntry(entry, callOnComplete);
        }
    }
    Compact();
}

// Narrower values travel as vec4 with zeros behind them, so one entry type serves floats and
// vectors; Narrow cuts them back for the setter.
vec4 Widen(float v) {
    return {v, 0.0f, 0.0f, 0.0f};
}
vec4 Widen(vec2 v) {
    return {v, 0.0f, 0.0f};
}
vec4 Widen(vec3 v) {
    return {v, 0.0f};
}
vec4 Widen(vec4 v) {
    return v;
}

template <class T>
T Narrow(vec4 v) {
    if constexpr (std::is_same_v<T, float>) {
        return v.x;
    } else {
        return T(v);
    }
}

template <class T>
Tween ValueTween(const Host& host, T from, T to, float seconds, std::function<void(T)> set) {
    Entry& entry = Make(host, seconds);
    entry.from = Widen(from);
    entry.to = Widen(to);
    entry.write = [set = std::move(set)](vec4 value) { set(Narrow<T>(value)); };
    return Tween(entry.id);
}

template <class T>
Tween ReadTween(const Host& host, std::function<T()> get, T to, float seconds, std::function<void(T)> set) {
    Entry& entry = Make(host, seconds);
    entry.fromGiven = false;
    entry.to = Widen(to);
    entry.read = [get = std::move(get)] { return Widen(get()); };
    entry.write = [set = std::move(set)](vec4 value) { set(Narrow<T>(value)); };
    return Tween(entry.id);
}

// A vec3 property of an object, read at the first update.
Tween ObjectTween(Object& object, vec3 to, float seconds, vec3 (Object::*get)() const, void (Object::*set)(vec3)) {
    // A raw pointer is enough because the object is also the host, and Step checks that it is
    // alive before reading or writing.
    Object* target = &object;
    return ReadTween<vec3>(
        object, [target, get] { return (target->*get)(); }, to, seconds, [target, set](vec3 v) { (target->*set)(v); });
}

Tween AxisTween(Object& object, Axis axis, float to, float seconds, vec3 (Object::*get)() const,
                void (Object::*set)(vec3)) {
    Object* target = &object;
    const int index = static_cast<int>(axis);
    return ReadTween<float>(
        object, [target, get, index] { return (target->*get)()[index]; }, to, seconds,
        [target, get, set, index](float v) {
            // Read afresh at every write, so that tweens on x and y of the same object run
            // together without undoing each other.
            vec3 value = (target->*get)();
            value[index] = v;
            (target->*set)(value);
        });
}

// Punch and shake: relative to the start value, with an ease that ends at 0.
Tween SwingTween(Object& object, vec3 amount, float seconds, Ease ease, vec3 (Object::*get)() const,
                 void (Object::*set)(vec3)) {
    Tween tween = ObjectTween(object, amount, seconds, get, set);
    Entry& entry = *Find(tween.Id());
    entry.relative = true;
    entry.ease = ease;
    return tween;
}

}  // namespace

bool Tween::IsRunning() const {
    return Find(_id) != nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    ForId(_id, [&](Entry& entry) { entry.ease = ease; });
    return *this;
}

Tween& Tween::SetCurve(FloatCurve curve) {
    ForId(_id, [&](Entry& entry) { entry.curve = curve; });
    return *this;
}

// Replaces the delay, including the offset that Insert added, so a step's own delay belongs before
// it joins a sequence.
Tween& Tween::SetDelay(float seconds) {
    ForId(_id, [&](Entry& entry) { entry.delay = std::max(seconds, 0.0f); });
    return *this;
}

// Insert works out a step's end from the loops and duration it has at that moment; changing them
// later does not move the steps behind it.
Tween& Tween::SetLoops(int count, LoopMode mode) {
    ForId(_id, [&](Entry& entry) {
        entry.loops = count;
        entry.mode = mode;
    });
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    ForId(_id, [&](Entry& entry) { entry.unscaled = unscaled; });
    return *this;
}

Tween& Tween::SetCompleteOnRepeat(bool each) {
    ForId(_id, [&](Entry& entry) { entry.completeOnRepeat = each; });
    return *this;
}

Tween& Tween::OnUpdate(std::function<void(float)> onUpdate) {
    ForId(_id, [&](Entry& entry) { entry.onUpdate = onUpdate; });
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    ForId(_id, [&](Entry& entry) { entry.onComplete = onComplete; });
    return *this;
}

Tween& Tween::AddOnComplete(std::function<void()> onComplete) {
    if (!onComplete) {
        return *this;
    }
    ForId(_id, [&](Entry& entry) {
        if (!entry.onComplete) {
            entry.onComplete = onComplete;
            return;
        }
        // Wraps both in one function, oldest first; if the first throws, Guarded logs it and the
        // second is skipped.
        entry.onComplete = [first = std::move(entry.onComplete), then = onComplete] {
            first();
            then();
        };
    });
    return *this;
}

// The length of one leg, without delay or loops; 0 once the tween has ended.
float Tween::Duration() const {
    const Entry* entry = Find(_id);
    return entry ? entry->duration : 0.0f;
}

float Tween::Delay() const {
    const Entry* entry = Find(_id);
    return entry ? entry->delay : 0.0f;
}

// Does nothing when the sequence or the tween is gone. The sequence has no clock of its own: a
// step counts its delay down from its first update, so steps line up when they are added between
// the same two updates.
TweenSequence& TweenSequence::Insert(float atSeconds, Tween tween) {
    auto& engine = State();
    const auto record = engine.sequences.find(_id);
    Entry* entry = Find(tween.Id());
    if (record == engine.sequences.end() || !entry) {
        return *this;
    }
    entry->sequence = _id;
    record->second.used = true;
    // Adds to the tween's own delay: inserted at 1.0 with a delay of 0.1, a 0.5 s tween with two
    // ping-pong loops starts at 1.1 and ends at 1.1 + 0.5 * 4 = 3.1.
    entry->delay += std::max(atSeconds, 0.0f);
    // An endless tween counts as one loop, so that steps can still be appended after it.
    const int loops = entry->loops == kLoopForever ? 1 : std::max(entry->loops, 1);
    const float end = entry->delay + entry->duration * static_cast<float>(loops * LegsPerLoop(*entry));
    record->second.cursor = std::max(record->second.cursor, end);
    return *this;
}

TweenSequence& TweenSequence::Append(Tween tween) {
    return Insert(Duration(), tween);
}

// Only moves the cursor: the gap shows as a longer delay on the next appended step.
TweenSequence& TweenSequence::AppendDelay(float seconds) {
    auto& engine = State();
    const auto record = engine.sequences.find(_id);
    if (record != engine.sequences.end()) {
        record->second.cursor += std::max(seconds, 0.0f);
    }
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    auto& engine = State();
    const auto record = engine.sequences.find(_id);
    if (record == engine.sequences.end()) {
        return *this;
    }
    // The call is a tween with no duration, so it takes a place in the sequence without moving the
    // cursor.
    return Append(Tweens::DelayedCall(record->second.host, 0.0f, std::move(callback)));
}

float TweenSequence::Duration() const {
    auto& engine = State();
    const auto record = engine.sequences.find(_id);
    return record == engine.sequences.end() ? 0.0f : record->second.cursor;
}

Tween Tweens::Value(const Host& host, float from, float to, float seconds, std::function<void(float)> set) {
    return ValueTween<float>(host, from, to, seconds, std::move(set));
}
Tween Tweens::Value(const Host& host, vec2 from, vec2 to, float seconds, std::function<void(vec2)> set) {
    return ValueTween<vec2>(host, from, to, seconds, std::move(set));
}
Tween Tweens::Value(const Host& host, vec3 from, vec3 to, float seconds, std::function<void(vec3)> set) {
    return ValueTween<vec3>(host, from, to, seconds, std::move(set));
}
Tween Tweens::Value(const Host& host, vec4 from, vec4 to, float seconds, std::function<void(vec4)> set) {
    return ValueTween<vec4>(host, from, to, seconds, std::move(set));
}
Tween Tweens::Value(const Host& host, std::function<float()> get, float to, float seconds,
                    std::function<void(float)> set) {
    return ReadTween<float>(host, std::move(get), to, seconds, std::move(set));
}
Tween Tweens::Value(const Host& host, std::function<vec3()> get, vec3 to, float seconds,
                    std::function<void(vec3)> set) {
    return ReadTween<vec3>(host, std::move(get), to, seconds, std::move(set));
}
Tween Tweens::Colour(const Host& host, std::function<vec4()> get, vec4 to, float seconds,
                     std::function<void(vec4)> set) {
    return ReadTween<vec4>(host, std::move(get), to, seconds, std::move(set));
}

Tween Tweens::Move(Object& object, vec3 to, float seconds) {
    return ObjectTween(object, to, seconds, &Object::Position, &Object::SetPosition);
}
Tween Tweens::MoveLocal(Object& object, vec3 to, float seconds) {
    return ObjectTween(object, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}
Tween Tweens::MoveAxis(Object& object, Axis axis, float to, float seconds) {
    return AxisTween(object, axis, to, seconds, &Object::Position, &Object::SetPosition);
}
Tween Tweens::MoveLocalAxis(Object& object, Axis axis, float to, float seconds) {
    return AxisTween(object, axis, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}
Tween Tweens::Scale(Object& object, vec3 to, float seconds) {
    return ObjectTween(object, to, seconds, &Object::LocalScale, &Object::SetLocalScale);
}
Tween Tweens::ScaleAxis(Object& object, Axis axis, float to, float seconds) {
    return AxisTween(object, axis, to, seconds, &Object::LocalScale, &Object::SetLocalScale);
}
// Angles are blended component by component, so 350 to 10 goes back through 180 instead of across
// 360.
Tween Tweens::Rotate(Object& object, vec3 eulerTo, float seconds) {
    return ObjectTween(object, eulerTo, seconds, &Object::Euler, &Object::SetEuler);
}
Tween Tweens::RotateLocal(Object& object, vec3 eulerTo, float seconds) {
    return ObjectTween(object, eulerTo, seconds, &Object::LocalEuler, &Object::SetLocalEuler);
}

// Tweens an angle from 0 rather than the rotation itself. The getter runs at the first update,
// stores the rotation it finds in `start` and reports 0; the setter turns from that stored
// rotation each time, so errors do not add up and turns beyond 360 degrees work.
Tween Tweens::RotateAround(Object& object, vec3 axis, float degrees, float seconds) {
    Object* target = &object;
    auto start = std::make_shared<quat>(1.0f, 0.0f, 0.0f, 0.0f);
    const vec3 unitAxis = SafeNormalize(axis, kUp);
    return ReadTween<float>(
        object,
        [target, start] {
            *start = target->LocalRotation();
            return 0.0f;
        },
        degrees, seconds,
        [target, start, unitAxis](float angle) {
            // Multiplying on the right turns about the axis in the object's own space.
            target->SetLocalRotation(*start * glm::angleAxis(glm::radians(angle), unitAxis));
        });
}

Tween Tweens::PunchPosition(Object& object, vec3 amount, float seconds) {
    return SwingTween(object, amount, seconds, Ease::Punch, &Object::LocalPosition, &Object::SetLocalPosition);
}
Tween Tweens::PunchScale(Object& object, vec3 amount, float seconds) {
    return SwingTween(object, amount, seconds, Ease::Punch, &Object::LocalScale, &Object::SetLocalScale);
}
Tween Tweens::PunchRotation(Object& object, vec3 degrees, float seconds) {
    return SwingTween(object, degrees, seconds, Ease::Punch, &Object::LocalEuler, &Object::SetLocalEuler);
}
Tween Tweens::ShakePosition(Object& object, vec3 strength, float seconds) {
    return SwingTween(object, strength, seconds, Ease::Shake, &Object::LocalPosition, &Object::SetLocalPosition);
}
Tween Tweens::ShakeRotation(Object& object, vec3 degrees, float seconds) {
    return SwingTween(object, degrees, seconds, Ease::Shake, &Object::LocalEuler, &Object::SetLocalEuler);
}
Tween Tweens::ShakeScale(Object& object, vec3 strength, float seconds) {
    return SwingTween(object, strength, seconds, Ease::Shake, &Object::LocalScale, &Object::SetLocalScale);
}

Tween Tweens::DelayedCall(const Host& host, float seconds, std::function<void()> call) {
    // Zero duration and no setter: the update that ends the delay also completes the entry. Even
    // with 0 seconds the call waits for an Update and does not run in here.
    Entry& entry = Make(host, 0.0f);
    entry.delay = std::max(seconds, 0.0f);
    entry.onComplete = std::move(call);
    return Tween(entry.id);
}

TweenSequence Tweens::Sequence(const Host& host) {
    auto& engine = State();
    // Taken from the tweens' counter, so an id names a tween or a sequence but not both, which
    // ForId relies on.
    const TweenId id = ++engine.nextId;
    engine.sequences.emplace(id, SequenceRecord{.host = host});
    return TweenSequence(id);
}

// With `callOnComplete` only the completion runs; the end value is not written.
void Tweens::Cancel(TweenId id, bool callOnComplete) {
    ForId(id, [&](Entry& entry) { CancelEntry(entry, callOnComplete); });
    State().sequences.erase(id);
    Compact();
}

// A paused entry also holds its delay, so the steps of a paused sequence keep their spacing.
void Tweens::Pause(TweenId id) {
    ForId(id, [](Entry& entry) { entry.paused = true; });
}

void Tweens::Resume(TweenId id) {
    ForId(id, [](Entry& entry) { entry.paused = false; });
}

bool Tweens::IsPaused(TweenId id) {
    const Entry* entry = Find(id);
    return entry && entry->paused;
}

// Moves within the current leg; the delay and the count of finished legs stay as they are, and the
// value is not written until an update steps the tween.
void Tweens::SetTime(TweenId id, float seconds) {
    ForId(id, [&](Entry& entry) { entry.elapsed = std::clamp(seconds, 0.0f, entry.duration); });
}

void Tweens::SetProgress(TweenId id, float progress) {
    ForId(id, [&](Entry& entry) { entry.elapsed = std::clamp(progress, 0.0f, 1.0f) * entry.duration; });
}

// Elapsed seconds are kept, not progress: 0.5 s into a 1 s leg becomes a quarter of a 2 s leg.
void Tweens::SetDuration(TweenId id, float seconds) {
    ForId(id, [&](Entry& entry) { entry.duration = std::max(seconds, 0.0f); });
}

void Tweens::SetFromTo(TweenId id, vec4 from, vec4 to) {
    ForId(id, [&](Entry& entry) {
        entry.from = from;
        entry.to = to;
        // Keeps Begin from reading over the new start value when the tween has not started yet.
        entry.fromGiven = true;
        entry.relative = false;
    });
}

// Given an object, this also reaches tweens hosted by its components.
void Tweens::CancelAll(const Owner& hostOrObject, bool callOnComplete) {
    const LifeId life = hostOrObject.Life();
    CancelWhere([life](const Entry& entry) { return entry.host.BelongsTo(life); }, callOnComplete);
}

// The host is asked for its scope now, so an object whose scope has changed is matched by the
// present one. Completions do not run.
void Tweens::CancelInScope(ScopeId scope) {
    CancelWhere([scope](const Entry& entry) { return entry.host.Scope() == scope; }, false);
}

void Tweens::CancelAll() {
    CancelWhere([](const Entry&) { return true; }, false);
    State().sequences.clear();
}

bool Tweens::IsTweening(const Object& object) {
    const auto& entries = State().entries;
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
        // The tween of an ended owner stays listed until a step notices, hence the test on the
        // host.
        return !entry->ended && entry->host.Alive() && entry->host.IsOn(object);
    });
}

bool Tweens::IsTweening(TweenId id) {
    const Entry* entry = Find(id);
    return entry && entry->host.Alive();
}

std::size_t Tweens::Count() {
    const auto& entries = State().entries;
    return static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [](const auto& entry) { return !entry->ended && entry->host.Alive(); }));
}

void Tweens::Reserve(std::size_t tweens) {
    State().entries.reserve(tweens);
    State().byId.reserve(tweens);
}

void Tweens::Update() {
    auto& engine = State();
    ++engine.depth;
    // Tweens started by callbacks in this pass lie beyond `count` and take their first step in a
    // later one.
    const std::size_t count = engine.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Step(*engine.entries[i]);
    }
    --engine.depth;
    Compact();
}

// No callbacks run. The id counter keeps counting, so ids from before the reset do not name later
// tweens.
void Tweens::Reset() {
    auto& engine = State();
    for (auto& entry : engine.entries) {
        Forget(*entry);
    }
    engine.sequences.clear();
    Compact();
}

}  // namespace jv

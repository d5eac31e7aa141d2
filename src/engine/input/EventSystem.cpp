/*
 * Queues raw pointer input and turns it into handler calls once per Update. Apply feeds the queue
 * through a small state machine per pointer: Press fixes the handlers of the gesture, DeliverMove
 * runs hover and drag, and Release ends the gesture and decides on the click. All three look up
 * what lies under the pointer through FindTarget, which also updates enter and exit. Handlers run
 * in the middle of these steps and may destroy objects, so a pointer keeps weak references between
 * calls. The touch list is kept alongside, from the same input.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/scene/Object.h"

namespace jv {
namespace {

// A component hears pointers once it has started: one enabled during a freeze, or late in the last frame,
// has not set itself up yet.
bool Listening(const Component& component) {
    return component.IsActiveAndEnabled() && component.Started();
}

template <class Handler>
bool HandlesOn(const Object& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        // The handler interfaces are separate from Component, so a cast across to the interface
        // tells whether a component takes part.
        if (Listening(component) && dynamic_cast<Handler*>(&component)) {
            return true;
        }
    }
    return false;
}

// The nearest object, from `start` up its ancestors, with an active handler of this kind.
template <class Handler>
Object* FindHandler(Object* start) {
    for (Object* object = start; object; object = object->Parent()) {
        if (HandlesOn<Handler>(*object)) {
            return object;
        }
    }
    return nullptr;
}

// Calls every active handler of this kind on `object`, in component order.
template <class Handler, class Call>
void Send(Object* object, PointerEvent& event, Call call) {
    if (!object) {
        return;
    }
    // Handlers may add or remove components: collect first, and skip any that ended meanwhile.
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        // Listening is left until just before the call, since an earlier handler in the list may
        // disable a later one.
        if (dynamic_cast<Handler*>(&component)) {
            handlers.emplace_back(&component);
        }
    }
    for (auto& ref : handlers) {
        Component* component = ref.Get();
        if (component && Listening(*component)) {
            call(*dynamic_cast<Handler*>(component), event);
        }
    }
}

// Sort order outweighs distance: order 5 at distance 40 beats order 0 at distance 1. Distance
// decides only between equal orders, and a full tie is in front neither way.
bool InFront(const PointerHit& a, const PointerHit& b) {
    if (a.sortOrder != b.sortOrder) {
        return a.sortOrder > b.sortOrder;
    }
    return a.distance < b.distance;
}

}  // namespace

EventSystem& EventSystem::Instance() {
    static EventSystem system;
    return system;
}

void EventSystem::AddRaycaster(IPointerRaycaster& raycaster) {
    _raycasters.push_back(&raycaster);
}

void EventSystem::RemoveRaycaster(IPointerRaycaster& raycaster) {
    std::erase(_raycasters, &raycaster);
}

void EventSystem::AddOverlay(IPointerOverlay& overlay) {
    _overlays.push_back(&overlay);
}

void EventSystem::RemoveOverlay(IPointerOverlay& overlay) {
    std::erase(_overlays, &overlay);
}

void EventSystem::PointerDown(int pointerId, vec2 position) {
    _queue.push_back({Action::Down, pointerId, position});
}
void EventSystem::PointerMove(int pointerId, vec2 position) {
    _queue.push_back({Action::Move, pointerId, position});
}
void EventSystem::PointerUp(int pointerId, vec2 position) {
    _queue.push_back({Action::Up, pointerId, position});
}
void EventSystem::PointerCancel(int pointerId) {
    // The position is a filler: Apply ignores it for a pointer it knows, so the cancelled events
    // carry the last real position.
    _queue.push_back({Action::Cancel, pointerId, vec2(0.0f)});
}

// The cancels go behind whatever is queued already. A down that arrived earlier in the frame is
// thus pressed and then cancelled in the same Update, rather than being left held.
void EventSystem::ReleaseAll() {
    std::vector<int> ids;
    for (const auto& [id, pointer] : _pointers) {
        ids.push_back(id);
    }
    // A pointer whose first input is still queued is not in _pointers yet, so its id has to come
    // from here.
    for (const Input& input : _queue) {
        ids.push_back(input.pointerId);
    }
    // Sorting puts equal ids side by side for unique: 0, 1, 0 becomes 0, 1, and pointer 0 gets one
    // cancel.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (int id : ids) {
        _queue.push_back({Action::Cancel, id, vec2(0.0f)});
    }
}

void EventSystem::Update(float unscaledSeconds) {
    // This comes before the input, so that a press in the first frozen Update already counts as
    // within the grace time.
    NoteFreeze(unscaledSeconds);
    AgeTouches();
    std::vector<Input> queue;
    // Taking the queue away first means that input queued by a handler waits for the next Update
    // and cannot disturb the loop below.
    queue.swap(_queue);
    for (const Input& input : queue) {
        Apply(input, unscaledSeconds);
    }
    // Moves still waiting are delivered after the whole queue, which is what joins several moves
    // into one event.
    for (auto& [id, pointer] : _pointers) {
        if (pointer.moved) {
            DeliverMove(pointer);
        }
    }
    // A lifted finger is forgotten here. A hovering mouse stays, with its list of entered objects,
    // so that later exits can still be sent.
    std::erase_if(_pointers, [](const auto& each) { return !each.second.down && !each.second.hovering; });
}

void EventSystem::Apply(const Input& input, float now) {
    auto [it, added] = _pointers.try_emplace(input.pointerId);
    Pointer& pointer = it->second;
    // A new pointer starts with delivered equal to its position, so its first event has no delta.
    if (added) {
        pointer.id = input.pointerId;
        pointer.position = pointer.delivered = input.position;
    }
    switch (input.action) {
        case Action::Down:
            if (pointer.down) {
                pointer.position = input.position;
                pointer.moved = true;
                SetTouch(pointer, TouchPhase::Moved);
                return;
            }
            // The hover catches up with the last move before the press overwrites the position.
            if (pointer.moved) {
                DeliverMove(pointer);
            }
            pointer.position = input.position;
            Press(pointer, now);
            return;
        case Action::Move:
            // Only the newest position is kept. Moves to x = 104 and then 120 after a delivery at
            // 100 become one event with a delta of 20.
            pointer.position = input.position;
            pointer.moved = true;
            if (pointer.down) {
                SetTouch(pointer, TouchPhase::Moved);
            } else {
                pointer.hovering = true;
            }
            return;
        case Action::Up:
            pointer.position = input.position;
            // The rest of the path is delivered before the release. A swipe that goes down at x =
            // 100 and up at 130 within one frame still passes the default threshold of 10, so it
            // gets begin drag, drag and end drag.
            if (pointer.moved || pointer.position != pointer.delivered) {
                DeliverMove(pointer);
            }
            if (pointer.down) {
                Release(pointer, false);
            }
            return;
        case Action::Cancel:
            if (pointer.down) {
                Release(pointer, true);
            }
            // Hover ends even for a pointer that was not down. Clearing hovering then lets Update
            // forget it, and clearing moved keeps an older move from being delivered after the
            // cancel.
            UpdateHover(pointer, false);
            pointer.hovering = false;
            pointer.moved = false;
            return;
    }
}

void EventSystem::Press(Pointer& pointer, float now) {
    pointer.down = true;
    pointer.dragging = false;
    pointer.pressPosition = pointer.delivered = pointer.position;
    pointer.pressTime = now;
    // Set before FindTarget, which reads it, and kept until Release, so that the whole gesture
    // misses.
    pointer.unaimed = Covered(pointer.position) || FreezeJustBegan(now);
    FindTarget(pointer);
    Object* target = pointer.target.Get();
    Object* downHandler = FindHandler<IPointerDownHandler>(target);
    pointer.clickHandler = FindHandler<IPointerClickHandler>(target);
    // Without a down handler the click handler's object counts as pressed, so it still hears the
    // up. The two may differ: a child can take the down while its parent takes the click.
    pointer.pressed = downHandler ? downHandler : pointer.clickHandler.Get();
    pointer.dragHandler = FindHandler<IDragHandler>(target);
    pointer.eligibleForClick = true;
    SetTouch(pointer, TouchPhase::Began);
    PointerEvent event = MakeEvent(pointer);
    Send<IPotentialDragHandler>(pointer.dragHandler.Get(), event, [](auto& h, auto& e) { h.OnPotentialDrag(e); });
    Send<IPointerDownHandler>(downHandler, event, [](auto& h, auto& e) { h.OnPointerDown(e); });
}

void EventSystem::DeliverMove(Pointer& pointer) {
    pointer.moved = false;
    FindTarget(pointer);
    // A pointer that is up only needs its hover refreshed, which FindTarget has done; no drag can
    // follow.
    if (!pointer.down) {
        pointer.delivered = pointer.position;
        return;
    }
    PointerEvent event = MakeEvent(pointer);
    // Measured from the press, not from the last delivery, so slow drags count too: at 4 pixels a
    // frame the distances are 4, 8 and 12, and the drag begins on the third frame with a threshold
    // of 10.
    const bool farEnough = glm::distance(pointer.position, pointer.pressPosition) >= settings.dragThreshold;
    if (!pointer.dragging && pointer.dragHandler && farEnough) {
        // The event was made before the drag began, so its own copy of the flag must be set as
        // well.
        pointer.dragging = event.dragging = true;
        Send<IBeginDragHandler>(pointer.dragHandler.Get(), event, [](auto& h, auto& e) { h.OnBeginDrag(e); });
        // A press taken by another object (a button in a scroll view) ends when the drag takes over.
        if (pointer.pressed && pointer.pressed.Get() != pointer.dragHandler.Get()) {
            Send<IPointerUpHandler>(pointer.pressed.Get(), event, [](auto& h, auto& e) { h.OnPointerUp(e); });
            pointer.eligibleForClick = false;
            // With pressed cleared, Release finds nobody to send a second up to.
            pointer.pressed.Reset();
        }
    }
    // The drag's first frame lands here too. Its delta covers only the movement since the last
    // delivery; the distance covered before that shows in position minus pressPosition.
    if (pointer.dragging) {
        Send<IDragHandler>(pointer.dragHandler.Get(), event, [](auto& h, auto& e) { h.OnDrag(e); });
    }
    pointer.delivered = pointer.position;
}

// Sends end drag, then up, then perhaps click, and clears the gesture afterwards, because the
// event and the sends read the state being cleared.
void EventSystem::Release(Pointer& pointer, bool cancelled) {
    if (!cancelled) {
        // What is under a still finger may have changed since it was last looked at: something can come up
        // over the pressed button while it is held. The click goes to what is under the pointer now.
        FindTarget(pointer);
    }
    PointerEvent event = MakeEvent(pointer);
    event.cancelled = cancelled;
    if (pointer.dragging) {
        Send<IEndDragHandler>(pointer.dragHandler.Get(), event, [](auto& h, auto& e) { h.OnEndDrag(e); });
    }
    Send<IPointerUpHandler>(pointer.pressed.Get(), event, [](auto& h, auto& e) { h.OnPointerUp(e); });
    Object* clickHandler = pointer.clickHandler.Get();
    // The handlers found are compared, not the objects hit: a press on a button's label released
    // over its icon still clicks, as both lead up to the button.
    const bool overClickHandler =
        clickHandler && FindHandler<IPointerClickHandler>(pointer.target.Get()) == clickHandler;
    if (!cancelled && pointer.eligibleForClick && overClickHandler) {
        Send<IPointerClickHandler>(clickHandler, event, [](auto& h, auto& e) { h.OnPointerClick(e); });
    }
    pointer.down = pointer.dragging = pointer.unaimed = false;
    pointer.pressed.Reset();
    pointer.clickHandler.Reset();
    pointer.dragHandler.Reset();
    SetTouch(pointer, cancelled ? TouchPhase::Cancelled : TouchPhase::Ended);
    // A touch that never hovered leaves what it was over. A hovering pointer keeps its entered
    // list until a later look finds something else.
    if (cancelled || !pointer.hovering) {
        UpdateHover(pointer, false);
    }
}

void EventSystem::FindTarget(Pointer& pointer) {
    PointerHit hit;
    // A frozen or held game stands still behind whatever answers the player meanwhile: nothing else is hit.
    const bool over =
        !pointer.unaimed && Raycast(pointer.position, hit) && (!Engine::GameStandsStill() || hit.takesInputWhileFrozen);
    // A miss stores an empty hit, which clears the target and, through UpdateHover, exits whatever
    // was entered.
    pointer.hit = over ? hit : PointerHit{};
    pointer.target = pointer.hit.object;
    UpdateHover(pointer, over);
}

// Compares the chain of hover handlers now under the pointer with the last one and tells only the
// difference. Going from child A to its sibling B, both under P, exits A and enters B, while P
// hears nothing because it is in both lists. Exits are sent before enters.
void EventSystem::UpdateHover(Pointer& pointer, bool over) {
    std::vector<Ref<Object>> now;
    for (Object* object = over ? pointer.target.Get() : nullptr; object; object = object->Parent()) {
        // An object whose handler starts while the pointer is over it is entered at the next delivery.
        if (HandlesOn<IPointerEnterHandler>(*object) || HandlesOn<IPointerExitHandler>(*object)) {
            now.emplace_back(object);
        }
    }
    const auto contains = [](const std::vector<Ref<Object>>& list, const Ref<Object>& each) {
        return std::find(list.begin(), list.end(), each) != list.end();
    };
    std::vector<Ref<Object>> before;
    before.swap(pointer.entered);
    pointer.entered = now;
    PointerEvent event = MakeEvent(pointer);
    for (auto& object : before) {
        // An object destroyed since it was entered, perhaps by a handler in this very loop, tests
        // false here and is skipped.
        if (object && !contains(now, object)) {
            Send<IPointerExitHandler>(object.Get(), event, [](auto& h, auto& e) { h.OnPointerExit(e); });
        }
    }
    for (auto& object : now) {
        if (object && !contains(before, object)) {
            Send<IPointerEnterHandler>(object.Get(), event, [](auto& h, auto& e) { h.OnPointerEnter(e); });
        }
    }
}

PointerEvent EventSystem::MakeEvent(const Pointer& pointer) const {
    PointerEvent event;
    event.pointerId = pointer.id;
    event.position = pointer.position;
    // Counts from the last delivery, so it must be read before the caller moves delivered up to
    // position.
    event.delta = pointer.position - pointer.delivered;
    event.pressPosition = pointer.pressPosition;
    event.pressTime = pointer.pressTime;
    event.dragging = pointer.dragging;
    event.pressedObject = pointer.pressed.Get();
    event.target = pointer.target.Get();
    // The target is a weak reference; once its object is gone, the camera is withheld as well.
    event.camera = pointer.target ? pointer.hit.camera : nullptr;
    event.worldPosition = pointer.hit.worldPosition;
    event.worldNormal = pointer.hit.worldNormal;
    return event;
}

void EventSystem::SetTouch(const Pointer& pointer, TouchPhase phase) {
    // An id lifted and pressed again within one frame keeps its single entry: the phase returns to
    // Began and the delta runs on.
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == pointer.id; });
    if (it == _touches.end()) {
        _touches.push_back({.id = pointer.id, .position = pointer.position, .phase = phase});
        return;
    }
    // Steps within a frame add up, 5 and then 7 giving 12. The old position is needed for this, so
    // it is replaced afterwards.
    it->delta += pointer.position - it->position;
    it->position = pointer.position;
    // Within one frame, an end outranks a move, and a move keeps a touch that only just began as begun.
    if (phase != TouchPhase::Moved || it->phase != TouchPhase::Began) {
        it->phase = phase;
    }
}

// Runs before new input is applied, so an ended touch stays readable from the Update that ended it
// until the next one.
void EventSystem::AgeTouches() {
    std::erase_if(_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
    for (Touch& touch : _touches) {
        // A finger that sends nothing this frame keeps this phase; SetTouch overwrites it for the
        // others.
        touch.phase = TouchPhase::Stationary;
        touch.delta = vec2(0.0f);
    }
}

// Reflects input already applied: a queued down does not count yet, and a queued up still leaves
// the pointer down.
bool EventSystem::IsPointerDown(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.down;
}

bool EventSystem::AnyPointerDown() const {
    return std::any_of(_pointers.begin(), _pointers.end(), [](const auto& each) { return each.second.down; });
}

Object* EventSystem::PointerTarget(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.target.Get();
}

bool EventSystem::Covered(vec2 screenPoint) const {
    return std::any_of(_overlays.begin(), _overlays.end(),
                       [screenPoint](IPointerOverlay* overlay) { return overlay->Covers(screenPoint); });
}

void EventSystem::NoteFreeze(float now) {
    const bool frozen = Engine::Frozen();
    // The time is noted only on the change to frozen; doing it on every frozen frame would keep
    // the grace time from running out.
    if (frozen && !_sawFrozen) {
        _frozenSince = now;
    }
    _sawFrozen = frozen;
}

// With the default 0.25 and a freeze first seen at 12.0, a press at 12.2 hits nothing and one at
// 12.25 counts again.
bool EventSystem::FreezeJustBegan(float now) const {
    return _sawFrozen && now - _frozenSince < settings.freezeGraceSeconds;
}

bool EventSystem::Raycast(vec2 screenPoint, PointerHit& hit) const {
    if (Covered(screenPoint)) {
        return false;
    }
    bool found = false;
    for (IPointerRaycaster* raycaster : _raycasters) {
        // A fresh candidate for each raycaster keeps one's leftovers out of the next one's answer.
        // On equal hits the earlier registered raycaster wins, and hit is left untouched if
        // nothing is found.
        PointerHit candidate;
        if (raycaster->Raycast(screenPoint, candidate) && candidate.object && (!found || InFront(candidate, hit))) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

// The settings return to their defaults too, and raycasters and overlays have to be added again
// before anything can be hit or covered.
void EventSystem::Reset() {
    _raycasters.clear();
    _overlays.clear();
    _queue.clear();
    _pointers.clear();
    _touches.clear();
    _sawFrozen = false;
    _frozenSince = 0.0f;
    settings = {};
}

}  // namespace jv

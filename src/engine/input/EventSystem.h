#pragma once
// The pointer event system: turns raw pointer input into the PointerEvents.h sequence.
//
// Raw input arrives from the platform layer, the playtest tool or a test through PointerDown, PointerMove,
// PointerUp and PointerCancel (game pixels, any time during the frame). Update, called once a frame in the
// input phase, delivers what arrived since the last call:
// - A pointer that goes down asks every registered raycaster for its hit and takes the front-most one (the
//   highest sort order, then the nearest). The object that handles the down (else the nearest that handles
//   click) is the pressed object; the nearest that handles drag is the drag object. Both keep the pointer:
//   begin drag, drag, end drag, up and click go to them wherever the pointer is. The drag object hears
//   the press first (IPotentialDragHandler), so that a gliding list stops before the press is handled.
// - Moves are gathered: a pointer gets at most one drag event a frame, carrying the whole movement. A drag
//   begins once the pointer has moved `dragThreshold` from where it went down.
// - Up is followed by click when the pointer is released over the pressed object's click handler, as a
//   fresh hit test at the release finds it: a finger held still while something came up over the handler
//   clicks nothing.
// - A cancelled pointer (PointerCancel, ReleaseAll on focus loss or leaving the window) gets end drag and up
//   with `cancelled` set, and no click.
// - Enter and exit follow the objects under a pointer; a touch exits on release, a hovering mouse keeps them.
// - A point that a registered overlay covers (IPointerOverlay) hits nothing. A press there is the
//   overlay's: the whole gesture, its moves and release included, reaches no object, even where it
//   wanders off the overlay.
// - While the engine is frozen (Engine::SetFrozen), and in a frame of a hold (Engine::RunHeldFrame), a
//   pointer hits only what takes input while frozen (PointerHit::takesInputWhileFrozen: canvases so
//   marked); over anything else it hits nothing. A hold has no grace: what takes input stood there before.
// - A press that begins within `freezeGraceSeconds` of the freeze (as this system first saw it) was aimed
//   at the game, not at what came up over it: like a press on an overlay, the whole gesture reaches
//   nothing. A press held when the freeze comes is the freezer's to cancel (ReleaseAll).
// Events go to active, enabled components that have started (Component::OnStart has run) only: a
// component enabled while the engine was frozen, or after the last input phase, hears nothing before its
// first frame. Handlers may destroy or disable anything: targets are held as weak references.
//
// The raw touch list (Touches) holds every pointer that is down, or went up, this frame, with its phase.
//
// Main thread only.

#include <map>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/input/PointerEvents.h"

namespace jv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;
    vec2 position{0.0f};  // game pixels
    vec2 delta{0.0f};     // since the previous frame, game pixels
    TouchPhase phase = TouchPhase::Began;
};

struct EventSystemSettings {
    float dragThreshold = 10.0f;  // game pixels a pointer moves from its press before a drag begins
    // Unscaled seconds after a freeze begins during which a new press hits nothing: quicker than anyone
    // reacts to what popped up.
    float freezeGraceSeconds = 0.25f;
};

class EventSystem {
public:
    // The one event system of the game; pointers are a property of the device, not of a scene.
    static EventSystem& Instance();

    EventSystemSettings settings;

    // Raycasters stay registered until removed; remove one before it is destroyed.
    void AddRaycaster(IPointerRaycaster& raycaster);
    void RemoveRaycaster(IPointerRaycaster& raycaster);
    // Overlays likewise; each is asked before every hit test.
    void AddOverlay(IPointerOverlay& overlay);
    void RemoveOverlay(IPointerOverlay& overlay);

    // Raw input, in game pixels. A down for a pointer that is down already counts as a move.
    void PointerDown(int pointerId, vec2 position);
    void PointerMove(int pointerId, vec2 position);
    void PointerUp(int pointerId, vec2 position);
    void PointerCancel(int pointerId);
    // Cancels every pointer that is down and ends every hover: focus lost, or the pointer left the window.
    void ReleaseAll();

    // Delivers what arrived since the last call. `unscaledSeconds` stamps presses.
    void Update(float unscaledSeconds);

    const std::vector<Touch>& Touches() const { return _touches; }
    bool IsPointerDown(int pointerId) const;
    bool AnyPointerDown() const;
    // The object under the pointer when it was last delivered, or null.
    Object* PointerTarget(int pointerId) const;

    // The front-most hit of all raycasters at a point, without delivering anything; none where an overlay
    // covers the point.
    bool Raycast(vec2 screenPoint, PointerHit& hit) const;

    // Forgets every pointer, queued input, raycaster and overlay, delivering nothing; for tests.
    void Reset();

private:
    enum class Action { Down, Move, Up, Cancel };
    struct Input {
        Action action;
        int pointerId;
        vec2 position;
    };
    struct Pointer {
        int id = 0;
        bool down = false;
        bool hovering = false;  // moved while up: a mouse, which keeps its hover after release
        bool moved = false;     // a move waits to be delivered
        bool dragging = false;
        bool eligibleForClick = false;
        bool unaimed = false;  // pressed on an overlay or just after a freeze: until released, it hits nothing
        vec2 position{0.0f};
        vec2 delivered{0.0f};  // position of the last event sent
        vec2 pressPosition{0.0f};
        float pressTime = 0.0f;
        PointerHit hit;
        Ref<Object> target;
        Ref<Object> pressed;
        Ref<Object> clickHandler;
        Ref<Object> dragHandler;
        std::vector<Ref<Object>> entered;  // the objects the pointer is over that handle enter, nearest first
    };

    void Apply(const Input& input, float now);
    void Press(Pointer& pointer, float now);
    void DeliverMove(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);
    void FindTarget(Pointer& pointer);
    void UpdateHover(Pointer& pointer, bool over);
    PointerEvent MakeEvent(const Pointer& pointer) const;
    void SetTouch(const Pointer& pointer, TouchPhase phase);
    void AgeTouches();

    bool Covered(vec2 screenPoint) const;
    void NoteFreeze(float now);
    bool FreezeJustBegan(float now) const;

    std::vector<IPointerRaycaster*> _raycasters;
    std::vector<IPointerOverlay*> _overlays;
    std::vector<Input> _queue;
    std::map<int, Pointer> _pointers;
    std::vector<Touch> _touches;
    bool _sawFrozen = false;
    float _frozenSince = 0.0f;  // unscaled seconds
};

}  // namespace jv

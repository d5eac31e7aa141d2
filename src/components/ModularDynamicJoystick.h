#pragma once
// An on-screen joystick that appears where the finger goes down, follows the finger when dragged beyond
// its reach, and gives horizontal and vertical values in -1..1.
//
// Press: the base ring is placed under the finger (the screen maps proportionally into the joystick's own
// rectangle, so anchor the base at the rectangle's bottom left), shown when `visibleOnTouch`, and the press
// counts as a drag. Drag: the input is the finger's offset from the base's centre in base radii; beyond
// `moveThreshold` radii the base follows so that the finger stays at that distance; at or below `deadZone`
// the input is zero, beyond 1 it is the direction. The knob sits at input x radius x `handleRange`.
//
// The action ring splits the drag into two layers: each drag raises OnFirstLayer (knob inside the ring),
// OnSecondLayer (outside) or OnStartLayer (on it); the release raises the layer's special move and then
// OnStartLayer. Snapping turns each axis into -1, 0 or 1 by 45-degree sectors, eight directions with both.

#include "core/PlayerInputBase.h"
#include "engine/base/Event.h"
#include "engine/math/Space.h"

namespace jv {
class Camera;
class Canvas;
class RectTransform;
}  // namespace jv

namespace ModularJoystick::Scripts {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

struct JoystickSettings {
    jv::RectTransform* background = nullptr;    // the base ring, placed under the finger
    jv::RectTransform* actionBorder = nullptr;  // the ring between the two action layers
    jv::RectTransform* handle = nullptr;        // the knob, a child of the background
    bool multiTouchSupport = false;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    float handleRange = 1.0f;    // knob travel, in background radii
    float deadZone = 0.0f;       // input magnitude at or below which the input is zero
    float moveThreshold = 1.0f;  // input magnitude beyond which the background follows the finger
    bool visibleOnTouch = true;
    float backgroundRadius = 120.0f;  // canvas units
    float actionBorderRadius = 80.0f;
    float handleRadius = 50.0f;
};

class ModularDynamicJoystick : public MiniGameSystem::PlayerInputBase {
public:
    explicit ModularDynamicJoystick(JoystickSettings settings) : _settings(settings) {}

    jv::Event<> TouchStarted;
    jv::Event<> TouchEnded;
    jv::Event<> OnFirstLayer;
    jv::Event<> OnSecondLayer;
    jv::Event<> OnStartLayer;
    jv::Event<> FirstSpecialMove;
    jv::Event<> SecondSpecialMove;
    jv::Event<> OnFirstTouch;

    float Horizontal() const;
    float Vertical() const;
    jv::vec2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsTouching() const { return _isTouching; }
    jv::vec2 RawInput() const { return _input; }

    float HandleRange() const { return _settings.handleRange; }
    void SetHandleRange(float value);
    float DeadZone() const { return _settings.deadZone; }
    void SetDeadZone(float value);
    float MoveThreshold() const { return _settings.moveThreshold; }
    void SetMoveThreshold(float value);

    // Runs the start-up set-up again.
    void Refresh() { InitOnActivate(); }

    // The screen point mapped proportionally into the rectangle's size.
    static jv::vec2 ScreenPointToAnchoredPosition(jv::vec2 screenPosition, const jv::RectTransform& parentTransform);

protected:
    void OnMultitouchOtherFingersDragged(const jv::PointerEvent&) override {}
    void OnObjectDragged(const jv::PointerEvent& data) override;
    void OnObjectSelected(const jv::PointerEvent& data) override;
    void OnObjectReleased(const jv::PointerEvent& data) override;
    void OnFingerChanged(const jv::PointerEvent&, int) override {}
    void InitOnActivate() override;
    virtual void HandleInput(float magnitude, jv::vec2 normalised, jv::vec2 radius, jv::Camera* cam);

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;
    void FormatInput();
    void SetSizes();
    void ActionLayerUpdate_Drag();
    void ActionLayerUpdate_Release();
    float HandleDistance() const;
    void FirstTouch();

    JoystickSettings _settings;
    jv::Canvas* _canvas = nullptr;
    jv::vec2 _input{0.0f};
    bool _isTouching = false;
};

}  // namespace ModularJoystick::Scripts

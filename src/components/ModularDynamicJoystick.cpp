/*
 * Turns pointer events into a stick value held in `_input`, moving the ring and knob as it goes.
 * InitOnActivate must run first, because it fixes the pivots and anchors that later measurements
 * rely on. A press places the ring and then runs the drag code, which measures, limits and shows
 * the input. The release reports the layer from the knob's last position before clearing the
 * input. Horizontal and Vertical only read the value, snapped if so set.
 */
#include "components/ModularDynamicJoystick.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ModularJoystick::Scripts {
namespace {

constexpr float kMinMagnitude = 0.00001f;
constexpr float kAxisSectorDegrees = 22.5f;  // half of one of the eight direction sectors
constexpr float kStraightDegrees = 180.0f;
constexpr float kSideDegrees = 90.0f;
const jv::vec2 kCentre{0.5f, 0.5f};

// Zero counts as negative here, so SnapFloat deals with it beforehand.
float Sign(float value) {
    return value > 0.0f ? 1.0f : -1.0f;
}

// The angle between a direction and straight up, 0..180 degrees; 0 for a zero direction.
float AngleFromUp(jv::vec2 direction) {
    const float length = glm::length(direction);
    if (length < kMinMagnitude) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
    return glm::degrees(std::acos(std::clamp(direction.y / length, -1.0f, 1.0f)));
}

}  // namespace

void ModularDynamicJoystick::InitOnActivate() {
    MultiTouchSupport = _settings.multiTouchSupport;
    SetSizes();
    SetHandleRange(_settings.handleRange);
    SetDeadZone(_settings.deadZone);
    SetMoveThreshold(_settings.moveThreshold);
    _canvas = GetObject().GetInParent<jv::Canvas>(true);
    if (!_canvas) {
        jv::Log::Error("The Joystick is not placed inside a canvas");
    }
    if (_settings.background) {
        // With the pivot in the middle, the ring's local origin is its centre, from which
        // OnObjectDragged measures.
        _settings.background->pivot = kCentre;
        _settings.background->GetObject().SetActive(false);
    }
    if (_settings.handle) {
        // Centred anchors make anchoredPosition the knob's offset from the ring's centre, so its
        // length can be compared with the action ring's radius.
        _settings.handle->anchorMin = _settings.handle->anchorMax = _settings.handle->pivot = kCentre;
        _settings.handle->anchoredPosition = jv::vec2(0.0f);
    }
    TouchStarted.Subscribe(this, &ModularDynamicJoystick::FirstTouch);
}

void ModularDynamicJoystick::FirstTouch() {
    // Unsubscribing makes later presses skip this until Refresh subscribes it again.
    TouchStarted.Unsubscribe(this, &ModularDynamicJoystick::FirstTouch);
    OnFirstTouch.Raise();
}

void ModularDynamicJoystick::SetSizes() {
    const auto square = [](jv::RectTransform* rect, float radius) {
        if (rect) {
            rect->sizeDelta = jv::vec2(2.0f * radius);
        }
    };
    square(_settings.background, _settings.backgroundRadius);
    square(_settings.actionBorder, _settings.actionBorderRadius);
    square(_settings.handle, _settings.handleRadius);
}

void ModularDynamicJoystick::SetHandleRange(float value) {
    _settings.handleRange = std::abs(value);
}

void ModularDynamicJoystick::SetDeadZone(float value) {
    _settings.deadZone = std::abs(value);
}

void ModularDynamicJoystick::SetMoveThreshold(float value) {
    _settings.moveThreshold = std::abs(value);
}

jv::vec2 ModularDynamicJoystick::ScreenPointToAnchoredPosition(jv::vec2 screenPosition,
                                                               const jv::RectTransform& parentTransform) {
    const jv::vec2 size = parentTransform.Size();
    // On a 1080 by 1920 screen, a touch at (270, 480) in a 540 by 960 rectangle gives (135, 240).
    return size * screenPosition / jv::Screen::Size();
}

void ModularDynamicJoystick::OnObjectSelected(const jv::PointerEvent& data) {
    if (auto* self = GetObject().Get<jv::RectTransform>(); self && _settings.background) {
        _settings.background->anchoredPosition = ScreenPointToAnchoredPosition(data.position, *self);
    }
    if (_settings.visibleOnTouch && _settings.background) {
        _settings.background->GetObject().SetActive(true);
    }
    _isTouching = true;
    // Listeners already see IsTouching as true, but RawInput is not updated until the drag call
    // below.
    TouchStarted.Raise();
    OnObjectDragged(data);
}

void ModularDynamicJoystick::OnObjectDragged(const jv::PointerEvent& data) {
    if (!_settings.background) {
        return;
    }
    jv::Camera* camera = nullptr;
    if (_canvas && _canvas->settings.renderMode == jv::CanvasRenderMode::CameraSpace) {
        camera = _canvas->camera.Get();
    }
    const float scale = _canvas ? _canvas->ScaleFactor() : 1.0f;
    const jv::vec2 centre = _settings.background->ToScreen().Apply(jv::vec2(0.0f));
    const jv::vec2 radius = _settings.background->Size() / 2.0f;
    // The radius is in canvas units and the pointer in pixels: at scale 2 and radius 120, a finger
    // 120 pixels to the right gives x = 0.5.
    _input = (data.position - centre) / (radius * scale);
    // Dropping the unused axis before the magnitude is taken keeps movement along it from counting
    // towards the thresholds.
    FormatInput();
    const float magnitude = glm::length(_input);
    const jv::vec2 normalised = magnitude > kMinMagnitude ? _input / magnitude : jv::vec2(0.0f);
    HandleInput(magnitude, normalised, radius, camera);
    if (_settings.handle) {
        _settings.handle->anchoredPosition = _input * radius * _settings.handleRange;
    }
    ActionLayerUpdate_Drag();
}

void ModularDynamicJoystick::HandleInput(float magnitude, jv::vec2 normalised, jv::vec2 radius, jv::Camera*) {
    // With threshold 1 and radius 120, a magnitude of 1.5 moves the ring 60 units towards the
    // finger. The caller has already made sure that the background exists.
    if (magnitude > _settings.moveThreshold) {
        const jv::vec2 difference = normalised * (magnitude - _settings.moveThreshold) * radius;
        _settings.background->anchoredPosition += difference;
    }
    if (magnitude <= _settings.deadZone) {
        _input = jv::vec2(0.0f);
    } else if (magnitude > 1.0f) {
        _input = normalised;
    }
}

void ModularDynamicJoystick::OnObjectReleased(const jv::PointerEvent&) {
    // Must come before the knob is centred, since the layer is worked out from the knob's
    // distance.
    ActionLayerUpdate_Release();
    if (_settings.background) {
        _settings.background->GetObject().SetActive(false);
    }
    _isTouching = false;
    // Raised before the input is cleared, so listeners can still read the last direction.
    TouchEnded.Raise();
    _input = jv::vec2(0.0f);
    if (_settings.handle) {
        _settings.handle->anchoredPosition = jv::vec2(0.0f);
    }
}

void ModularDynamicJoystick::FormatInput() {
    if (_settings.axisOptions == AxisOptions::Vertical) {
        _input.x = 0.0f;
    } else if (_settings.axisOptions == AxisOptions::Horizontal) {
        _input.y = 0.0f;
    }
}

float ModularDynamicJoystick::HandleDistance() const {
    return _settings.handle ? glm::length(_settings.handle->anchoredPosition) : 0.0f;
}

void ModularDynamicJoystick::ActionLayerUpdate_Drag() {
    // With ring radius 120, handle range 1 and border 80, an input of 0.5 puts the knob at 60, in
    // the first layer, and 0.75 puts it at 90, in the second.
    const float distance = HandleDistance();
    if (distance > _settings.actionBorderRadius) {
        OnSecondLayer.Raise();
    } else if (distance < _settings.actionBorderRadius) {
        OnFirstLayer.Raise();
    } else {
        OnStartLayer.Raise();
    }
}

void ModularDynamicJoystick::ActionLayerUpdate_Release() {
    const float distance = HandleDistance();
    if (distance > _settings.actionBorderRadius) {
        OnSecondLayer.Raise();
        SecondSpecialMove.Raise();
    } else if (distance < _settings.actionBorderRadius) {
        OnFirstLayer.Raise();
        FirstSpecialMove.Raise();
    }
    // A knob exactly on the border raises no special move, only this event.
    OnStartLayer.Raise();
}

float ModularDynamicJoystick::Horizontal() const {
    return _settings.snapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x;
}

float ModularDynamicJoystick::Vertical() const {
    return _settings.snapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y;
}

float ModularDynamicJoystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0.0f) {
        return 0.0f;
    }
    if (_settings.axisOptions != AxisOptions::Both) {
        return Sign(value);
    }
    // The angle is unsigned, so one test serves both sides and the sign comes from the value.
    // Input (0.3, 0.9) lies about 18 degrees from up, so x snaps to 0 and y to 1; (0.6, 0.6), at
    // 45 degrees, gives 1 for both.
    const float angle = AngleFromUp(_input);
    if (snapAxis == AxisOptions::Horizontal) {
        const bool nearVertical = angle < kAxisSectorDegrees || angle > kStraightDegrees - kAxisSectorDegrees;
        return nearVertical ? 0.0f : Sign(value);
    }
    const bool nearSideways = angle > kSideDegrees - kAxisSectorDegrees && angle < kSideDegrees + kAxisSectorDegrees;
    return nearSideways ? 0.0f : Sign(value);
}

}  // namespace ModularJoystick::Scripts

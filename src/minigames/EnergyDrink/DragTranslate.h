#pragma once
// Moves its object with the finger that presses it, while its drag is switched on. The component itself
// stays enabled, so that a finger which pressed while the drag was off is followed once it is on. The finger's point is
// taken on a plane through the object's position when the drag takes hold (normal `planeNormal`), and the object goes
// to that point, clamped to a box: it stands under the finger, so a finger that slides to a place brings the object
// there, wherever the finger began. Each frame the object moves at most `maxStep` metres towards where the finger
// wants it, so a quick flick sweeps through every place on the way instead of jumping: whatever tests the object's
// position each frame cannot be skipped over. A release leaves the object where it stands.

#include "engine/input/PointerEvents.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Camera;
}

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

struct DragTranslateSettings {
    const jv::Camera* camera = nullptr;      // the view the finger drags in
    jv::vec3 planeNormal{0.0f, 0.0f, 1.0f};  // world; the drag happens across it
    jv::vec3 boundsMin{-1e6f};               // world metres; equal bounds lock an axis
    jv::vec3 boundsMax{1e6f};
    float maxStep = 0.04f;  // world metres a frame
};

class DragTranslate : public jv::Component,
                      public jv::IBeginDragHandler,
                      public jv::IDragHandler,
                      public jv::IEndDragHandler {
public:
    explicit DragTranslate(DragTranslateSettings settings = {}) : _settings(settings) {}

    void OnBeginDrag(jv::PointerEvent& event) override;
    void OnDrag(jv::PointerEvent& event) override;
    void OnEndDrag(jv::PointerEvent& event) override;

    // Off: fingers move nothing and any drag under way stops where the object stands.
    void SetDragEnabled(bool enabled);
    bool DragEnabled() const { return _dragEnabled; }

    // Where the finger wants the object; its position while no drag is under way.
    jv::vec3 Goal() const { return _goal; }

protected:
    void OnFrame() override;

private:
    bool PlanePoint(jv::vec2 screen, jv::vec3& point) const;
    jv::vec3 Clamp(jv::vec3 point) const;

    DragTranslateSettings _settings;
    jv::vec3 _planeOrigin{0.0f};
    jv::vec3 _goal{0.0f};
    bool _tracking = false;
    bool _dragEnabled = false;
    bool _moving = false;  // the object has not yet caught up with the finger
};

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts

/*
 * Each late frame measures how far every live, active guest stands from the camera and sets its
 * rig's detail to match.
 */
#include "art/GuestDistance.h"

#include "art/GuestRig.h"
#include "engine/scene/Object.h"

namespace art {

GuestDistance::GuestDistance(GuestDistanceSettings settings) : _settings(std::move(settings)) {
    for (GuestRig* rig : _settings.guests) {
        _guests.push_back({.object = &rig->GetObject(), .rig = rig});
    }
}

void GuestDistance::OnLateFrame() {
    if (!_settings.camera) {
        return;
    }
    const glm::vec3 eye = _settings.camera->Position();
    for (const Guest& guest : _guests) {
        const jv::Object* object = guest.object.Get();
        if (object && object->ActiveInHierarchy()) {
            ChooseDetail(guest, glm::distance(eye, object->Position()));
        }
    }
}

void GuestDistance::ChooseDetail(const Guest& guest, float distance) const {
    // Between the two limits neither branch runs: at 12 m, with the defaults, a guest keeps its
    // current form. nearWithin must stay below farFrom for that gap to exist.
    if (distance > _settings.farFrom) {
        guest.rig->SetDetail(_settings.farDetail);
    } else if (distance < _settings.nearWithin) {
        guest.rig->SetDetail(_settings.nearDetail);
    }
}

}  // namespace art

/*
 * Turns each active guest towards the yaw its mood asks for, then shows or hides its face by the
 * angle to the camera. The turn comes first, so the face test uses the new yaw.
 */
#include "minigames/QueueCut/QueueLook.h"

#include <algorithm>
#include <cmath>

#include "art/GuestRig.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace MiniGames::QueueCut_Minigame {
namespace {

const jv::vec3 kGuestFront{0.0f, 0.0f, -1.0f};  // guests are built facing -Z

}  // namespace

QueueLook::QueueLook(QueueLookSettings settings) : _settings(std::move(settings)) {
    for (art::GuestRig* rig : _settings.guests) {
        _guests.push_back({.object = &rig->GetObject(), .rig = rig});
    }
}

void QueueLook::OnLateFrame() {
    if (!_settings.camera) {
        return;
    }
    const jv::vec3 eye = _settings.camera->Position();
    for (Guest& guest : _guests) {
        jv::Object* object = guest.object.Get();
        if (!object || !object->ActiveInHierarchy()) {
            continue;
        }
        Turn(guest);
        ShowFaceIfSeen(guest, eye);
    }
}

void QueueLook::Turn(Guest& guest) const {
    const float target = guest.rig->CurrentMood() == art::Mood::Angry ? _settings.glareYaw : 0.0f;
    const float step = _settings.turnSpeed * jv::Time::Delta();
    if (guest.yaw == target) {
        return;
    }
    // The clamp stops on the target instead of swinging past it. At 540 degrees a second, a 1/60 s
    // frame turns 9 degrees, so a half turn takes 20 frames.
    guest.yaw += std::clamp(target - guest.yaw, -step, step);
    guest.object->SetLocalEuler({0.0f, guest.yaw, 0.0f});
}

void QueueLook::ShowFaceIfSeen(Guest& guest, jv::vec3 eye) const {
    const jv::Object& object = *guest.object;
    const jv::vec3 head = object.Position() + object.Up() * (_settings.headHeight * object.LossyScale().y);
    const jv::vec3 toCamera = glm::normalize(eye - head);
    const jv::vec3 facing = object.TransformDirection(kGuestFront);
    // Cosine falls as the angle grows: a dot product above cos(115 degrees), about -0.42, means
    // the guest faces less than 115 degrees away from the camera.
    const float hiddenBelow = std::cos(glm::radians(_settings.faceHiddenBeyond));
    guest.rig->SetFaceShown(glm::dot(facing, toCamera) > hiddenBelow);
}

}  // namespace MiniGames::QueueCut_Minigame

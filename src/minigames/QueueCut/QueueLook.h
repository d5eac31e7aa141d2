#pragma once
// How the queue looks from the camera behind the player (guests far up it take their far form through
// art::GuestDistance). A guest who gets upset turns round to glare back at the cutter, towards the
// camera, until the queue moves on. While a guest shows the camera only the back of its head, its face is
// not drawn: the head hides it whole.

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace art {
class GuestRig;
}

namespace MiniGames::QueueCut_Minigame {

struct QueueLookSettings {
    jv::Object* camera = nullptr;
    std::vector<art::GuestRig*> guests;  // the player is not among them: it turns by the rules
    float turnSpeed = 540.0f;            // degrees a second
    float glareYaw = 180.0f;             // degrees: facing the camera, back along the queue
    // Degrees between where a guest faces and the line to the camera beyond which its head hides the face.
    // Seen level, the face's widest parts lie about 50 degrees round the head from its front, so past 140
    // degrees they are on the far side; this camera looks down on the heads from above and behind, where the
    // crown and the hair cover them from 115 degrees (pictures with every face drawn are the same).
    float faceHiddenBeyond = 115.0f;
    float headHeight = 1.16f;  // metres above the feet, where the line to the camera starts
};

class QueueLook : public jv::Component {
public:
    explicit QueueLook(QueueLookSettings settings);

protected:
    void OnLateFrame() override;

private:
    struct Guest {
        jv::Ref<jv::Object> object;
        art::GuestRig* rig = nullptr;
        float yaw = 0.0f;
    };
    void Turn(Guest& guest) const;
    void ShowFaceIfSeen(Guest& guest, jv::vec3 eye) const;

    QueueLookSettings _settings;
    std::vector<Guest> _guests;
};

}  // namespace MiniGames::QueueCut_Minigame

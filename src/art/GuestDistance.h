#pragma once
// Guests standing far from the camera take a coarser form (dot eyes, fewer segments) and come back in full
// as the camera nears them, so the frame spends its triangles where they show. Two distances, so that a
// guest standing at the edge does not swap form every frame.

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace art {

class GuestRig;

struct GuestDistanceSettings {
    jv::Object* camera = nullptr;
    std::vector<GuestRig*> guests;
    float nearDetail = 0.65f;
    float farDetail = 0.5f;    // the crowd's form
    float farFrom = 12.5f;     // metres from the camera beyond which a guest takes the far form
    float nearWithin = 11.5f;  // metres within which it takes the near form again
};

class GuestDistance : public jv::Component {
public:
    explicit GuestDistance(GuestDistanceSettings settings);

protected:
    void OnLateFrame() override;

private:
    struct Guest {
        jv::Ref<jv::Object> object;
        GuestRig* rig = nullptr;
    };
    void ChooseDetail(const Guest& guest, float distance) const;

    GuestDistanceSettings _settings;
    std::vector<Guest> _guests;
};

}  // namespace art

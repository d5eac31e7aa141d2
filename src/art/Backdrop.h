#pragma once
// The park behind a mini-game: a lawn, paving, tents, a castle, a Ferris wheel, trees, lamps with
// bunting between them, clouds and a few strolling guests, laid out from a seed so that levels
// differ. The far pieces stand beyond `nearEdge` metres ahead of the camera's subject (+Z); nothing
// but the lamps and bunting, where asked, is placed inside the play area. Pieces that move gently say how;
// SpawnBackdrop makes the scene objects and a BackdropMotion that moves them (the wheel turns, bunting sways, clouds
// drift, strolling guests walk to and fro).

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "art/MeshCache.h"
#include "art/Park.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace art {

// Where the Ferris wheel's hub sits on its stand, metres above the stand's foot, and how fast it turns.
inline constexpr glm::vec3 kFerrisHub{0.0f, 4.8f, -0.1f};
inline constexpr float kFerrisDegreesPerSecond = 6.0f;

enum class Motion {
    Still,
    Spin,     // turns about its local Z at `speed` degrees a second (the Ferris wheel)
    Sway,     // rocks a few degrees about its local Z (bunting), period `speed` seconds
    Drift,    // slides along X at `speed` metres a second and wraps (clouds)
    Stroll,   // a guest walking along X at `speed` metres a second, turning back at the ends
    Upright,  // hangs on a piece that spins at `speed` and turns against it to stay level (cabins)
};

struct PlacedMesh {
    SharedMesh mesh;  // null for a strolling guest, who is a GuestRig, and for a piece left out
    glm::mat4 transform{1.0f};
    Motion motion = Motion::Still;
    float speed = 0.0f;
    std::uint32_t guestSeed = 0;  // for Stroll: who is walking
    bool ground = false;          // paving and lawn: soft shadows, no bend
    bool castsShadow = true;      // false for far pieces whose shadow falls where no camera looks
    float hiddenFrom = 0.0f;      // metres from the camera where the piece is left out; 0: never
    int parent = -1;              // index of the piece this one hangs on; its transform is then local
    SharedMesh far;               // the far form (FarForms.h), or null where it would be the same mesh
};

struct BackdropSettings {
    std::uint32_t seed = 1;
    float detail = 0.5f;    // backdrop detail factor (0.4-0.65)
    float nearEdge = 9.0f;  // metres ahead of the origin where the backdrop begins
    int strollingGuests = 4;
    float cloudHeight = 16.0f;   // metres: the middle of the band that clouds drift in
    float buntingHeight = 3.4f;  // metres up where the bunting hangs; the lamps it hangs from are made to suit
    // Metres past the near edge where the lamps and their bunting stand; a negative distance brings the
    // string forward over the play area's far side, nearer the camera.
    float buntingAhead = 1.0f;
    // Where the game lays its own ground over the backdrop's paving, in the backdrop's frame: the paving
    // leaves out every tile that lies wholly inside, where it would be drawn and never seen. A rectangle
    // round the whole square lays none; the empty one leaves the paving whole.
    GroundRect ownGround{};
};

std::vector<PlacedMesh> BuildBackdrop(const BackdropSettings& settings);

class BackdropMotion : public jv::Component {
public:
    struct Mover {
        jv::Ref<jv::Object> object;
        Motion motion = Motion::Still;
        float speed = 0.0f;
        glm::vec3 start{0.0f};
        float phase = 0.0f;  // seconds
    };
    void Add(Mover mover) { _movers.push_back(std::move(mover)); }
    void Advance(float seconds);

protected:
    void OnFrame() override;

private:
    void Move(Mover& mover) const;
    std::vector<Mover> _movers;
    float _time = 0.0f;
};

// The backdrop's objects under a new child "Backdrop" of `parent`. Far pieces bend with distance, and
// take their far form when the camera is far enough off (FarForms).
jv::Object& SpawnBackdrop(jv::Object& parent, const BackdropSettings& settings);

}  // namespace art

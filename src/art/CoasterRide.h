#pragma once
// The scene of a coaster ride: a lawn with paths, tents, trees, a Ferris wheel and a castle around a
// track that winds through the park, the track itself on its supports, and carts with seated riders.
// Both coaster games (and any ride on rails) build it, then put their own things along the track.
//
// The track's spline is in the ride's space, where the ground is y = 0. Scenery keeps `clearance`
// metres from the track, so nothing stands in the cart's way.
//
// The ride's lawn bends away with distance from the camera (the lighting's bend), so that the horizon sits
// low and the sky shows over the park. Everything drawn on the lawn bends with it, or it would float: give
// a game's own things on the track RideMaterial(), and project points for the interface through BentPoint().

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/GuestRig.h"
#include "art/MeshCache.h"
#include "art/Track.h"
#include "engine/animation/Spline.h"
#include "engine/animation/SplineFollower.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace art {

struct RideParkSettings {
    std::uint32_t seed = 1;
    float clearance = 4.5f;    // metres between the track and any scenery
    float treeSpacing = 5.0f;  // metres along the track between trees on each side
};

// The chase camera over the ride. Its sight ends where the bent lawn has hidden the park: the lawn drops out
// of sight some 70 m off, the hills stand at about 90 m, and beyond this only the tops of tall pieces would
// show, faint in the haze, for the price of the whole far park's triangles.
inline constexpr float kRideSightMetres = 130.0f;
jv::CameraSettings RideCameraSettings();
// The day's light and sky as the chase camera sees them. A game hands the sky to its template's settings
// too, or activation puts the default sky back.
jv::LightingSettings RideLighting();

// `material` as a piece standing on the ride's bent lawn draws it.
jv::Material RideMaterial(jv::Material material = {});
// Where `world` shows on screen, seen from `eye`: lowered as the lawn's bend lowers it.
glm::vec3 BentPoint(glm::vec3 world, glm::vec3 eye);

// The hills and clouds round the horizon. They keep their distance from the camera, which follows the cart
// over a long track, so that the bend always sets them just over the lawn's edge, never sunk below it.
class RideHorizon : public jv::Component {
public:
    // Centres the ring under `eye`; each frame does this for the main camera.
    void CentreOn(glm::vec3 eye);

protected:
    void OnLateFrame() override;
};

// The park's pieces in the form their distance from the camera on the ground calls for (a FarForms on the
// park and on the track): each its own mesh near, a plainer one from kRidePlainFrom metres (pieces that have
// one), and none past kRideHiddenFrom, where the hills round the horizon stand before the low pieces. The tall
// attractions, which show over the hills, always stay.
inline constexpr float kRidePlainFrom = 40.0f;    // metres on the ground from the camera
inline constexpr float kRideHiddenFrom = 100.0f;  // metres: the hills stand at 92

// Lawn, paths and scenery under a new child "Park" of `parent`.
jv::Object& SpawnRidePark(jv::Object& parent, const jv::Spline& track, const RideParkSettings& settings);

// A boarding platform beside the start of the track, raised to the rails, with guests waving the cart off.
jv::Object& AddStation(jv::Object& parent, const jv::Spline& track, std::uint32_t seed);

// The track's mesh and its SplinePath under a new child "Track" of `parent`; `seed` keys the cached mesh.
jv::SplinePath& AddTrack(jv::Object& parent, const jv::Spline& spline, std::uint32_t seed,
                         const TrackSettings& settings = {});

// The points along a track where the cart's follower calls the game: a named trigger each, and the action
// it runs. Give `triggers` to the follower's settings, then bind the actions to the follower made with them.
struct TrackPoints {
    std::vector<jv::SplineTrigger> triggers;
    std::map<std::string, std::function<void()>> actions;

    void Add(float fraction, std::function<void()> action);
    // Runs each point's action as `follower` passes it, for as long as `host` lives.
    void Bind(jv::SplineFollower& follower, jv::Object& host);
};

struct CartRig {
    jv::Object* object = nullptr;  // the cart, floor's middle at its origin, facing +Z
    jv::Object* seats = nullptr;   // the riders sit under this; lean it to lean them
    std::array<GuestRig*, 2> riders{};
};

inline constexpr float kCartRiderScale = 0.8f;
inline constexpr float kCartSeatHeight = 0.52f;  // metres: where a seated rider's feet origin goes
// The look's cart as the chase view sees it: about twice the rails' gauge across, riders larger than life.
inline constexpr float kChaseCartScale = 1.45f;

// How large and how finely made a cart is. `scale` sizes the body and the riders together (the cart's object
// itself stays unscaled, so that a game's things on it keep their sizes); 1 is the size that obstacles close
// above the rails are made for. `detail` below 1 is for a cart seen from afar.
struct CartLook {
    float scale = 1.0f;
    float detail = 1.0f;
};

// A cart with two riders side by side, seeded, sitting; `triggers` maps the game's names onto clips. The
// riders sit facing back along the track, towards a camera that follows the cart.
CartRig AddCart(jv::Object& parent, std::uint32_t seed, const std::vector<GuestTrigger>& triggers = {},
                CartLook look = {});

}  // namespace art

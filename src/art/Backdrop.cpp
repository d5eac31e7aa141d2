#include "art/Backdrop.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "art/FarForms.h"
#include "art/Guest.h"
#include "art/GuestRig.h"
#include "art/MeshBuilder.h"
#include "art/Park.h"
#include "engine/base/Random.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/time/Time.h"

namespace art {
namespace {

// Each kind of piece comes in this many shapes, shared by every backdrop: placement, turn and size make
// one park differ from the next, and the meshes made for one level serve the others. With a shape per
// seed every backdrop made its own two hundred meshes, more than the mesh cache keeps between levels,
// so each round of the levels built them all again.
constexpr std::uint32_t kShapesPerPiece = 8;
// Likewise the strolling guests come from this many crowds: each guest is a mesh of its own, and a crowd
// a park made every park's strollers new people, some sixty a round of the levels.
constexpr std::uint32_t kStrollingCrowds = 4;

struct Layout {
    const BackdropSettings& settings;
    jv::RandomStream random;
    std::vector<PlacedMesh> placed;
    std::vector<glm::vec3> tents;  // where each tent stands

    void Add(Piece piece, glm::vec3 at, float yawDegrees = 0.0f, float scale = 1.0f, Motion motion = Motion::Still,
             float speed = 0.0f) {
        auto seed = static_cast<std::uint32_t>(random.Range(0, 1 << 16)) % kShapesPerPiece;
        placed.push_back({ParkPiece(piece, seed, settings.detail), Place(at, Euler(0, yawDegrees, 0), glm::vec3(scale)),
                          motion, speed});
        placed.back().far = FarFormOf(piece, seed, placed.back().mesh);
    }

    SharedMesh FarFormOf(Piece piece, std::uint32_t seed, const SharedMesh& near) const {
        SharedMesh far = ParkPiece(piece, seed, settings.detail, Form::Far);
        return far->TriangleCount() < near->TriangleCount() ? far : nullptr;
    }
};

void AddLandmarks(Layout& layout, float near) {
    float side = layout.random.Value() < 0.5f ? -1.0f : 1.0f;
    glm::vec3 wheel{side * layout.random.Range(3.0f, 6.0f), 0, near + layout.random.Range(20.0f, 25.0f)};
    layout.Add(Piece::FerrisStand, wheel);
    layout.Add(Piece::FerrisWheel, wheel + kFerrisHub, 0, 1, Motion::Spin, kFerrisDegreesPerSecond);
    const int hub = static_cast<int>(layout.placed.size()) - 1;
    for (int i = 0; i < kFerrisCabins; ++i) {
        layout.Add(Piece::FerrisCabin, FerrisCabinPivot(i), 0, 1, Motion::Upright, kFerrisDegreesPerSecond);
        layout.placed.back().parent = hub;
    }
    // The castle stands near the middle, opposite the wheel, where the view into the park is open: its
    // walls half hidden by what stands in front, its spires over the tents.
    constexpr float kCastleScale = 1.0f;
    layout.Add(Piece::Castle, {-side * layout.random.Range(2.0f, 3.5f), 0, near + layout.random.Range(16.0f, 22.0f)},
               layout.random.Range(-15.0f, 15.0f), kCastleScale);
    // Tents alternate from side to side outwards, leaving the middle open down to the castle and the wheel.
    constexpr float kTentsFromTheMiddle = 4.2f;  // metres to the nearest tents' middles
    constexpr float kTentSpacing = 6.5f;
    int tents = layout.random.Range(2, 4);
    for (int i = 0; i < tents; ++i) {
        const float tentSide = i % 2 == 0 ? -side : side;
        const float x = tentSide * (kTentsFromTheMiddle + kTentSpacing * static_cast<float>(i / 2)) +
                        layout.random.Range(-0.6f, 0.6f);
        const glm::vec3 at{x, 0, near + layout.random.Range(3.0f, 7.0f)};
        layout.Add(Piece::Tent, at, layout.random.Range(0.0f, 360.0f), layout.random.Range(0.9f, 1.2f));
        layout.tents.push_back(at);
    }
}

void AddTrees(Layout& layout, float near) {
    constexpr int kTrees = 16;              // the skyline closes the gaps further back
    constexpr float kTreeHalfSpan = 15.0f;  // metres: about what the stall's camera sees across, at their distance
    constexpr float kTreeNear = 4.5f;       // metres past the near edge: just behind the hedge
    constexpr float kTreeFar = 18.0f;
    for (int i = 0; i < kTrees; ++i) {
        float x = layout.random.Range(-kTreeHalfSpan, kTreeHalfSpan);
        float z = near + layout.random.Range(kTreeNear, kTreeFar);
        if (std::abs(x) < 2.5f && z < near + 10.0f) {
            x += 5.0f;  // keep the view down the middle open
        }
        layout.Add(Piece::Tree, {x, 0, z}, layout.random.Range(0.0f, 360.0f), layout.random.Range(0.9f, 1.4f));
    }
}

// A few trees beside the tents rather than behind them, where they show between the attractions.
void AddTreesBesideTents(Layout& layout, float near) {
    constexpr int kTrees = 6;
    constexpr int kTries = 8;
    constexpr float kTentClearance = 2.9f;  // metres from a tent's middle to a tree's
    constexpr float kInner = 3.5f;          // metres either side of the middle: the view into the park stays open
    constexpr float kOuter = 11.0f;
    for (int i = 0; i < kTrees; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const glm::vec3 at{side * layout.random.Range(kInner, kOuter), 0.0f,
                               near + layout.random.Range(3.5f, 7.5f)};
            const bool clear = std::none_of(layout.tents.begin(), layout.tents.end(), [&](glm::vec3 tent) {
                return glm::distance(glm::vec2(tent.x, tent.z), glm::vec2(at.x, at.z)) < kTentClearance;
            });
            if (clear) {
                layout.Add(Piece::Tree, at, layout.random.Range(0.0f, 360.0f), layout.random.Range(0.9f, 1.2f));
                break;
            }
        }
    }
}

// Close-set trees behind the castle and the wheel fill the band under the hills, with a hot-air balloon over
// them. They stand far past the near shadow map, and the far map's shadow of them would fall on lawn that the
// trees themselves hide.
// From further off than a stall's camera stands, the band is a sliver over the far attractions, lost in the
// haze, and not worth its two thousand triangles.
void AddSkyline(Layout& layout, float near) {
    constexpr float kBeyond = 27.0f;      // metres past the near edge: behind the castle and the wheel
    constexpr float kHiddenFrom = 60.0f;  // metres from the camera to the band's nearest point
    layout.Add(Piece::Skyline, {0.0f, 0.0f, near + kBeyond});
    layout.placed.back().castsShadow = false;
    layout.placed.back().hiddenFrom = kHiddenFrom;
}

// Hills beyond the lawn's far edge close the picture with a horizon.
void AddHills(Layout& layout, float near) {
    constexpr float kBeyond = 62.0f;  // metres past the near edge
    layout.Add(Piece::Hills, {0.0f, 0.0f, near + kBeyond});
}

// A line of bushes behind the strolling guests closes the play area off from the park, between the
// tents and with a gap down the middle where the way leads in.
void AddHedge(Layout& layout, float near) {
    constexpr float kBehindStrollers = 3.4f;  // metres past the near edge
    constexpr float kSection = 2.0f;
    constexpr int kSectionsASide = 7;
    constexpr float kGap = 1.5f;            // metres either side of the middle
    constexpr float kTentClearance = 3.2f;  // from a tent's middle to a section's, so that none stands in a tent
    const float z = near + kBehindStrollers;
    for (int i = 0; i < kSectionsASide; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 at{side * (kGap + kSection * (static_cast<float>(i) + 0.5f)), 0.0f, z};
            const bool inATent = std::any_of(layout.tents.begin(), layout.tents.end(), [&](glm::vec3 tent) {
                return glm::distance(glm::vec2(tent.x, tent.z), glm::vec2(at.x, at.z)) < kTentClearance;
            });
            if (!inATent) {
                layout.Add(Piece::Hedge, at, layout.random.Range(-4.0f, 4.0f));
            }
        }
    }
}

void AddLampsAndBunting(Layout& layout, float near) {
    constexpr int kLamps = 4;
    constexpr float kSpacing = 6.0f;
    constexpr float kTieOnTheLamp = 3.4f;  // metres up the lamp piece, under its globe
    const float lampScale = layout.settings.buntingHeight / kTieOnTheLamp;
    const float z = near + layout.settings.buntingAhead;
    for (int i = 0; i < kLamps; ++i) {
        float x = (float(i) - float(kLamps - 1) * 0.5f) * kSpacing;
        layout.Add(Piece::Lamp, {x, 0, z}, 0, lampScale);
        if (i + 1 < kLamps) {
            layout.Add(Piece::Bunting, {x + kSpacing * 0.5f, layout.settings.buntingHeight, z}, 0, 1, Motion::Sway,
                       3.0f);
        }
    }
}

void AddSky(Layout& layout, float near) {
    constexpr int kClouds = 4;
    for (int i = 0; i < kClouds; ++i) {
        constexpr float kBandHalfHeight = 4.0f;
        const float height = layout.settings.cloudHeight;
        glm::vec3 at{layout.random.Range(-30.0f, 30.0f),
                     layout.random.Range(height - kBandHalfHeight, height + kBandHalfHeight),
                     near + layout.random.Range(35.0f, 55.0f)};
        layout.Add(Piece::Cloud, at, 0, layout.random.Range(1.6f, 2.6f), Motion::Drift,
                   layout.random.Range(0.2f, 0.5f));
    }
}

void AddStrollers(Layout& layout, float near) {
    std::vector<std::uint32_t> seeds =
        CrowdSeeds(layout.settings.seed % kStrollingCrowds, layout.settings.strollingGuests);
    for (std::uint32_t seed : seeds) {
        glm::vec3 at{layout.random.Range(-8.0f, 8.0f), 0, near + layout.random.Range(0.5f, 2.5f)};
        float speed = layout.random.Range(0.5f, 0.9f) * (layout.random.Value() < 0.5f ? -1.0f : 1.0f);
        layout.placed.push_back({nullptr, Place(at), Motion::Stroll, speed, seed});
    }
}

}  // namespace

std::vector<PlacedMesh> BuildBackdrop(const BackdropSettings& settings) {
    Layout layout{settings, jv::RandomStream(settings.seed * 0x2545F4914F6CDD1Dull + 17u), {}, {}};
    float near = settings.nearEdge;
    layout.Add(Piece::Grass, {0, 0, near + 20.0f});
    layout.Add(Piece::Ground, {0, 0, 0});
    layout.placed[0].ground = layout.placed[1].ground = true;
    // Null where the game's ground covers it all; the entry stays, so that the pieces' phases stay.
    layout.placed[1].mesh = PavingAround(settings.ownGround, settings.detail);
    AddLandmarks(layout, near);
    AddTrees(layout, near);
    AddTreesBesideTents(layout, near);
    AddHills(layout, near);
    AddSkyline(layout, near);
    AddHedge(layout, near);
    AddLampsAndBunting(layout, near);
    AddSky(layout, near);
    AddStrollers(layout, near);
    return std::move(layout.placed);
}

}  // namespace art

namespace art {
namespace {

constexpr float kSwayDegrees = 4.0f;
constexpr float kStrollHalfRange = 9.0f;  // metres either side of the middle before turning back
constexpr float kCloudWrap = 40.0f;       // metres either side before a cloud comes back round
constexpr float kStrollerDetail = 0.5f;

jv::Material BackdropMaterial(const PlacedMesh& placed) {
    if (placed.motion == Motion::Drift) {
        return {.unlit = true, .castsShadow = false, .receivesShadow = false, .bend = true, .fog = false};
    }
    if (placed.ground) {
        return {.softShadow = true};
    }
    return {.castsShadow = placed.castsShadow, .bend = true};
}

void SpawnStroller(jv::Object& root, BackdropMotion& motion, const PlacedMesh& placed) {
    jv::Object& guest = root.AddChild("Stroller");
    guest.SetLocalPosition(glm::vec3(placed.transform[3]));
    guest.SetLocalEuler({0.0f, placed.speed > 0.0f ? 90.0f : -90.0f, 0.0f});
    guest.Add<GuestRig>(GuestRigSettings{.seed = placed.guestSeed,
                                         .detail = kStrollerDetail,
                                         .clip = ClipId::Walk,
                                         .clipOffset = static_cast<float>(placed.guestSeed % 7) * 0.1f,
                                         .castsShadow = false,
                                         .mood = Mood::Joy});
    motion.Add({guest, Motion::Stroll, placed.speed, guest.LocalPosition()});
}

}  // namespace

void BackdropMotion::OnFrame() {
    Advance(jv::Time::Delta());
}

void BackdropMotion::Advance(float seconds) {
    _time += seconds;
    for (Mover& mover : _movers) {
        Move(mover);
    }
}

void BackdropMotion::Move(Mover& mover) const {
    jv::Object* object = mover.object.Get();
    if (!object) {
        return;
    }
    const float t = _time + mover.phase;
    switch (mover.motion) {
        case Motion::Still:
            break;
        case Motion::Spin:
            object->SetLocalEuler({0.0f, 0.0f, t * mover.speed});
            break;
        case Motion::Upright:
            object->SetLocalEuler({0.0f, 0.0f, -t * mover.speed});
            break;
        case Motion::Sway:
            object->SetLocalEuler({kSwayDegrees * std::sin(glm::two_pi<float>() * t / mover.speed), 0.0f, 0.0f});
            break;
        case Motion::Drift: {
            const float x = mover.start.x + t * mover.speed;
            const float wrapped = std::fmod(x + kCloudWrap, 2.0f * kCloudWrap);
            object->SetLocalPosition(
                {(wrapped < 0 ? wrapped + 2.0f * kCloudWrap : wrapped) - kCloudWrap, mover.start.y, mover.start.z});
            break;
        }
        case Motion::Stroll: {
            // To and fro across the range: a triangle wave in x, facing the way it goes.
            const float span = 2.0f * kStrollHalfRange;
            const float travelled = std::fmod(mover.start.x + kStrollHalfRange + t * mover.speed, 2.0f * span);
            const float along = travelled < 0 ? travelled + 2.0f * span : travelled;
            const bool back = along > span;
            object->SetLocalPosition({(back ? 2.0f * span - along : along) - kStrollHalfRange, 0.0f, mover.start.z});
            const bool east = (mover.speed > 0.0f) != back;
            object->SetLocalEuler({0.0f, east ? 90.0f : -90.0f, 0.0f});
            break;
        }
    }
}

jv::Object& SpawnBackdrop(jv::Object& parent, const BackdropSettings& settings) {
    jv::Object& root = parent.AddChild("Backdrop");
    auto& motion = root.Add<BackdropMotion>();
    auto& forms = root.Add<FarForms>();
    const std::vector<PlacedMesh> pieces = BuildBackdrop(settings);
    std::vector<jv::Object*> spawned(pieces.size(), nullptr);
    int pieceCount = 0;  // pieces of the layout standing on the root so far, laid or left out
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PlacedMesh& placed = pieces[i];
        if (placed.motion == Motion::Stroll) {
            SpawnStroller(root, motion, placed);
            continue;
        }
        if (placed.parent < 0) {
            ++pieceCount;
        }
        if (!placed.mesh) {
            continue;
        }
        jv::Object& holder = placed.parent >= 0 ? *spawned[static_cast<std::size_t>(placed.parent)] : root;
        jv::Object& piece = holder.AddChild("Piece");
        spawned[i] = &piece;
        glm::vec3 scale{glm::length(glm::vec3(placed.transform[0])), glm::length(glm::vec3(placed.transform[1])),
                        glm::length(glm::vec3(placed.transform[2]))};
        glm::mat3 axes(placed.transform);
        piece.SetLocalPose(glm::vec3(placed.transform[3]),
                           glm::quat_cast(glm::mat3(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z)));
        piece.SetLocalScale(scale);
        auto& renderer = piece.Add<jv::MeshRenderer>(placed.mesh, BackdropMaterial(placed));
        if (placed.far || placed.hiddenFrom > 0.0f) {
            forms.Add({.renderer = &renderer, .near = placed.mesh, .far = placed.far, .hiddenFrom = placed.hiddenFrom});
        }
        if (placed.motion != Motion::Still) {
            // Each moving piece a second or so apart from its neighbours in the list.
            constexpr int kPhases = 5;
            motion.Add(
                {piece, placed.motion, placed.speed, piece.LocalPosition(), static_cast<float>(pieceCount % kPhases)});
        }
    }
    return root;
}

}  // namespace art

#include "art/CoasterRide.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "art/Backdrop.h"
#include "art/FarForms.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "art/SeedMix.h"
#include "engine/base/Random.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"

namespace art {
namespace {

constexpr float kSceneryDetail = 0.45f;
constexpr float kFarDetail = 0.4f;
constexpr float kFarParkDetail = 0.25f;
constexpr float kPlainFlatDetail = 0.4f;  // ponds and plazas seen from afar: a third of their segments
constexpr float kRiderDetail = 0.75f;
// The track is long: at full detail it alone would spend the frame's triangles.
constexpr float kTrackDetail = 0.35f;
constexpr float kPlainTrackDetail = 0.2f;
// Metres of track a part: the parts behind the camera and outside the near shadow map are left out.
constexpr float kTrackPartMetres = 20.0f;
constexpr int kMostTrackParts = 64;
constexpr float kSampleMetres = 2.0f;   // spacing of the track samples that scenery keeps clear of
constexpr float kCartRearSeat = -0.3f;  // metres: the seat nearer the following camera
// Metres from the cart's middle to each rider: the two big heads sit apart, with room between them for the
// inner hands of a cheer.
constexpr float kCartSeatSide = 0.34f;
// Degrees the riders lean back in their seat: the following cameras look down on them, and a face tipped
// up towards the camera reads; one seen from above shows mostly hair.
constexpr float kRiderRecline = 14.0f;

// A flat piece on the lawn (a pond, a plaza) that nothing else may stand on.
struct Flat {
    glm::vec2 centre{0.0f};
    float radius = 0.0f;
};

// Metres about a standing piece (a tree, a lamp) that must stay off ponds and plazas.
constexpr float kStandingRadius = 1.8f;
// Seeds of each kind of piece beside the track: copies of one mesh merge into one draw, and with a random
// turn and size each this many look no more alike than a park's trees do.
constexpr int kSceneryVariety = 8;

// How a piece shows with distance (see kRidePlainFrom): its plainer mesh, if any, and whether the hills
// hide it.
struct Sight {
    SharedMesh plain;
    bool low = true;
};

// The ride's distance rule for `renderer`'s piece, measured on the ground from `centre` (in its object's space).
// Only the Ferris wheel's parts move.
FarForms::Form RideForm(jv::MeshRenderer& renderer, Sight sight, glm::vec3 centre = glm::vec3(0.0f),
                        bool still = true) {
    return {.renderer = &renderer,
            .near = renderer.mesh,
            .far = std::move(sight.plain),
            .from = kRidePlainFrom,
            .hiddenFrom = sight.low ? kRideHiddenFrom : 0.0f,
            .distance = FarForms::Distance::OnGround,
            .centre = centre,
            .still = still};
}

// A park piece's plainer form, when it is made finer than the plainest.
SharedMesh PlainPiece(Piece piece, std::uint32_t seed, float detail) {
    return detail > kFarParkDetail ? ParkPiece(piece, seed, kFarParkDetail) : nullptr;
}

// A park piece's far form at the plainest detail: from kRidePlainFrom on, what lies under a pixel there
// (hidden floors, the finer hems and flags) is left out.
SharedMesh FarPiece(Piece piece, std::uint32_t seed) {
    return ParkPiece(piece, seed, kFarParkDetail, Form::Far);
}

struct Placer {
    jv::Object& root;
    FarForms& forms;
    std::vector<glm::vec3> trackSamples;  // on the ground below the track
    jv::RandomStream random;
    std::vector<Flat> flats;
    std::vector<glm::vec2> standers;  // where each tree, tent, lamp and attraction stands

    std::uint32_t VarietySeed() { return static_cast<std::uint32_t>(random.Range(0, kSceneryVariety)); }

    bool Clear(glm::vec3 at, float clearance) const {
        return std::none_of(trackSamples.begin(), trackSamples.end(), [&](glm::vec3 sample) {
            return glm::distance(glm::vec2(sample.x, sample.z), glm::vec2(at.x, at.z)) < clearance;
        });
    }

    // Clear of the track by `clearance` and of every pond and plaza by `radius`.
    bool Free(glm::vec3 at, float clearance, float radius = kStandingRadius) const {
        return Clear(at, clearance) && std::none_of(flats.begin(), flats.end(), [&](const Flat& flat) {
                   return glm::distance(flat.centre, glm::vec2(at.x, at.z)) < flat.radius + radius;
               });
    }

    jv::Object& Put(Piece piece, std::uint32_t seed, glm::vec3 at, float yaw, float scale, float detail,
                    jv::Material material = {}) {
        return PutMesh(PieceName(piece), ParkPiece(piece, seed, detail), at, yaw, scale, material,
                       {.plain = FarPiece(piece, seed)});
    }

    // A piece that stands on the lawn: ponds and plazas are not laid where it stands.
    jv::Object& PutMesh(std::string_view name, SharedMesh mesh, glm::vec3 at, float yaw, float scale,
                        jv::Material material = {}, Sight sight = {}) {
        standers.emplace_back(at.x, at.z);
        return Spawn(name, std::move(mesh), at, yaw, scale, material, std::move(sight));
    }

    // A pond or plaza of `radius` metres, unless something already stands there; nothing stands on it later.
    bool PutFlat(std::string_view name, SharedMesh mesh, glm::vec3 at, float yaw, float scale, float radius,
                 jv::Material material = {}, Sight sight = {}) {
        const glm::vec2 centre{at.x, at.z};
        const bool taken = std::any_of(standers.begin(), standers.end(),
                                       [&](glm::vec2 stander) { return glm::distance(stander, centre) < radius; });
        if (taken) {
            return false;
        }
        Spawn(name, std::move(mesh), at, yaw, scale, material, std::move(sight));
        flats.push_back({centre, radius});
        return true;
    }

    jv::Object& Spawn(std::string_view name, SharedMesh mesh, glm::vec3 at, float yaw, float scale,
                      jv::Material material, Sight sight = {}) {
        jv::Object& object = root.AddChild(std::string(name));
        object.SetLocalPosition(at);
        object.SetLocalEuler({0.0f, yaw, 0.0f});
        object.SetLocalScale(glm::vec3(scale));
        auto& renderer = object.Add<jv::MeshRenderer>(std::move(mesh), RideMaterial(material));
        forms.Add(RideForm(renderer, std::move(sight)));
        return object;
    }
};

// The track's sideways direction on the ground at `fraction`, to its right.
glm::vec3 GroundRight(const jv::Spline& track, float fraction) {
    const glm::vec3 along = track.TangentAt(fraction);
    return glm::normalize(glm::vec3(along.z, 0.0f, -along.x) + glm::vec3(1e-4f));
}

glm::vec3 OnGround(glm::vec3 at) {
    return {at.x, 0.0f, at.z};
}

// The yaw, degrees, that turns a piece's front (-Z) towards `direction` on the ground.
float YawFacing(glm::vec3 direction) {
    return glm::degrees(std::atan2(-direction.x, -direction.z));
}

// From a piece `sign` of the track (1 right, -1 left) at `fraction`, partly towards the track and partly back
// along it, where the cart comes from: the way a piece faces to be seen by the riders and the camera.
glm::vec3 TowardsTheRide(const jv::Spline& track, float fraction, float sign) {
    constexpr float kTowardsTrack = 0.8f;
    const glm::vec3 along = glm::normalize(OnGround(track.TangentAt(fraction)) + glm::vec3(1e-4f));
    return glm::normalize(-along - GroundRight(track, fraction) * sign * kTowardsTrack);
}

std::vector<glm::vec3> SampleGround(const jv::Spline& track) {
    std::vector<glm::vec3> samples;
    const int count = std::max(2, static_cast<int>(track.Length() / kSampleMetres));
    for (int i = 0; i <= count; ++i) {
        glm::vec3 at = track.PositionAt(static_cast<float>(i) / static_cast<float>(count));
        at.y = 0.0f;
        samples.push_back(at);
    }
    return samples;
}

struct Bounds {
    glm::vec2 low{1e9f};
    glm::vec2 high{-1e9f};
};

// The track's ground plan and a margin beyond it in every direction, so that no edge of the world shows.
Bounds LawnBounds(const std::vector<glm::vec3>& samples) {
    constexpr float kMargin = 70.0f;  // metres
    Bounds bounds;
    for (glm::vec3 sample : samples) {
        bounds.low = glm::min(bounds.low, glm::vec2(sample.x, sample.z) - kMargin);
        bounds.high = glm::max(bounds.high, glm::vec2(sample.x, sample.z) + kMargin);
    }
    return bounds;
}

// A flat disc facing up at `height`, coloured from its middle outwards by `colourAt` (0 middle, 1 edge).
void FlatDisc(MeshBuilder& b, float inner, float outer, float height, std::function<Colour(float)> colourAt,
              float gloss) {
    const int segments = b.Scaled(40, 12);
    constexpr int kRings = 3;
    b.Patch({.surface =
                 [=](float u, float v) {
                     const float angle = u * glm::two_pi<float>();  // this way round the patch faces up
                     const float r = glm::mix(std::max(inner, 0.001f), outer, v);
                     return glm::vec3(std::cos(angle) * r, height, std::sin(angle) * r);
                 },
             .colourAt = [=](float, float v) { return colourAt(glm::mix(inner / outer, 1.0f, v)); },
             .gloss = gloss,
             .underside = 0.0f,
             .uSegments = segments,
             .vSegments = kRings,
             .wrapU = true});
}

constexpr float kPondRadius = 5.0f;  // metres of water at scale 1
constexpr float kPondBank = 0.9f;    // metres of sand round it

// A round pond, deep blue in the middle and pale at its shallow edge, in a sandy bank.
SharedMesh PondMesh(float detail = 1.0f) {
    return MeshCache::Shared().Get("RidePond", 0, detail, [](std::uint32_t, float detail) {
        constexpr Colour kShallows = Hex(0x9BE8FF);
        constexpr Colour kBank = Hex(0xF7CF8E);
        MeshBuilder b(detail);
        FlatDisc(
            b, kPondRadius - 0.2f, kPondRadius + kPondBank, 0.008f, [&](float) { return kBank; }, Gloss::Ground);
        FlatDisc(
            b, 0.0f, kPondRadius, 0.018f,
            [&](float r) { return glm::mix(Palette::Water, kShallows, glm::smoothstep(0.55f, 1.0f, r)); },
            Gloss::Paint);
        return b.Build();
    });
}

constexpr float kPlazaRadius = 4.4f;  // metres

// A round sandy plaza with a lilac paved rim, for a tent to stand on.
SharedMesh PlazaMesh(float detail = 1.0f) {
    return MeshCache::Shared().Get("RidePlaza", 0, detail, [](std::uint32_t, float detail) {
        constexpr float kRim = 0.55f;  // metres
        MeshBuilder b(detail);
        FlatDisc(
            b, kPlazaRadius - kRim, kPlazaRadius, 0.006f, [](float) { return Palette::Paving.light; }, Gloss::Ground);
        FlatDisc(
            b, 0.0f, kPlazaRadius - kRim + 0.05f, 0.009f,
            [](float r) { return glm::mix(Palette::Path, Hex(0xFFE9C4), 1.0f - r); }, Gloss::Ground);
        return b.Build();
    });
}

// A fir: three stacked, drooping tiers of a dark green over a short trunk, for the ride's groves beside
// the round trees. Its tiers curl under at the hem, so that the underside shade shows.
SharedMesh ConiferMesh(float detail) {
    return MeshCache::Shared().Get("RideConifer", 0, detail, [](std::uint32_t, float d) {
        constexpr Colour kNeedles = Hex(0x2FB35A);
        constexpr int kTiers = 3;
        MeshBuilder b(d);
        b.Tube({.points = {{0, 0, 0}, {0, 0.9f, 0}},
                .radii = {0.15f, 0.11f},
                .colour = Palette::Trunk,
                .roundCaps = false});
        for (int i = 0; i < kTiers; ++i) {
            const float t = static_cast<float>(i);
            const float base = 0.7f + 0.85f * t;
            const float radius = 1.25f - 0.3f * t;
            b.Lathe({.base = {0, base, 0},
                     .profile = {{0.0f, -0.1f}, {radius, 0.0f}, {radius * 0.55f, 0.55f}, {0.0f, 1.35f - 0.1f * t}},
                     .smoothing = 2,
                     .colour = glm::mix(kNeedles, Palette::Foliage[1], 0.25f * t),
                     .underside = kFoliageUnderside,
                     .segments = 12});
        }
        return b.Build();
    });
}

// The lawn is laid in tiles small enough that the shadow maps are read only where they fall: a tile lit
// from the near map pays four taps a pixel there, and the rest of the lawn, most of what the camera sees,
// reads the far map once. One large piece would read both maps, five taps, in every pixel.
constexpr float kLawnTile = 18.0f;     // metres
constexpr int kLawnCells = 2;          // a tile's cells a side: the bend bows the lawn between vertices
constexpr float kLawnPeriod = 36.0f;   // metres: the grass tones' pattern repeats over two tiles
constexpr float kLawnHeight = -0.02f;  // metres: just under paths and plazas

// The two grass tones in broad, soft diagonal bands, at `ground` metres from the lawn's corner. Both waves
// repeat over kLawnPeriod, so that tiles of four kinds meet seamlessly.
Colour LawnColour(glm::vec2 ground) {
    const glm::vec2 phase = glm::two_pi<float>() * ground / kLawnPeriod;
    const float broad = std::sin(phase.x + phase.y);
    const float cross = std::sin(phase.x - 2.0f * phase.y);
    return glm::mix(Palette::Grass.dark, Palette::Grass.light, 0.5f + 0.35f * broad + 0.15f * cross);
}

// A tile of lawn centred on its origin; `kind` (0 to 3) says in which half of the pattern's period it
// lies along each axis.
SharedMesh LawnTileMesh(int kind) {
    return MeshCache::Shared().Get("RideLawn", static_cast<std::uint32_t>(kind), 1.0f, [](std::uint32_t kind, float d) {
        const glm::vec2 corner{static_cast<float>(kind & 1u) * kLawnTile, static_cast<float>(kind >> 1u) * kLawnTile};
        const glm::vec3 up{0.0f, 1.0f, 0.0f};
        MeshBuilder b(d);
        std::vector<std::uint32_t> ids;
        for (int j = 0; j <= kLawnCells; ++j) {
            for (int i = 0; i <= kLawnCells; ++i) {
                const glm::vec2 local = glm::vec2(i, j) * (kLawnTile / kLawnCells);
                const glm::vec3 at{local.x - kLawnTile * 0.5f, kLawnHeight, local.y - kLawnTile * 0.5f};
                ids.push_back(b.AddVertex(at, up, LawnColour(corner + local), Gloss::Ground, 0.0f));
            }
        }
        const auto id = [&](int i, int j) { return ids[static_cast<std::size_t>(j * (kLawnCells + 1) + i)]; };
        for (int j = 0; j < kLawnCells; ++j) {
            for (int i = 0; i < kLawnCells; ++i) {
                b.AddOrientedTriangle(id(i, j), id(i + 1, j), id(i + 1, j + 1));
                b.AddOrientedTriangle(id(i, j), id(i + 1, j + 1), id(i, j + 1));
            }
        }
        return b.Build();
    });
}

void AddLawn(jv::Object& root, const Bounds& bounds) {
    constexpr jv::Material kLawnMaterial{.castsShadow = false, .softShadow = true};
    jv::Object& lawn = root.AddChild("Lawn");
    int row = 0;
    for (float z = bounds.low.y; z < bounds.high.y; z += kLawnTile, ++row) {
        int column = 0;
        for (float x = bounds.low.x; x < bounds.high.x; x += kLawnTile, ++column) {
            jv::Object& tile = lawn.AddChild(std::string(PieceName(Piece::Grass)));
            tile.SetLocalPosition({x + kLawnTile * 0.5f, 0.0f, z + kLawnTile * 0.5f});
            tile.Add<jv::MeshRenderer>(LawnTileMesh((column & 1) | ((row & 1) << 1)), RideMaterial(kLawnMaterial));
        }
    }
}

// A grove tree, a fir, a tent or a pond at `at` when it is clear of the track by `clearance`.
void PutFarPiece(Placer& placer, glm::vec3 at, float clearance) {
    constexpr jv::Material kFarMaterial{.castsShadow = false};
    constexpr float kPondShare = 0.12f;
    constexpr float kTentShare = 0.18f;     // a tent costs five trees: few of them so far off
    constexpr float kConiferShare = 0.38f;  // the rest are round trees
    constexpr float kPondScale = 0.6f;
    constexpr int kVariety = 6;  // seeds: far copies of one mesh merge into one draw
    if (!placer.Free(at, clearance)) {
        return;
    }
    const float pick = placer.random.Value();
    const auto seed = static_cast<std::uint32_t>(placer.random.Range(0, kVariety));
    const float yaw = placer.random.Range(0.0f, 360.0f);
    if (pick < kPondShare) {
        placer.PutFlat("Pond", PondMesh(), at, yaw, kPondScale, (kPondRadius + kPondBank) * kPondScale, kFarMaterial,
                       {.plain = PondMesh(kPlainFlatDetail)});
    } else if (pick < kTentShare) {
        placer.Put(Piece::Tent, seed, at, yaw, placer.random.Range(1.1f, 1.4f), kFarParkDetail, kFarMaterial);
    } else if (pick < kConiferShare) {
        placer.PutMesh("conifer", ConiferMesh(kFarParkDetail), at, yaw, placer.random.Range(1.2f, 1.8f), kFarMaterial);
    } else {
        placer.Put(Piece::Tree, seed, at, yaw, placer.random.Range(1.2f, 1.9f), kFarParkDetail, kFarMaterial);
    }
}

// Where the walk's middle runs, metres from the track's middle, and its half width.
constexpr float kWalkOffsetShare = 0.62f;  // of the clearance
constexpr float kWalkHalfWidth = 1.1f;

// A key for meshes made from `track`: equal only for equal tracks, whatever seed the park has.
std::uint32_t TrackKey(const jv::Spline& track, std::uint32_t seed, float clearance) {
    std::uint32_t key = MixSeed(seed, std::bit_cast<std::uint32_t>(clearance));
    for (glm::vec3 point : track.Points()) {
        for (int axis = 0; axis < 3; ++axis) {
            key = MixSeed(key, std::bit_cast<std::uint32_t>(point[axis]));
        }
    }
    return key;
}

// The part of a sandy walk from `from` to `to` along the track (fractions), on the track's right, the side
// away from the station, inside the clearance so that no scenery stands on it: the lawn reads as a park,
// not a field.
SharedMesh WalkMesh(const jv::Spline& track, std::uint32_t key, const RideParkSettings& settings, TrackPart part) {
    return MeshCache::Shared().Get("RideWalk", key, 1.0f, [&](std::uint32_t, float detail) {
        constexpr float kHalfWidth = kWalkHalfWidth;
        constexpr float kHeight = 0.012f;  // metres above the lawn, clear of it in the depth buffer
        const float offset = settings.clearance * kWalkOffsetShare;
        const glm::vec3 up{0.0f, 1.0f, 0.0f};
        MeshBuilder b(detail);
        const int count = std::max(2, static_cast<int>(track.Length() * (part.to - part.from) / kSampleMetres));
        std::uint32_t lastInner = 0;
        std::uint32_t lastOuter = 0;
        for (int i = 0; i <= count; ++i) {
            const float fraction = glm::mix(part.from, part.to, static_cast<float>(i) / static_cast<float>(count));
            const glm::vec3 along = track.TangentAt(fraction);
            const glm::vec3 side = glm::normalize(glm::vec3(along.z, 0.0f, -along.x) + glm::vec3(1e-4f));
            glm::vec3 centre = track.PositionAt(fraction) + side * offset;
            centre.y = kHeight;
            const std::uint32_t inner = b.AddVertex(centre - side * kHalfWidth, up, Palette::Path, Gloss::Ground, 0.0f);
            const std::uint32_t outer = b.AddVertex(centre + side * kHalfWidth, up, Palette::Path, Gloss::Ground, 0.0f);
            if (i > 0) {
                b.AddOrientedTriangle(lastInner, lastOuter, outer);
                b.AddOrientedTriangle(lastInner, outer, inner);
            }
            lastInner = inner;
            lastOuter = outer;
        }
        return b.Build();
    });
}

// How many parts a mesh along the track is made in: as the lawn's tiles, a part far from the cart reads
// only the far shadow map, and parts behind the camera are not drawn.
int TrackParts(const jv::Spline& track) {
    return std::clamp(static_cast<int>(std::ceil(track.Length() / kTrackPartMetres)), 1, kMostTrackParts);
}

TrackPart PartOf(int index, int parts) {
    return {static_cast<float>(index) / static_cast<float>(parts),
            static_cast<float>(index + 1) / static_cast<float>(parts)};
}

void AddWalk(jv::Object& root, const jv::Spline& track, const RideParkSettings& settings) {
    constexpr jv::Material kWalkMaterial{.castsShadow = false, .softShadow = true};
    jv::Object& walk = root.AddChild("Walk");
    const std::uint32_t key = TrackKey(track, settings.seed, settings.clearance);
    const int parts = TrackParts(track);
    for (int i = 0; i < parts; ++i) {
        const SharedMesh mesh =
            WalkMesh(track, MixSeed(key, static_cast<std::uint32_t>(i)), settings, PartOf(i, parts));
        walk.AddChild("WalkPart").Add<jv::MeshRenderer>(mesh, RideMaterial(kWalkMaterial));
    }
}

// Groves and ponds beyond the trackside scenery, so that the park goes on past the ride: a band along
// the track, where the chase camera looks, and a few over the rest of the lawn. Only the cheapest pieces
// (a tent costs five trees), at the lowest detail, casting no shadow.
void AddFarPark(Placer& placer, const jv::Spline& track, const Bounds& bounds, const RideParkSettings& settings) {
    constexpr float kBandSpacing = 6.0f;  // metres along the track
    // Two rows a side, metres from the track: where a camera swinging out of a bend looks across the lawn.
    constexpr std::array<glm::vec2, 2> kRows{glm::vec2(16.0f, 32.0f), glm::vec2(32.0f, 60.0f)};
    constexpr float kClear = 12.0f;  // metres beyond the clearance, from any part of the track
    constexpr int kScattered = 90;   // about one to every 27 m square of the lawn's usual size
    const float clearance = settings.clearance + kClear;
    const int count = std::max(2, static_cast<int>(track.Length() / kBandSpacing));
    for (int i = 0; i < count; ++i) {
        const float fraction = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const glm::vec3 side = GroundRight(track, fraction);
        const glm::vec3 at = OnGround(track.PositionAt(fraction));
        for (float sign : {-1.0f, 1.0f}) {
            for (glm::vec2 row : kRows) {
                PutFarPiece(placer, at + side * sign * placer.random.Range(row.x, row.y), clearance);
            }
        }
    }
    for (int i = 0; i < kScattered; ++i) {
        const glm::vec3 at{placer.random.Range(bounds.low.x, bounds.high.x), 0.0f,
                           placer.random.Range(bounds.low.y, bounds.high.y)};
        PutFarPiece(placer, at, clearance);
    }
}

// Stretches of the walk lined with lamps, flags strung between them and flowering hedges behind, as a
// promenade beside the ride: the cart passes a string of them every so often.
void AddPromenades(Placer& placer, const jv::Spline& track, const RideParkSettings& settings) {
    constexpr float kEvery = 34.0f;       // metres along the track from one promenade to the next
    constexpr float kFirst = 22.0f;       // metres: past the station
    constexpr int kSpans = 3;             // of flags, between kSpans + 1 lamps
    constexpr float kSpan = 6.0f;         // metres: the flags' piece spans this much
    constexpr float kLampAside = 0.35f;   // metres beyond the walk's edge
    constexpr float kHedgeAside = 1.1f;   // metres beyond the lamps
    constexpr float kTieHeight = 2.3f;    // metres up the lamp's pole
    constexpr float kHedgeLength = 2.0f;  // metres: one piece
    constexpr int kVariety = 3;
    constexpr jv::Material kFlagMaterial{.receivesShadow = false};
    const float length = track.Length();
    const float aside = settings.clearance * kWalkOffsetShare + kWalkHalfWidth + kLampAside;
    for (float along = kFirst; along + kSpan * kSpans < length - kFirst; along += kEvery) {
        std::vector<glm::vec3> lamps;
        for (int i = 0; i <= kSpans; ++i) {
            const float fraction = (along + kSpan * static_cast<float>(i)) / length;
            lamps.push_back(OnGround(track.PositionAt(fraction)) + GroundRight(track, fraction) * aside);
        }
        const bool clear = std::all_of(lamps.begin(), lamps.end(), [&](glm::vec3 at) {
            return placer.Free(at, aside - 0.3f, kStandingRadius + kHedgeAside);
        });
        if (!clear) {
            continue;
        }
        const auto seed = static_cast<std::uint32_t>(placer.random.Range(0, kVariety));
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            placer.Put(Piece::Lamp, seed, lamps[i], placer.random.Range(0.0f, 360.0f), 1.0f, kSceneryDetail);
            if (i + 1 == lamps.size()) {
                break;
            }
            const glm::vec3 chord = lamps[i + 1] - lamps[i];
            const float yaw = glm::degrees(std::atan2(-chord.z, chord.x));  // the piece's X along the chord
            const auto flagSeed = seed + static_cast<std::uint32_t>(i) % kVariety;
            jv::Object& flags =
                placer.Spawn(PieceName(Piece::Bunting), ParkPiece(Piece::Bunting, flagSeed, kSceneryDetail),
                             (lamps[i] + lamps[i + 1]) * 0.5f + glm::vec3(0.0f, kTieHeight, 0.0f), yaw, 1.0f,
                             kFlagMaterial, {.plain = FarPiece(Piece::Bunting, flagSeed)});
            flags.SetLocalScale({glm::length(chord) / kSpan, 1.0f, 1.0f});
            const glm::vec3 out = glm::normalize(glm::vec3(-chord.z, 0.0f, chord.x));
            const glm::vec3 behind =
                glm::dot(out, lamps[i] - OnGround(track.PositionAt(along / length))) > 0.0f ? out : -out;
            for (float t : {0.25f, 0.75f}) {
                const glm::vec3 at = glm::mix(lamps[i], lamps[i + 1], t) + behind * kHedgeAside;
                placer.Spawn(PieceName(Piece::Hedge), ParkPiece(Piece::Hedge, seed, kSceneryDetail), at, yaw,
                             glm::length(chord) * 0.5f / kHedgeLength, {}, {.plain = FarPiece(Piece::Hedge, seed)});
                placer.flats.push_back({{at.x, at.z}, kHedgeLength});  // trees keep off the hedges
            }
        }
    }
}

// Groves, with a tent here and there, between the trackside rows and the far park. Where the track winds, the lawn
// between its bends lies too near some part of it for the far park's rows, and this is what the camera looks across on
// a climb or out of a bend. A few seeds only, so that the copies of each mesh merge into one draw.
void AddMidPark(Placer& placer, const jv::Spline& track, const RideParkSettings& settings) {
    constexpr float kSpacing = 2.4f;          // metres along the track
    constexpr glm::vec2 kBand{10.0f, 28.0f};  // metres from the track's middle
    constexpr float kClear = 5.5f;            // metres beyond the clearance, from any part of the track
    constexpr float kTentShare = 0.18f;       // striped tents among the groves, as a fairground has them
    constexpr float kConiferShare = 0.42f;    // picks from the tents' share up to this are firs, the rest round trees
    constexpr float kTentRoom = 3.0f;         // metres: a tent's hem, and room about it
    constexpr int kVariety = 5;
    const float clearance = settings.clearance + kClear;
    const int count = std::max(2, static_cast<int>(track.Length() / kSpacing));
    for (int i = 0; i < count; ++i) {
        const float fraction = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const glm::vec3 side = GroundRight(track, fraction);
        for (float sign : {-1.0f, 1.0f}) {
            const glm::vec3 at =
                OnGround(track.PositionAt(fraction)) + side * sign * placer.random.Range(kBand.x, kBand.y);
            if (!placer.Free(at, clearance)) {
                continue;
            }
            const auto seed = static_cast<std::uint32_t>(placer.random.Range(0, kVariety));
            const float yaw = placer.random.Range(0.0f, 360.0f);
            const float pick = placer.random.Value();
            if (pick < kTentShare && placer.Free(at, clearance + kTentRoom, kTentRoom)) {
                placer.Put(Piece::Tent, seed, at, yaw, placer.random.Range(1.0f, 1.3f), kFarDetail);
            } else if (pick < kConiferShare) {
                placer.PutMesh("conifer", ConiferMesh(kFarDetail), at, yaw, placer.random.Range(1.1f, 1.6f), {},
                               {.plain = ConiferMesh(kFarParkDetail)});
            } else {
                placer.Put(Piece::Tree, seed, at, yaw, placer.random.Range(1.1f, 1.6f), kFarDetail);
            }
        }
    }
}

// A second row of trees behind the trackside ones, so that the lawn beside the ride is no open field.
void AddBackRowTree(Placer& placer, glm::vec3 at, float clearance) {
    if (!placer.Free(at, clearance)) {
        return;
    }
    const auto seed = placer.VarietySeed();
    const float yaw = placer.random.Range(0.0f, 360.0f);
    placer.Put(Piece::Tree, seed, at, yaw, placer.random.Range(1.1f, 1.6f), kFarParkDetail);
}

// Trees and the odd tent or lamp on both sides of the track, set back by a random margin.
void AddTrackside(Placer& placer, const jv::Spline& track, const RideParkSettings& settings) {
    constexpr float kConiferShare = 0.2f;
    constexpr float kTreeShare = 0.6f;
    constexpr float kPondShare = 0.7f;
    constexpr float kTentShare = 0.88f;  // the rest are lamps
    constexpr float kPondScale = 0.7f;
    constexpr float kSmallPond = (kPondRadius + kPondBank) * kPondScale;  // metres
    constexpr float kBackRowNear = 4.0f;                                  // metres behind the first row
    constexpr float kBackRowFar = 9.0f;
    const int count = std::max(2, static_cast<int>(track.Length() / settings.treeSpacing));
    for (int i = 0; i < count; ++i) {
        const float fraction = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const glm::vec3 at = track.PositionAt(fraction);
        const glm::vec3 along = track.TangentAt(fraction);
        const glm::vec3 side = glm::normalize(glm::vec3(along.z, 0.0f, -along.x) + glm::vec3(1e-4f));
        for (float sign : {-1.0f, 1.0f}) {
            const float away = settings.clearance + placer.random.Range(0.5f, 6.0f);
            glm::vec3 spot = at + side * sign * away;
            spot.y = 0.0f;
            if (!placer.Free(spot, settings.clearance)) {
                continue;
            }
            AddBackRowTree(placer, spot + side * sign * placer.random.Range(kBackRowNear, kBackRowFar),
                           settings.clearance);
            const float pick = placer.random.Value();
            const auto seed = placer.VarietySeed();
            const float yaw = placer.random.Range(0.0f, 360.0f);
            if (pick < kConiferShare) {
                placer.PutMesh("conifer", ConiferMesh(kFarDetail), spot, yaw, placer.random.Range(1.0f, 1.5f), {},
                               {.plain = ConiferMesh(kFarParkDetail)});
            } else if (pick < kTreeShare) {
                placer.Put(Piece::Tree, seed, spot, yaw, placer.random.Range(0.9f, 1.4f), kFarDetail);
            } else if (pick < kPondShare) {
                const glm::vec3 pond = spot + side * sign * kSmallPond;
                const bool laid = placer.Free(pond, settings.clearance + kSmallPond, kSmallPond) &&
                                  placer.PutFlat("Pond", PondMesh(), pond, yaw, kPondScale, kSmallPond,
                                                 {.castsShadow = false}, {.plain = PondMesh(kPlainFlatDetail)});
                if (!laid) {
                    placer.Put(Piece::Tree, seed, spot, yaw, placer.random.Range(0.9f, 1.4f), kFarDetail);
                }
            } else if (pick < kTentShare && placer.Free(spot, settings.clearance + 3.0f, 3.0f)) {
                placer.Put(Piece::Tent, seed, spot, yaw, 0.9f, kFarDetail);
            } else {
                placer.Put(Piece::Lamp, seed, spot, yaw, 1.0f, kSceneryDetail);
            }
        }
    }
}

// Trees close beside the track on its left, the side away from the walk, so that the lawn the cart
// passes over is not bare; the cart clears their crowns. None stand along the first and last stretches,
// where the station is and where a following camera waits behind the cart, low over the lawn.
void AddNearTrees(Placer& placer, const jv::Spline& track, const RideParkSettings& settings) {
    constexpr float kSpacing = 5.0f;    // metres along the track
    constexpr float kNearShare = 0.6f;  // of the clearance, from the track's middle
    constexpr float kFarShare = 0.8f;
    constexpr float kFirst = 0.15f;  // of the track
    constexpr float kLast = 0.9f;
    const float nearest = settings.clearance * kNearShare;
    const int count = std::max(2, static_cast<int>(track.Length() / kSpacing));
    for (int i = 0; i < count; ++i) {
        const float fraction = (static_cast<float>(i) + 0.25f) / static_cast<float>(count);
        if (fraction < kFirst || fraction > kLast) {
            continue;
        }
        const glm::vec3 along = track.TangentAt(fraction);
        const glm::vec3 left = -glm::normalize(glm::vec3(along.z, 0.0f, -along.x) + glm::vec3(1e-4f));
        glm::vec3 spot =
            track.PositionAt(fraction) + left * placer.random.Range(nearest, settings.clearance * kFarShare);
        spot.y = 0.0f;
        if (!placer.Free(spot, nearest)) {
            continue;
        }
        const auto seed = placer.VarietySeed();
        placer.Put(Piece::Tree, seed, spot, placer.random.Range(0.0f, 360.0f), placer.random.Range(0.9f, 1.15f),
                   kFarDetail);
    }
}

// Ponds on the track's left, the side away from the walk, close enough to show beside the cart.
void AddPonds(Placer& placer, const jv::Spline& track) {
    constexpr float kSpacing = 30.0f;  // metres along the track
    constexpr float kFirst = 14.0f;    // metres: clear of the station
    constexpr float kToWater = 2.4f;   // metres from the track's middle to the water's edge
    const float length = track.Length();
    for (float along = kFirst; along < length - kFirst; along += kSpacing) {
        const float fraction = along / length;
        const float scale = placer.random.Range(0.85f, 1.25f);
        const float reach = kPondRadius * scale;
        const glm::vec3 at = OnGround(track.PositionAt(fraction)) - GroundRight(track, fraction) * (reach + kToWater);
        if (!placer.Free(at, reach + kToWater - 0.4f, reach)) {
            continue;
        }
        placer.PutFlat("Pond", PondMesh(), at, placer.random.Range(0.0f, 360.0f), scale, reach + kPondBank * scale,
                       {.castsShadow = false}, {.plain = PondMesh(kPlainFlatDetail)});
    }
}

// A bystander's clip plays only while the camera is near enough to see it move: farther off a guest stands
// a few pixels tall, and posing a dozen rigs every frame would cost the game's logic more than its rules do.
class AnimatedNear : public jv::Component {
public:
    static constexpr float kWithin = 50.0f;  // metres on the ground from the camera

    explicit AnimatedNear(GuestRig& rig) : _rig(rig) {}

protected:
    void OnLateFrame() override {
        const jv::Camera* camera = jv::Camera::Main();
        const bool built = GetObject().ChildCount() > 0;  // a rig makes its body at its first activation
        if (!camera || !built) {
            return;
        }
        const glm::vec3 eye = camera->GetObject().Position();
        const glm::vec3 at = GetObject().Position();
        const bool near = glm::distance(glm::vec2(at.x, at.z), glm::vec2(eye.x, eye.z)) < kWithin;
        if (_rig.Enabled() != near) {
            _rig.SetEnabled(near);
        }
    }

private:
    GuestRig& _rig;  // on the same object
};

// A guest waving or cheering at the riders from a plaza's rim.
void AddPlazaGuest(Placer& placer, glm::vec3 at, float yaw, std::uint32_t seed) {
    constexpr float kDetail = 0.45f;  // the crowd's cheap form: seen from ten metres and more
    constexpr std::array<ClipId, 3> kClips{ClipId::Wave, ClipId::Cheer, ClipId::Idle};
    jv::Object& guest = placer.root.AddChild("PlazaGuest");
    guest.SetLocalPosition(at);
    guest.SetLocalEuler({0.0f, yaw, 0.0f});
    auto& rig = guest.Add<GuestRig>(GuestRigSettings{.seed = seed,
                                                     .detail = kDetail,
                                                     .clip = kClips[seed % kClips.size()],
                                                     .clipOffset = placer.random.Range(0.0f, 1.0f),
                                                     .castsShadow = false,
                                                     .groundShadow = false,
                                                     .bend = true,
                                                     .mood = Mood::Joy});
    guest.Add<AnimatedNear>(rig);
}

// Tents on round plazas close beside the track, with a lamp at the rim, on alternate sides.
void AddPlazas(Placer& placer, const jv::Spline& track, const RideParkSettings& settings) {
    constexpr float kSpacing = 11.0f;  // metres along the track
    constexpr float kFirst = 20.0f;
    constexpr float kTentReach = 2.4f;  // metres: a tent's hem at the largest scale
    constexpr int kPlazasAGuest = 2;    // a guest on every second plaza: the crowd's form still costs triangles
    const float length = track.Length();
    float sign = 1.0f;
    int plazas = 0;
    for (float along = kFirst; along < length - kFirst; along += kSpacing) {
        const float fraction = along / length;
        const float away = settings.clearance + kTentReach + placer.random.Range(0.5f, 6.0f);
        const glm::vec3 at = OnGround(track.PositionAt(fraction)) + GroundRight(track, fraction) * sign * away;
        const glm::vec3 facing = TowardsTheRide(track, fraction, sign);
        sign = -sign;
        const float yaw = placer.random.Range(0.0f, 360.0f);
        if (!placer.Free(at, settings.clearance + kTentReach, kPlazaRadius) ||
            !placer.PutFlat("Plaza", PlazaMesh(), at, yaw, 1.0f, kPlazaRadius,
                            {.castsShadow = false, .softShadow = true}, {.plain = PlazaMesh(kPlainFlatDetail)})) {
            continue;
        }
        const auto seed = placer.VarietySeed();
        placer.Put(Piece::Tent, seed, at, yaw, placer.random.Range(1.0f, 1.3f), kFarDetail);
        const glm::vec3 aside{-facing.z, 0.0f, facing.x};  // the lamp stands a quarter round from the guest
        placer.Put(Piece::Lamp, seed, at + aside * (kPlazaRadius - 0.8f), yaw, 1.0f, kSceneryDetail);
        if (plazas++ % kPlazasAGuest == 0) {
            const auto guestSeed = static_cast<std::uint32_t>(placer.random.Range(0, 9999));  // every guest its own
            AddPlazaGuest(placer, at + facing * (kPlazaRadius - 1.2f), YawFacing(facing), guestSeed);
        }
    }
}

// The wheel on its stand, turning, its cabins hanging level.
void AddFerrisWheel(jv::Object& stand, std::uint32_t seed, FarForms& forms) {
    auto& motion = stand.Add<BackdropMotion>();
    jv::Object& wheel = stand.AddChild("FerrisWheel");
    wheel.SetLocalPosition(kFerrisHub);
    forms.Add(RideForm(wheel.Add<jv::MeshRenderer>(ParkPiece(Piece::FerrisWheel, 1, kFarDetail), RideMaterial()),
                       {.plain = PlainPiece(Piece::FerrisWheel, 1, kFarDetail), .low = false}, glm::vec3(0.0f), false));
    motion.Add({wheel, Motion::Spin, kFerrisDegreesPerSecond});
    for (int i = 0; i < kFerrisCabins; ++i) {
        jv::Object& cabin = wheel.AddChild("FerrisCabin");
        cabin.SetLocalPosition(FerrisCabinPivot(i));
        const auto cabinSeed = seed * static_cast<std::uint32_t>(kFerrisCabins) + static_cast<std::uint32_t>(i);
        const Sight sight{.plain = PlainPiece(Piece::FerrisCabin, cabinSeed % 6u, kFarDetail), .low = false};
        auto& renderer =
            cabin.Add<jv::MeshRenderer>(ParkPiece(Piece::FerrisCabin, cabinSeed % 6u, kFarDetail), RideMaterial());
        forms.Add(RideForm(renderer, sight, glm::vec3(0.0f), false));
        motion.Add({cabin, Motion::Upright, kFerrisDegreesPerSecond});
    }
}

// The big attractions along the ride, on alternate sides where there is room (else on the other), near
// enough to the track to stand in the chase view's narrow angle over the bent lawn's edge.
void AddLandmarks(Placer& placer, const jv::Spline& track, const RideParkSettings& settings) {
    constexpr std::array<Piece, 4> kPieces{Piece::Tent, Piece::FerrisStand, Piece::Castle, Piece::FerrisStand};
    constexpr float kSpacing = 28.0f;  // metres along the track
    constexpr float kFirst = 36.0f;
    constexpr float kNear = 12.0f;  // metres from the track
    constexpr float kFar = 16.0f;
    constexpr float kRoom = 4.0f;  // metres: the wheel's stand, the castle's walls
    constexpr float kScale = 1.2f;
    const float length = track.Length();
    std::size_t index = 0;
    for (float along = kFirst; along < length; along += kSpacing, ++index) {
        const float fraction = along / length;
        const glm::vec3 right = GroundRight(track, fraction);
        const float away = placer.random.Range(kNear, kFar);
        const float first = (index + settings.seed) % 2 == 0 ? 1.0f : -1.0f;
        for (float sign : {first, -first}) {
            const glm::vec3 at = OnGround(track.PositionAt(fraction)) + right * sign * away;
            if (!placer.Free(at, settings.clearance + kRoom, kRoom)) {
                continue;
            }
            const Piece piece = kPieces[index % kPieces.size()];
            const float yaw = YawFacing(TowardsTheRide(track, fraction, sign));
            const auto seed = static_cast<std::uint32_t>(index + settings.seed);
            // Tall enough to show over the hills from anywhere on the lawn.
            // The wheel's stand has no far form of its own: it keeps the plainest detail.
            const SharedMesh plain =
                piece == Piece::FerrisStand ? PlainPiece(piece, seed, kFarDetail) : FarPiece(piece, seed);
            jv::Object& object = placer.PutMesh(PieceName(piece), ParkPiece(piece, seed, kFarDetail), at, yaw, kScale,
                                                {}, {.plain = plain, .low = false});
            if (piece == Piece::FerrisStand) {
                AddFerrisWheel(object, seed, placer.forms);
            }
            placer.flats.push_back({{at.x, at.z}, kRoom});
            break;
        }
    }
}

// Rolling hills in a ring, and clouds just above them, round a point that the camera carries along.
void AddHorizon(jv::Object& root, std::uint32_t seed) {
    constexpr int kHills = 8;
    constexpr float kHillDistance = 92.0f;  // metres from the camera: just past the bent lawn's edge
    constexpr glm::vec3 kHillScale{0.55f, 0.75f, 0.5f};
    constexpr int kClouds = 16;
    constexpr float kCloudDistance = 100.0f;
    constexpr jv::Material kHillMaterial{.castsShadow = false, .receivesShadow = false};
    constexpr jv::Material kCloudMaterial{.unlit = true, .castsShadow = false, .receivesShadow = false, .fog = false};
    jv::Object& horizon = root.AddChild("Horizon");
    horizon.Add<RideHorizon>();
    jv::RandomStream random(seed * 2654435761u + 11u);
    for (int i = 0; i < kHills; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kHills);
        jv::Object& hills = horizon.AddChild("Hills");
        hills.SetLocalPosition({std::sin(angle) * kHillDistance, 0.0f, std::cos(angle) * kHillDistance});
        hills.SetLocalEuler({0.0f, glm::degrees(angle), 0.0f});
        hills.SetLocalScale(kHillScale);
        hills.Add<jv::MeshRenderer>(ParkPiece(Piece::Hills, seed + static_cast<std::uint32_t>(i), kFarParkDetail),
                                    RideMaterial(kHillMaterial));
    }
    for (int i = 0; i < kClouds; ++i) {
        const float angle =
            glm::two_pi<float>() * (static_cast<float>(i) + random.Range(0.0f, 0.6f)) / static_cast<float>(kClouds);
        const float distance = kCloudDistance + random.Range(0.0f, 12.0f);
        jv::Object& cloud = horizon.AddChild("Cloud");
        cloud.SetLocalPosition({std::sin(angle) * distance, random.Range(12.0f, 22.0f), std::cos(angle) * distance});
        cloud.SetLocalEuler({0.0f, glm::degrees(angle), 0.0f});
        cloud.SetLocalScale(glm::vec3(random.Range(3.0f, 4.5f)));
        cloud.Add<jv::MeshRenderer>(ParkPiece(Piece::Cloud, static_cast<std::uint32_t>(i), kFarDetail),
                                    RideMaterial(kCloudMaterial));
    }
}

// The deck's top at the origin, its legs reaching `height` down to the ground.
SharedMesh PlatformMesh(float height) {
    const auto key = static_cast<std::uint32_t>(height * 10.0f);
    return MeshCache::Shared().Get("CoasterPlatform", key, 1.0f, [height](std::uint32_t, float detail) {
        MeshBuilder b(detail);
        for (float x : {-1.3f, 1.3f}) {
            for (float z : {-4.0f, 0.0f, 4.0f}) {
                b.Tube({.points = {{x, -height, z}, {x, -0.2f, z}},
                        .radii = {0.1f},
                        .colour = Palette::Candy.blue,
                        .gloss = Gloss::Paint});
            }
        }
        b.RoundedBox({.centre = {0, -0.2f, 0},
                      .halfSize = {1.6f, 0.2f, 4.5f},
                      .radius = 0.12f,
                      .colour = Palette::Paving.light,
                      .gloss = Gloss::Ground});
        for (float z : {-4.3f, 4.3f}) {
            b.Tube({.points = {{1.4f, 0, z}, {1.4f, 1.0f, z}},
                    .radii = {0.06f},
                    .colour = Palette::Candy.red,
                    .gloss = Gloss::Paint});
        }
        b.Tube({.points = {{1.4f, 1.0f, -4.3f}, {1.4f, 1.0f, 4.3f}},
                .radii = {0.05f},
                .colour = Palette::Cream,
                .gloss = Gloss::Paint});
        return b.Build();
    });
}

// Seen from above, a hat's brim or a cap's peak covers the face: riders go bareheaded.
bool FaceShowsFromAbove(std::uint32_t seed) {
    const HairStyle style = GuestLook::FromSeed(seed).hairStyle;
    return style != HairStyle::Hat && style != HairStyle::Cap;
}

// The cart's two riders: the first two bareheaded guests of the cart's crowd, in different tops.
std::array<std::uint32_t, 2> RiderSeeds(std::uint32_t seed) {
    constexpr int kCandidates = 16;  // bareheaded guests are three in four: always enough
    const std::vector<std::uint32_t> crowd = CrowdSeeds(seed, kCandidates);
    std::array<std::uint32_t, 2> seeds{crowd[0], crowd[1]};
    std::size_t found = 0;
    for (std::uint32_t candidate : crowd) {
        const bool sameTop = found == 1 && GuestLook::FromSeed(candidate).top == GuestLook::FromSeed(seeds[0]).top;
        if (FaceShowsFromAbove(candidate) && !sameTop) {
            seeds[found++] = candidate;
        }
        if (found == seeds.size()) {
            break;
        }
    }
    return seeds;
}

}  // namespace

jv::LightingSettings RideLighting() {
    return ToLightingSettings(LightPresets::Day(), CameraPresets::Chase);
}

jv::CameraSettings RideCameraSettings() {
    jv::CameraSettings settings = CameraSettingsOf(CameraPresets::Chase);
    settings.farClip = kRideSightMetres;
    return settings;
}

jv::Material RideMaterial(jv::Material material) {
    material.bend = true;
    return material;
}

glm::vec3 BentPoint(glm::vec3 world, glm::vec3 eye) {
    const glm::vec2 ground{world.x - eye.x, world.z - eye.z};
    world.y -= jv::SceneDrawer::Lighting().bend * glm::dot(ground, ground);
    return world;
}

void RideHorizon::CentreOn(glm::vec3 eye) {
    GetObject().SetPosition({eye.x, 0.0f, eye.z});
}

void RideHorizon::OnLateFrame() {
    if (const jv::Camera* camera = jv::Camera::Main()) {
        CentreOn(camera->GetObject().Position());
    }
}

jv::Object& AddStation(jv::Object& parent, const jv::Spline& track, std::uint32_t seed) {
    constexpr float kAlong = 0.02f;  // of the track: the station's middle
    constexpr float kAside = 2.9f;   // metres to the left of the rails
    const TrackFrame frame = TrackFrameAt(track, kAlong);
    jv::Object& station = parent.AddChild("Station");
    const glm::vec3 left = -glm::normalize(glm::vec3(frame.right.x, 0.0f, frame.right.z));
    const glm::vec3 at = frame.position + left * kAside;
    const float deck = std::round(std::max(0.4f, at.y - 0.3f) * 10.0f) / 10.0f;
    station.SetLocalPosition({at.x, deck, at.z});
    station.SetLocalRotation(jv::LookRotation(glm::vec3(frame.forward.x, 0.0f, frame.forward.z)));
    station.Add<jv::MeshRenderer>(PlatformMesh(deck), RideMaterial());
    constexpr std::array<ClipId, 3> kClips{ClipId::Wave, ClipId::Cheer, ClipId::Wave};
    const std::vector<std::uint32_t> seeds = CrowdSeeds(seed * 31u + 5u, static_cast<int>(kClips.size()));
    for (std::size_t i = 0; i < kClips.size(); ++i) {
        jv::Object& guest = station.AddChild("Guest");
        guest.SetLocalPosition({-0.4f + 0.3f * static_cast<float>(i % 2), 0.0f, -2.5f + 2.5f * static_cast<float>(i)});
        guest.SetLocalEuler({0.0f, -90.0f + 20.0f * (static_cast<float>(i) - 1.0f), 0.0f});  // facing the rails
        auto& rig = guest.Add<GuestRig>(GuestRigSettings{.seed = seeds[i],
                                                         .detail = 0.6f,
                                                         .clip = kClips[i],
                                                         .clipOffset = 0.4f * static_cast<float>(i),
                                                         .bend = true,
                                                         .mood = Mood::Joy});
        guest.Add<AnimatedNear>(rig);
    }
    return station;
}

jv::Object& SpawnRidePark(jv::Object& parent, const jv::Spline& track, const RideParkSettings& settings) {
    jv::Object& root = parent.AddChild("Park");
    auto& forms = root.Add<FarForms>();
    Placer placer{root, forms, SampleGround(track), jv::RandomStream(settings.seed * 7919u + 3u)};
    const Bounds bounds = LawnBounds(placer.trackSamples);
    AddLawn(root, bounds);
    AddWalk(root, track, settings);
    AddLandmarks(placer, track, settings);
    AddPonds(placer, track);
    AddPlazas(placer, track, settings);
    AddPromenades(placer, track, settings);
    AddTrackside(placer, track, settings);
    AddMidPark(placer, track, settings);
    AddFarPark(placer, track, bounds, settings);
    AddNearTrees(placer, track, settings);
    AddHorizon(root, settings.seed);
    return root;
}

jv::SplinePath& AddTrack(jv::Object& parent, const jv::Spline& spline, std::uint32_t seed,
                         const TrackSettings& settings) {
    jv::Object& track = parent.AddChild("Track");
    auto& path = track.Add<jv::SplinePath>(spline);
    auto& forms = track.Add<FarForms>();
    const int parts = TrackParts(spline);
    for (int i = 0; i < parts; ++i) {
        const TrackPart part = PartOf(i, parts);
        const auto key = seed * static_cast<std::uint32_t>(kMostTrackParts) + static_cast<std::uint32_t>(i);
        const auto build = [&](std::uint32_t, float detail) { return BuildTrack(spline, settings, detail, part); };
        jv::Object& piece = track.AddChild("TrackPart");
        auto& renderer = piece.Add<jv::MeshRenderer>(MeshCache::Shared().Get("CoasterTrack", key, kTrackDetail, build),
                                                     RideMaterial());
        const Sight sight{.plain = MeshCache::Shared().Get("CoasterTrack", key, kPlainTrackDetail, build),
                          .low = false};
        forms.Add(RideForm(renderer, sight, spline.PositionAt((part.from + part.to) * 0.5f)));
    }
    return path;
}

// Riders enjoy the ride: between the game's own moments (whose moods win while their clips play) they grin,
// where the seated clip's own face is a calm smile that reads as bored beside a coaster's thrill.
constexpr Mood kRiderMood = Mood::Happy;

CartRig AddCart(jv::Object& parent, std::uint32_t seed, const std::vector<GuestTrigger>& triggers, CartLook look) {
    CartRig cart;
    cart.object = &parent.AddChild("Cart");
    jv::Object& body = cart.object->AddChild("Body");
    body.SetLocalScale(glm::vec3(look.scale));
    body.Add<jv::MeshRenderer>(ParkPiece(Piece::Cart, seed, look.detail), RideMaterial({.perPixelLight = true}));
    cart.seats = &cart.object->AddChild("Seats");
    cart.seats->SetLocalScale(glm::vec3(look.scale));
    const std::array<std::uint32_t, 2> seeds = RiderSeeds(seed);
    for (std::size_t i = 0; i < cart.riders.size(); ++i) {
        jv::Object& rider = cart.seats->AddChild(i == 0 ? "RiderLeft" : "RiderRight");
        const float side = i == 0 ? -1.0f : 1.0f;
        rider.SetLocalPosition({side * kCartSeatSide, kCartSeatHeight, kCartRearSeat});
        rider.SetLocalEuler({kRiderRecline, 0.0f, 0.0f});
        rider.SetLocalScale(glm::vec3(kCartRiderScale));
        cart.riders[i] = &rider.Add<GuestRig>(GuestRigSettings{.seed = seeds[i],
                                                               .detail = kRiderDetail * look.detail,
                                                               .clip = ClipId::Sit,
                                                               .clipOffset = 0.5f * static_cast<float>(i),
                                                               .groundShadow = false,
                                                               .bend = true,
                                                               .mood = kRiderMood,
                                                               .triggers = triggers});
    }
    return cart;
}

void TrackPoints::Add(float fraction, std::function<void()> action) {
    const std::string name = "Point " + std::to_string(triggers.size());
    triggers.push_back({.fraction = fraction, .name = name});
    actions[name] = std::move(action);
}

void TrackPoints::Bind(jv::SplineFollower& follower, jv::Object& host) {
    auto bound = std::make_shared<std::map<std::string, std::function<void()>>>(std::move(actions));
    actions.clear();
    follower.TriggerPassed.Subscribe(host, [bound](const std::string& name) {
        if (auto found = bound->find(name); found != bound->end()) {
            found->second();
        }
    });
}

}  // namespace art

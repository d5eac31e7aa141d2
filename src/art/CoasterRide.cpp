#include "art/CoasterRide.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "engine/base/Random.h"
#include "engine/draw/MeshRenderer.h"

namespace art {
namespace {

constexpr float kGrassTile = 90.0f;  // metres: one lawn piece
constexpr float kGrassScale = 1.8f;  // the lawn's patches are broad; larger tiles cost nothing in looks
constexpr float kSceneryDetail = 0.45f;
constexpr float kFarDetail = 0.4f;
constexpr float kFarParkDetail = 0.25f;
constexpr float kRiderDetail = 0.75f;
// The track is long: at full detail it alone would spend the frame's triangles.
constexpr float kTrackDetail = 0.35f;
constexpr float kSampleMetres = 2.0f;  // spacing of the track samples that scenery keeps clear of
constexpr int kLandmarks = 8;
constexpr float kCartRearSeat = -0.3f;  // metres: the seat nearer the following camera

struct Placer {
    jv::Object& root;
    std::vector<glm::vec3> trackSamples;  // on the ground below the track
    jv::RandomStream random;

    bool Clear(glm::vec3 at, float clearance) const {
        return std::none_of(trackSamples.begin(), trackSamples.end(), [&](glm::vec3 sample) {
            return glm::distance(glm::vec2(sample.x, sample.z), glm::vec2(at.x, at.z)) < clearance;
        });
    }

    jv::Object& Put(Piece piece, std::uint32_t seed, glm::vec3 at, float yaw, float scale, float detail,
                    jv::Material material = {}) {
        jv::Object& object = root.AddChild(std::string(PieceName(piece)));
        object.SetLocalPosition(at);
        object.SetLocalEuler({0.0f, yaw, 0.0f});
        object.SetLocalScale(glm::vec3(scale));
        object.Add<jv::MeshRenderer>(ParkPiece(piece, seed, detail), material);
        return object;
    }
};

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

glm::vec3 Middle(const std::vector<glm::vec3>& samples) {
    glm::vec3 sum(0.0f);
    for (glm::vec3 sample : samples) {
        sum += sample;
    }
    return sum / static_cast<float>(samples.size());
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

void AddLawn(Placer& placer, const Bounds& bounds) {
    const float tile = kGrassTile * kGrassScale;
    for (float x = bounds.low.x; x < bounds.high.x; x += tile) {
        for (float z = bounds.low.y; z < bounds.high.y; z += tile) {
            jv::Object& lawn = placer.Put(Piece::Grass, 0, {x + tile * 0.5f, 0.0f, z + tile * 0.5f}, 0.0f, 1.0f, 1.0f,
                                          {.castsShadow = false, .softShadow = true});
            lawn.SetLocalScale({kGrassScale, 1.0f, kGrassScale});
        }
    }
}

// A grove tree or a pond at `at` when it is clear of the track by `clearance`.
void PutFarPiece(Placer& placer, glm::vec3 at, float clearance) {
    constexpr jv::Material kFarMaterial{.castsShadow = false};
    constexpr float kPondShare = 0.15f;
    if (!placer.Clear(at, clearance)) {
        return;
    }
    const float pick = placer.random.Value();
    const auto seed = static_cast<std::uint32_t>(placer.random.Range(0, 9999));
    const float yaw = placer.random.Range(0.0f, 360.0f);
    if (pick < kPondShare) {
        placer.Put(Piece::Water, seed, at, yaw, 1.6f, kFarParkDetail, kFarMaterial);
    } else {
        placer.Put(Piece::Tree, seed, at, yaw, placer.random.Range(1.2f, 1.9f), kFarParkDetail, kFarMaterial);
    }
}

// A sandy walk that follows the track on its right, the side away from the station, inside the clearance
// so that no scenery stands on it: the lawn reads as a park, not a field.
SharedMesh WalkMesh(const jv::Spline& track, std::uint32_t seed, const RideParkSettings& settings) {
    return MeshCache::Shared().Get("RideWalk", seed, 1.0f, [&](std::uint32_t, float detail) {
        constexpr float kHalfWidth = 1.1f;     // metres
        constexpr float kHeight = 0.012f;      // metres above the lawn, clear of it in the depth buffer
        constexpr float kOffsetShare = 0.62f;  // of the clearance, from the track's middle to the walk's
        const float offset = settings.clearance * kOffsetShare;
        const glm::vec3 up{0.0f, 1.0f, 0.0f};
        MeshBuilder b(detail);
        const int count = std::max(2, static_cast<int>(track.Length() / kSampleMetres));
        std::uint32_t lastInner = 0;
        std::uint32_t lastOuter = 0;
        for (int i = 0; i <= count; ++i) {
            const float fraction = static_cast<float>(i) / static_cast<float>(count);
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

// Groves and ponds beyond the trackside scenery, so that the park goes on past the ride: a band along
// the track, where the chase camera looks, and a few over the rest of the lawn. Only the cheapest pieces
// (a tent costs five trees), at the lowest detail, casting no shadow.
void AddFarPark(Placer& placer, const jv::Spline& track, const Bounds& bounds, const RideParkSettings& settings) {
    constexpr float kBandSpacing = 11.0f;  // metres along the track
    constexpr float kBandNear = 16.0f;     // metres from the track
    constexpr float kBandFar = 48.0f;
    constexpr float kClear = 12.0f;  // metres beyond the clearance, from any part of the track
    constexpr int kScattered = 30;
    const float clearance = settings.clearance + kClear;
    const int count = std::max(2, static_cast<int>(track.Length() / kBandSpacing));
    for (int i = 0; i < count; ++i) {
        const float fraction = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const glm::vec3 along = track.TangentAt(fraction);
        const glm::vec3 side = glm::normalize(glm::vec3(along.z, 0.0f, -along.x) + glm::vec3(1e-4f));
        glm::vec3 at = track.PositionAt(fraction);
        at.y = 0.0f;
        for (float sign : {-1.0f, 1.0f}) {
            PutFarPiece(placer, at + side * sign * placer.random.Range(kBandNear, kBandFar), clearance);
        }
    }
    for (int i = 0; i < kScattered; ++i) {
        const glm::vec3 at{placer.random.Range(bounds.low.x, bounds.high.x), 0.0f,
                           placer.random.Range(bounds.low.y, bounds.high.y)};
        PutFarPiece(placer, at, clearance);
    }
}

// A second row of trees behind the trackside ones, so that the lawn beside the ride is no open field.
void AddBackRowTree(Placer& placer, glm::vec3 at, float clearance) {
    if (!placer.Clear(at, clearance)) {
        return;
    }
    const auto seed = static_cast<std::uint32_t>(placer.random.Range(0, 9999));
    const float yaw = placer.random.Range(0.0f, 360.0f);
    placer.Put(Piece::Tree, seed, at, yaw, placer.random.Range(1.1f, 1.6f), kFarParkDetail);
}

// Trees and the odd tent or lamp on both sides of the track, set back by a random margin.
void AddTrackside(Placer& placer, const jv::Spline& track, const RideParkSettings& settings) {
    constexpr float kTreeShare = 0.6f;
    constexpr float kPondShare = 0.7f;
    constexpr float kTentShare = 0.88f;  // the rest are lamps
    constexpr float kPondScale = 1.4f;
    constexpr float kPondRadius = 2.5f * kPondScale;  // metres
    constexpr float kBackRowNear = 4.0f;              // metres behind the first row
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
            if (!placer.Clear(spot, settings.clearance)) {
                continue;
            }
            AddBackRowTree(placer, spot + side * sign * placer.random.Range(kBackRowNear, kBackRowFar),
                           settings.clearance);
            const float pick = placer.random.Value();
            const auto seed = static_cast<std::uint32_t>(placer.random.Range(0, 9999));
            const float yaw = placer.random.Range(0.0f, 360.0f);
            if (pick < kTreeShare) {
                placer.Put(Piece::Tree, seed, spot, yaw, placer.random.Range(0.9f, 1.4f), kFarDetail);
            } else if (const glm::vec3 pond = spot + side * sign * kPondRadius;
                       pick < kPondShare && placer.Clear(pond, settings.clearance + kPondRadius)) {
                placer.Put(Piece::Water, seed, pond, yaw, kPondScale, kFarDetail, {.castsShadow = false});
            } else if (pick < kPondShare) {
                placer.Put(Piece::Tree, seed, spot, yaw, placer.random.Range(0.9f, 1.4f), kFarDetail);
            } else if (pick < kTentShare && placer.Clear(spot, settings.clearance + 3.0f)) {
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
    constexpr float kSpacing = 9.0f;    // metres along the track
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
        if (!placer.Clear(spot, nearest)) {
            continue;
        }
        const auto seed = static_cast<std::uint32_t>(placer.random.Range(0, 9999));
        placer.Put(Piece::Tree, seed, spot, placer.random.Range(0.0f, 360.0f), placer.random.Range(0.9f, 1.15f),
                   kFarDetail);
    }
}

// How far the track reaches from its middle, metres along the ground.
float Reach(const std::vector<glm::vec3>& samples, glm::vec3 middle) {
    float reach = 0.0f;
    for (glm::vec3 sample : samples) {
        reach = std::max(reach, glm::distance(glm::vec2(sample.x, sample.z), glm::vec2(middle.x, middle.z)));
    }
    return reach;
}

// Hills all round beyond the park and the whole track draw the horizon against the sky.
void AddHills(Placer& placer, glm::vec3 middle, const RideParkSettings& settings) {
    constexpr int kSides = 6;
    constexpr float kBeyondLandmarks = 45.0f;  // metres
    constexpr float kBeyondTrack = 45.0f;      // metres: no hill rises where a camera behind the cart goes
    const float radius =
        std::max(settings.landmarkRadius + kBeyondLandmarks, Reach(placer.trackSamples, middle) + kBeyondTrack);
    for (int i = 0; i < kSides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kSides);
        const glm::vec3 at = middle + glm::vec3(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
        placer.Put(Piece::Hills, static_cast<std::uint32_t>(settings.seed + i), at, glm::degrees(angle), 1.0f,
                   kFarParkDetail, {.castsShadow = false});
    }
}

// Clouds in a ring beyond the hills, low enough to show at the top of the chase view.
void AddClouds(Placer& placer, glm::vec3 middle, const RideParkSettings& settings) {
    constexpr int kClouds = 9;
    constexpr float kBeyondLandmarks = 70.0f;  // metres
    constexpr float kBeyondTrack = 70.0f;
    constexpr jv::Material kCloudMaterial{.unlit = true, .castsShadow = false, .receivesShadow = false, .fog = false};
    const float radius =
        std::max(settings.landmarkRadius + kBeyondLandmarks, Reach(placer.trackSamples, middle) + kBeyondTrack);
    for (int i = 0; i < kClouds; ++i) {
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + placer.random.Range(0.0f, 0.7f)) /
                            static_cast<float>(kClouds);
        const glm::vec3 at =
            middle + glm::vec3(std::sin(angle) * radius, placer.random.Range(14.0f, 19.0f), std::cos(angle) * radius);
        placer.Put(Piece::Cloud, static_cast<std::uint32_t>(i), at, glm::degrees(angle),
                   placer.random.Range(3.0f, 4.5f), kFarDetail, kCloudMaterial);
    }
}

// The big attractions in a ring around the ride, far enough to sit in the haze.
void AddLandmarks(Placer& placer, glm::vec3 middle, const RideParkSettings& settings) {
    constexpr std::array<Piece, 5> kPieces{Piece::FerrisStand, Piece::Castle, Piece::Tent, Piece::Tent, Piece::Tree};
    for (int i = 0; i < kLandmarks; ++i) {
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + placer.random.Range(0.0f, 0.6f)) /
                            static_cast<float>(kLandmarks);
        const float radius = settings.landmarkRadius + placer.random.Range(-4.0f, 8.0f);
        const glm::vec3 at = middle + glm::vec3(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
        if (!placer.Clear(at, settings.clearance + 6.0f)) {
            continue;
        }
        const Piece piece = kPieces[static_cast<std::size_t>(i) % kPieces.size()];
        const float yaw = glm::degrees(angle) + 180.0f;  // facing the ride
        jv::Object& object = placer.Put(piece, static_cast<std::uint32_t>(i + 1), at, yaw, 1.6f, kFarDetail);
        if (piece == Piece::FerrisStand) {
            jv::Object& wheel = object.AddChild("FerrisWheel");
            wheel.SetLocalPosition({0.0f, 6.0f, 0.0f});
            wheel.Add<jv::MeshRenderer>(ParkPiece(Piece::FerrisWheel, 1, kFarDetail), jv::Material{});
        }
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

}  // namespace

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
    station.Add<jv::MeshRenderer>(PlatformMesh(deck), jv::Material{});
    constexpr std::array<ClipId, 3> kClips{ClipId::Wave, ClipId::Cheer, ClipId::Wave};
    const std::vector<std::uint32_t> seeds = CrowdSeeds(seed * 31u + 5u, static_cast<int>(kClips.size()));
    for (std::size_t i = 0; i < kClips.size(); ++i) {
        jv::Object& guest = station.AddChild("Guest");
        guest.SetLocalPosition({-0.4f + 0.3f * static_cast<float>(i % 2), 0.0f, -2.5f + 2.5f * static_cast<float>(i)});
        guest.SetLocalEuler({0.0f, -90.0f + 20.0f * (static_cast<float>(i) - 1.0f), 0.0f});  // facing the rails
        guest.Add<GuestRig>(GuestRigSettings{.seed = seeds[i],
                                             .detail = 0.6f,
                                             .clip = kClips[i],
                                             .clipOffset = 0.4f * static_cast<float>(i),
                                             .mood = Mood::Joy});
    }
    return station;
}

jv::Object& SpawnRidePark(jv::Object& parent, const jv::Spline& track, const RideParkSettings& settings) {
    jv::Object& root = parent.AddChild("Park");
    Placer placer{root, SampleGround(track), jv::RandomStream(settings.seed * 7919u + 3u)};
    const glm::vec3 middle = Middle(placer.trackSamples);
    const Bounds bounds = LawnBounds(placer.trackSamples);
    AddLawn(placer, bounds);
    jv::Object& walk = root.AddChild("Walk");
    walk.Add<jv::MeshRenderer>(WalkMesh(track, settings.seed, settings),
                               jv::Material{.castsShadow = false, .softShadow = true});
    AddTrackside(placer, track, settings);
    AddFarPark(placer, track, bounds, settings);
    AddNearTrees(placer, track, settings);
    AddLandmarks(placer, middle, settings);
    AddHills(placer, middle, settings);
    AddClouds(placer, middle, settings);
    return root;
}

jv::SplinePath& AddTrack(jv::Object& parent, const jv::Spline& spline, std::uint32_t seed,
                         const TrackSettings& settings) {
    jv::Object& track = parent.AddChild("Track");
    auto& path = track.Add<jv::SplinePath>(spline);
    const SharedMesh mesh =
        MeshCache::Shared().Get("CoasterTrack", seed, kTrackDetail,
                                [&](std::uint32_t, float detail) { return BuildTrack(spline, settings, detail); });
    track.Add<jv::MeshRenderer>(mesh, jv::Material{});
    return path;
}

CartRig AddCart(jv::Object& parent, std::uint32_t seed, const std::vector<GuestTrigger>& triggers, CartLook look) {
    CartRig cart;
    cart.object = &parent.AddChild("Cart");
    jv::Object& body = cart.object->AddChild("Body");
    body.SetLocalScale(glm::vec3(look.scale));
    body.Add<jv::MeshRenderer>(ParkPiece(Piece::Cart, seed, look.detail), jv::Material{.perPixelLight = true});
    cart.seats = &cart.object->AddChild("Seats");
    cart.seats->SetLocalScale(glm::vec3(look.scale));
    const std::vector<std::uint32_t> seeds = CrowdSeeds(seed, 2);
    for (std::size_t i = 0; i < cart.riders.size(); ++i) {
        jv::Object& rider = cart.seats->AddChild(i == 0 ? "RiderLeft" : "RiderRight");
        const float side = i == 0 ? -1.0f : 1.0f;
        rider.SetLocalPosition({side * 0.27f, kCartSeatHeight, kCartRearSeat});
        rider.SetLocalScale(glm::vec3(kCartRiderScale));
        cart.riders[i] = &rider.Add<GuestRig>(GuestRigSettings{.seed = seeds[i],
                                                               .detail = kRiderDetail * look.detail,
                                                               .clip = ClipId::Sit,
                                                               .clipOffset = 0.5f * static_cast<float>(i),
                                                               .groundShadow = false,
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

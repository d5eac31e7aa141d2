#include "art/Track.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "art/MeshBuilder.h"

namespace art {
namespace {

constexpr float kTurnProbe = 0.5f;  // metres ahead and behind where the turn is measured

// Signed heading change per metre around the vertical, in radians (positive turns right).
float TurnRate(const jv::Spline& spline, float fraction) {
    const float length = std::max(spline.Length(), 1e-3f);
    const float probe = kTurnProbe / length;
    const glm::vec3 behind = spline.TangentAt(fraction - probe);
    const glm::vec3 ahead = spline.TangentAt(fraction + probe);
    const float before = std::atan2(behind.x, behind.z);
    float change = std::atan2(ahead.x, ahead.z) - before;
    change = std::remainder(change, glm::two_pi<float>());
    return change / (2.0f * kTurnProbe);
}

std::vector<float> Fractions(const jv::Spline& spline, float spacing) {
    const int count = std::max(2, static_cast<int>(std::ceil(spline.Length() / spacing)));
    std::vector<float> fractions;
    for (int i = 0; i <= count; ++i) {
        fractions.push_back(static_cast<float>(i) / static_cast<float>(count));
    }
    return fractions;
}

void Sweep(MeshBuilder& b, const std::vector<glm::vec3>& points, float radius, Colour colour, int sides) {
    b.Tube({.points = points,
            .radii = {radius},
            .colour = colour,
            .gloss = Gloss::Paint,
            .sides = sides,
            .samplesPerSpan = 1});
}

// The part's own share of `all`: a tie or support at the part's end belongs to the next part, but for the last.
std::vector<float> Within(const std::vector<float>& all, TrackPart part) {
    std::vector<float> within;
    for (float f : all) {
        if (f >= part.from && (f < part.to || part.to >= 1.0f)) {
            within.push_back(f);
        }
    }
    return within;
}

// The swept samples that cover the part: from the last at or before its start to the first at or after its
// end, so that neighbouring parts share their end samples.
std::vector<float> Covering(const std::vector<float>& all, TrackPart part) {
    std::vector<float> covering;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool beforeEnd = i == 0 || all[i - 1] < part.to;
        const bool afterStart = i + 1 == all.size() || all[i + 1] > part.from;
        if (beforeEnd && afterStart) {
            covering.push_back(all[i]);
        }
    }
    return covering;
}

void Rails(MeshBuilder& b, const jv::Spline& spline, const TrackSettings& s, TrackPart part) {
    std::vector<glm::vec3> left;
    std::vector<glm::vec3> right;
    std::vector<glm::vec3> spine;
    for (float f : Covering(Fractions(spline, s.sampleSpacing / b.Detail()), part)) {
        const TrackFrame frame = TrackFrameAt(spline, f, s);
        left.push_back(frame.position - frame.right * (s.railGap * 0.5f));
        right.push_back(frame.position + frame.right * (s.railGap * 0.5f));
        spine.push_back(frame.position - frame.up * s.spineDrop);
    }
    Sweep(b, left, s.railRadius, s.rails, b.Scaled(10, 5));
    Sweep(b, right, s.railRadius, s.rails, b.Scaled(10, 5));
    Sweep(b, spine, s.spineRadius, s.spine, b.Scaled(8, 5));
}

// Each tie dips from one rail to the spine and back up: a shallow curve, not a plank.
void Ties(MeshBuilder& b, const jv::Spline& spline, const TrackSettings& s, TrackPart part) {
    for (float f : Within(Fractions(spline, s.tieSpacing), part)) {
        const TrackFrame frame = TrackFrameAt(spline, f, s);
        const glm::vec3 half = frame.right * (s.railGap * 0.5f);
        b.Tube(
            {.points = {frame.position - half, frame.position - frame.up * (s.spineDrop * 0.8f), frame.position + half},
             .radii = {0.045f},
             .colour = s.ties,
             .gloss = Gloss::Paint,
             .sides = b.Scaled(6, 3),
             .samplesPerSpan = b.Scaled(4, 2)});
    }
}

void Supports(MeshBuilder& b, const jv::Spline& spline, const TrackSettings& s, TrackPart part) {
    for (float f : Within(Fractions(spline, s.supportSpacing), part)) {
        const TrackFrame frame = TrackFrameAt(spline, f, s);
        const glm::vec3 top = frame.position - frame.up * s.spineDrop;
        if (top.y < s.minSupportHeight) {
            continue;
        }
        const glm::vec3 side = glm::normalize(glm::vec3(frame.right.x, 0.0f, frame.right.z)) * s.supportSpread;
        for (float sign : {-1.0f, 1.0f}) {
            const glm::vec3 foot{top.x + side.x * sign, 0.0f, top.z + side.z * sign};
            b.Tube({.points = {foot, top},
                    .radii = {s.supportRadius, s.supportRadius * 0.75f},
                    .colour = s.supports,
                    .gloss = Gloss::Paint,
                    .sides = b.Scaled(8, 4),
                    .samplesPerSpan = 1,
                    .roundCaps = false});
        }
        const glm::vec3 middle{top.x, top.y * 0.5f, top.z};  // the cross-bar joins the legs half way up
        b.Tube({.points = {middle - side * 0.5f, middle + side * 0.5f},
                .radii = {s.supportRadius * 0.5f},
                .colour = s.supports,
                .gloss = Gloss::Paint,
                .sides = b.Scaled(6, 3),
                .samplesPerSpan = 1});
    }
}

}  // namespace

TrackFrame TrackFrameAt(const jv::Spline& spline, float fraction, const TrackSettings& settings) {
    TrackFrame frame;
    frame.position = spline.PositionAt(fraction);
    frame.forward = spline.TangentAt(fraction);
    const glm::vec3 level = jv::SafeNormalize(glm::cross(glm::vec3(0, 1, 0), frame.forward), {1, 0, 0});
    const glm::vec3 up = glm::normalize(glm::cross(frame.forward, level));
    const float bank = std::clamp(TurnRate(spline, fraction) * settings.bankPerTurn, -settings.maxBankDegrees,
                                  settings.maxBankDegrees);
    // Lean into the turn: a right turn tips the top towards the right.
    const glm::quat lean = glm::angleAxis(glm::radians(-bank), frame.forward);
    frame.right = lean * level;
    frame.up = lean * up;
    return frame;
}

jv::MeshData BuildTrack(const jv::Spline& spline, const TrackSettings& settings, float detail, TrackPart part) {
    MeshBuilder b{detail};
    if (spline.Length() <= 0.0f || part.to <= part.from) {
        return b.Build();
    }
    Rails(b, spline, settings, part);
    Ties(b, spline, settings, part);
    Supports(b, spline, settings, part);
    return b.Build();
}

}  // namespace art

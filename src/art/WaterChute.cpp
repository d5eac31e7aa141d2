/*
 * Builds the meshes of a water chute by sweeping 2D cross-sections along +Z, and scrolls an object
 * to make its pattern flow. The section builders turn the settings into outlines of points,
 * normals and colours, Extrude sweeps each outline into a MeshBuilder, and the three mesh
 * functions run this inside a MeshCache builder. WaterChuteSurface is the one formula for the
 * water's height, shared by the water's section and the streaks on it, so both follow a change to
 * the trough. ScrollLoop stands apart from the meshes: it notes its object's position at creation
 * and then places the object relative to that each unpaused frame.
 */
#include "art/WaterChute.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "art/MeshBuilder.h"
#include "art/SeedMix.h"
#include "engine/scene/Object.h"
#include "engine/time/Host.h"
#include "engine/time/Time.h"

namespace art {
namespace {

// One run of the chute's cross-section (x, y), left to right, with its outward normals.
struct Section {
    // The three lists run in parallel: Extrude reads normals and colours at each point's index, so
    // they must be as long as `points`. Arc leaves `colours` empty, and its result must go through
    // Striped before it is swept.
    std::vector<glm::vec2> points;
    std::vector<glm::vec2> normals;
    std::vector<Colour> colours;  // one a point; a striped section flips to `other` on odd stripes
    bool striped = false;
    Colour other{0.0f};
    float gloss = Gloss::Paint;
};

constexpr float kPlainStep = 4.0f;     // metres between rings of an unstriped section, for fog and bend
constexpr float kWaterInset = 0.7f;    // of the divider's radius: where the water meets a divider
constexpr float kDividerSink = 0.3f;   // of the divider's radius: its centre below the water's edge
constexpr float kRailOverhang = 0.3f;  // of the rail's radius: outwards of the wall
constexpr float kSheenLift = 0.015f;   // metres above the water
constexpr int kStreaksPerPeriod = 3;

// Maps the low 16 bits to 0..1 with both ends included; higher bits are ignored, so callers shift
// the bits they want down first.
float Unit(std::uint32_t value) {
    constexpr float kScale = 1.0f / 65535.0f;
    return static_cast<float>(value & 0xFFFFu) * kScale;
}

float HalfWidth(const WaterChuteSettings& s) {
    return static_cast<float>(s.lanes) * s.laneWidth * 0.5f;
}

// With three lanes of 1.5 the half width is 2.25, so the lanes' middles lie at -1.5, 0 and 1.5.
float LaneMiddle(const WaterChuteSettings& s, int lane) {
    return -HalfWidth(s) + (static_cast<float>(lane) + 0.5f) * s.laneWidth;
}

// An x on the line between two lanes counts to the right-hand one, and an x outside the chute to
// the nearest outer lane. With the defaults x = 0.8 gives floor(3.05 / 1.5) = 2, and x = -3 gives
// -1, clamped to 0.
int LaneAt(const WaterChuteSettings& s, float x) {
    const int lane = static_cast<int>(std::floor((x + HalfWidth(s)) / s.laneWidth));
    return std::clamp(lane, 0, s.lanes - 1);
}

// Samples one lane's water from edge to edge in `steps` equal parts, so `steps` must be above
// zero. Both ends stop short of the lane's edge by the inset. At a divider of radius 0.1 that is
// 0.07 from its middle, where the divider's arc stands above the water and covers the water's end.
Section WaterSection(const WaterChuteSettings& s, int lane, int steps) {
    const float middle = LaneMiddle(s, lane);
    const float inset = s.dividerRadius * kWaterInset;
    const float from = middle - s.laneWidth * 0.5f + inset;
    const float to = middle + s.laneWidth * 0.5f - inset;
    Section section{.gloss = Gloss::Balloon};
    for (int i = 0; i <= steps; ++i) {
        const float x = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
        const float across = (x - middle) / (s.laneWidth * 0.5f);
        // The derivative of the surface's trough * across² by x; the normal is then (-slope, 1),
        // which leans towards the lane's middle on both sides.
        const float slope = 2.0f * s.trough * across / (s.laneWidth * 0.5f);
        section.points.push_back({x, WaterChuteSurface(s, x)});
        section.normals.push_back(glm::normalize(glm::vec2(-slope, 1.0f)));
        // Squaring keeps the middle of the lane mostly deep in colour: halfway to the edge only a
        // quarter of the shallows' colour is mixed in.
        section.colours.push_back(glm::mix(s.water, s.shallows, across * across));
    }
    return section;
}

// An arc of `radius` about `centre` from `fromDegrees` to `toDegrees` (0 is +x, 90 is up).
Section Arc(glm::vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Section section;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        const glm::vec2 normal{std::cos(angle), std::sin(angle)};
        section.points.push_back(centre + normal * radius);
        section.normals.push_back(normal);
    }
    return section;
}

Section Striped(Section section, const WaterChuteSettings& s) {
    // Even stripes take these colours and odd ones `other`, so the first stripe at z = 0 has the
    // `stripe` colour.
    section.colours.assign(section.points.size(), s.stripe);
    section.striped = true;
    section.other = s.stripeOther;
    return section;
}

Section Flat(glm::vec2 from, glm::vec2 to, glm::vec2 normal, Colour colour, float gloss) {
    return {.points = {from, to}, .normals = {normal, normal}, .colours = {colour, colour}, .gloss = gloss};
}

// The outer wall on the side `side` (-1 left, +1 right): its inner face, its striped rail and its outside.
void AddWallSections(std::vector<Section>& sections, const WaterChuteSettings& s, float side, int arcSteps) {
    const float edge = side * HalfWidth(s);
    const float top = s.waterHeight + s.wallHeight;
    // By default the wall stands at x = 2.25 with its top at y = 1.0, and the rail's centre at
    // (2.286, 0.88). The rail so reaches from 2.166 to 2.406, hanging over the water's side, and
    // its highest point is exactly the wall's top.
    const glm::vec2 railCentre{edge + side * s.railRadius * kRailOverhang, top - s.railRadius};
    const glm::vec2 inward{-side, 0.0f};
    sections.push_back(
        Flat({edge, s.waterHeight + s.trough - 0.02f}, {edge, railCentre.y}, inward, s.stripe, Gloss::Paint));
    // Over the top from the water's side to the outside.
    const float inner = side < 0.0f ? 0.0f : 180.0f;
    // The left rail is therefore listed right to left and the right one left to right, so code
    // that needs points ordered by x must sort them, as AddNearCap does.
    const float outer = side < 0.0f ? 180.0f : 0.0f;
    sections.push_back(Striped(Arc(railCentre, s.railRadius, inner, outer, arcSteps), s));
    const float outsideX = railCentre.x + side * s.railRadius;
    sections.push_back(Flat({outsideX, railCentre.y}, {outsideX, 0.0f}, {side, 0.0f}, s.outside, Gloss::Paint));
}

std::vector<Section> WaterSections(const WaterChuteSettings& s, const MeshBuilder& b) {
    const int waterSteps = b.Scaled(8, 4);
    std::vector<Section> sections;
    for (int lane = 0; lane < s.lanes; ++lane) {
        sections.push_back(WaterSection(s, lane, waterSteps));
    }
    return sections;
}

// The walls, rails and dividers.
std::vector<Section> FrameSections(const WaterChuteSettings& s, const MeshBuilder& b) {
    const int arcSteps = b.Scaled(6, 3);
    std::vector<Section> sections;
    AddWallSections(sections, s, -1.0f, arcSteps);
    AddWallSections(sections, s, 1.0f, arcSteps);
    for (int divider = 1; divider < s.lanes; ++divider) {
        const float x = -HalfWidth(s) + static_cast<float>(divider) * s.laneWidth;
        // The sink puts both feet of the arc under the water: by default they end at y = 0.65,
        // where the water beside them stands at about 0.66. A smaller sink or a deeper trough
        // shifts this, so check the feet when changing either.
        const glm::vec2 centre{x, s.waterHeight + s.trough - s.dividerRadius * kDividerSink};
        sections.push_back(Striped(Arc(centre, s.dividerRadius, 180.0f, 0.0f, arcSteps), s));
    }
    return sections;
}

// Positions from 0 to `length`, `step` apart, with the last one pulled back to `length`: a length
// of 9 in steps of 4 gives 0, 4, 8 and 9. At least two come back, which Extrude relies on when it
// reads the first. `step` must be above zero, as it divides.
std::vector<float> Stations(float length, float step) {
    std::vector<float> stations;
    const int count = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int i = 0; i <= count; ++i) {
        stations.push_back(std::min(length, static_cast<float>(i) * step));
    }
    return stations;
}

// Sweeps a section along +Z. Striped sections get rings of their own at each stripe's ends, so that the
// colours meet at a sharp edge.
void Extrude(MeshBuilder& b, const Section& section, float length, float stripeLength) {
    // Stripes are cut from z = 0, and a last stripe may be shorter. A length of 100 with stripes
    // of 2 gives 50 stripes, an even number, so a following section can begin with the first
    // colour again.
    const std::vector<float> stations = Stations(length, section.striped ? stripeLength : kPlainStep);
    const auto ring = [&](float z, bool odd) {
        std::vector<std::uint32_t> indices;
        for (std::size_t i = 0; i < section.points.size(); ++i) {
            const glm::vec2 p = section.points[i];
            const glm::vec2 n = section.normals[i];
            const Colour colour = odd ? section.other : section.colours[i];
            indices.push_back(b.AddVertex({p.x, p.y, z}, {n.x, n.y, 0.0f}, colour, section.gloss));
        }
        return indices;
    };
    std::vector<std::uint32_t> previous = ring(stations[0], false);
    for (std::size_t k = 1; k < stations.size(); ++k) {
        // k counts rings from 1, so the stretch ending at ring 1 is stripe 0 and even values of k
        // end the odd stripes.
        const bool odd = section.striped && k % 2 == 0;
        if (section.striped) {
            // A fresh ring at the same z as the last one, in this stripe's colour. Sharing the
            // ring would blend the two colours along the stripe; unstriped sections do share it,
            // which saves vertices.
            previous = ring(stations[k - 1], odd);
        }
        const std::vector<std::uint32_t> next = ring(stations[k], odd);
        for (std::size_t i = 0; i + 1 < next.size(); ++i) {
            b.AddOrientedTriangle(previous[i], previous[i + 1], next[i]);
            b.AddOrientedTriangle(previous[i + 1], next[i + 1], next[i]);
        }
        previous = next;
    }
}

// The chute's near end, closed from its top outline down to the foot.
void AddNearCap(MeshBuilder& b, const std::vector<Section>& sections, Colour colour) {
    std::vector<glm::vec2> outline;
    for (const Section& section : sections) {
        outline.insert(outline.end(), section.points.begin(), section.points.end());
    }
    // The sections arrive as both walls, then dividers, then water, so only sorting by x makes
    // neighbours in the list neighbours across the chute.
    std::sort(outline.begin(), outline.end(), [](glm::vec2 a, glm::vec2 c) { return a.x < c.x; });
    const glm::vec3 facing{0.0f, 0.0f, -1.0f};
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 c = outline[i + 1];
        // Each pair of neighbours gives an upright quad down to y = 0. It has vertices of its own
        // because it faces -Z, while the swept rings' normals have no z part. Points sharing an x
        // give a quad without width.
        const std::uint32_t topA = b.AddVertex({a.x, a.y, 0.0f}, facing, colour, Gloss::Paint);
        const std::uint32_t topC = b.AddVertex({c.x, c.y, 0.0f}, facing, colour, Gloss::Paint);
        const std::uint32_t footA = b.AddVertex({a.x, 0.0f, 0.0f}, facing, colour, Gloss::Paint);
        const std::uint32_t footC = b.AddVertex({c.x, 0.0f, 0.0f}, facing, colour, Gloss::Paint);
        b.AddOrientedTriangle(topA, topC, footA);
        b.AddOrientedTriangle(topC, footC, footA);
    }
}

// A kite lying on the water: `start` is its tail as (x, z), its head is `length` further on, and
// it is broadest 35% of the way along. `width` is measured to one side, so a width of 0.07 makes a
// streak 0.14 across. Each corner takes the water's height at its own x; as that height doesn't
// change with z, the streak stays at the right height when it slides forward.
void AddStreak(MeshBuilder& b, const WaterChuteSettings& s, glm::vec2 start, float length, float width) {
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const auto at = [&](float x, float z) { return glm::vec3(x, WaterChuteSurface(s, x) + kSheenLift, z); };
    const std::uint32_t tail = b.AddVertex(at(start.x, start.y), up, s.sheen, Gloss::Balloon);
    const std::uint32_t left = b.AddVertex(at(start.x - width, start.y + length * 0.35f), up, s.sheen, Gloss::Balloon);
    const std::uint32_t head = b.AddVertex(at(start.x, start.y + length), up, s.sheen, Gloss::Balloon);
    const std::uint32_t right = b.AddVertex(at(start.x + width, start.y + length * 0.35f), up, s.sheen, Gloss::Balloon);
    b.AddOrientedTriangle(tail, left, head);
    b.AddOrientedTriangle(tail, head, right);
}

}  // namespace

float WaterChuteSurface(const WaterChuteSettings& settings, float x) {
    const float middle = LaneMiddle(settings, LaneAt(settings, x));
    // Runs from -1 to 1 across the lane, so the water rises by the square of it: by default 0.6 in
    // the middle, 0.62 halfway out and 0.68 at the edge. The clamp holds that edge height for an x
    // beyond the outer walls.
    const float across = std::clamp((x - middle) / (settings.laneWidth * 0.5f), -1.0f, 1.0f);
    return settings.waterHeight + settings.trough * across * across;
}

SharedMesh WaterChuteMesh(const WaterChuteSettings& settings, std::uint32_t key, float detail) {
    return MeshCache::Shared().Get("WaterChute", key, detail, [settings](std::uint32_t, float meshDetail) {
        MeshBuilder b{meshDetail};
        const std::vector<Section> frame = FrameSections(settings, b);
        for (const Section& section : frame) {
            Extrude(b, section, settings.length, settings.stripeLength);
        }
        if (settings.nearEnd) {
            std::vector<Section> outline = frame;
            // The water is taken here only for its outline, so that the cap also closes the lanes
            // below the surface; its swept mesh comes from WaterChuteWaterMesh.
            const std::vector<Section> water = WaterSections(settings, b);
            outline.insert(outline.end(), water.begin(), water.end());
            AddNearCap(b, outline, settings.outside);
        }
        return b.Build();
    });
}

SharedMesh WaterChuteWaterMesh(const WaterChuteSettings& settings, std::uint32_t key, float detail) {
    return MeshCache::Shared().GetWithoutCaster("WaterChuteWater", key, detail,
                                                [settings](std::uint32_t, float meshDetail) {
                                                    MeshBuilder b{meshDetail};
                                                    for (const Section& section : WaterSections(settings, b)) {
                                                        // Water sections aren't striped, so the stripe
                                                        // length has no effect here and the rings lie
                                                        // kPlainStep apart.
                                                        Extrude(b, section, settings.length, settings.stripeLength);
                                                    }
                                                    return b.Build();
                                                });
}

SharedMesh WaterSheenMesh(const WaterChuteSettings& settings, std::uint32_t key, float detail) {
    return MeshCache::Shared().GetWithoutCaster(
        "WaterChuteSheen", key, detail, [settings](std::uint32_t seed, float meshDetail) {
            constexpr float kShortest = 0.9f;
            constexpr float kLongest = 2.6f;
            constexpr float kNarrowest = 0.035f;
            constexpr float kWidest = 0.07f;
            constexpr float kSpread = 0.6f;  // of a lane's width, where streaks lie
            MeshBuilder b{meshDetail};
            // One period is left free at the far end for the scrolling, and a part period is
            // dropped: 100 metres with a period of 6 gives 15. A chute shorter than two periods
            // gets no streaks.
            const int periods = static_cast<int>((settings.length - settings.sheenPeriod) / settings.sheenPeriod);
            for (int lane = 0; lane < settings.lanes; ++lane) {
                for (int period = 0; period < periods; ++period) {
                    for (int streak = 0; streak < kStreaksPerPeriod; ++streak) {
                        // One mixed number serves all four of a streak's values, each read from a
                        // different 16-bit window. Length and z share no bits; the other windows
                        // overlap these. Changing the order or the shifts rearranges the streaks.
                        const std::uint32_t pick =
                            MixSeed(seed + static_cast<std::uint32_t>(lane) * 131u,
                                    static_cast<std::uint32_t>(period * kStreaksPerPeriod + streak));
                        const float length = glm::mix(kShortest, kLongest, Unit(pick));
                        const float x =
                            LaneMiddle(settings, lane) + (Unit(pick >> 8) - 0.5f) * settings.laneWidth * kSpread;
                        const float z = (static_cast<float>(period) + Unit(pick >> 16)) * settings.sheenPeriod;
                        // Keeps the head at least one period short of the chute's end, so that a
                        // shift of up to one period doesn't push it past. At length 18 and period
                        // 6, a streak of 2.6 starts at 9.4 at the latest.
                        AddStreak(b, settings, {x, std::min(z, settings.length - settings.sheenPeriod - length)},
                                  length, glm::mix(kNarrowest, kWidest, Unit(pick >> 4)));
                    }
                }
            }
            return b.Build();
        });
}

void ScrollLoop::OnCreate() {
    // Advance measures from this point, so moving the object by other means later is undone at the
    // next step.
    _start = GetObject().LocalPosition();
}

void ScrollLoop::OnFrame() {
    if (jv::Host(*this).Paused()) {
        return;
    }
    Advance(jv::Time::Delta());
}

void ScrollLoop::Advance(float seconds) {
    if (_settings.period <= 0.0f) {
        return;
    }
    // With a speed of 3 and a period of 6, 5.9 travelled plus 0.2 seconds makes 6.5, which wraps
    // to 0.5. The remainder is kept rather than reset to 0, so the motion doesn't stutter at the
    // wrap.
    _travelled = std::fmod(_travelled + seconds * _settings.speed, _settings.period);
    // fmod keeps the sign of its input, so a negative speed would leave the range: -0.5 becomes
    // 5.5 and the pattern flows backwards.
    if (_travelled < 0.0f) {
        _travelled += _settings.period;
    }
    // Set from the start rather than added to the current position, so rounding errors don't pile
    // up in the object's place. `axis` isn't normalised: its length scales both speed and period.
    GetObject().SetLocalPosition(_start + _settings.axis * _travelled);
}

}  // namespace art

/*
 * Turns parametric shapes into one growing triangle mesh of positions, normals, byte colours,
 * gloss and joint weights. Most shapes sample a grid or ring in their own frame and pass it to
 * EmitGrid or EmitFan, which settle the winding from the normals and feed AddVertex and
 * AddTriangle. There the top of the transform stack, the joint blend and the baked underside
 * colour take effect, so transforms and joints must be set before the shape that needs them.
 * Scaled fits the segment counts to the detail factor, and the Far form swaps small ellipsoids and
 * finely bevelled boxes for coarser ones. Build moves the finished mesh out.
 */
#include "art/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace art {
namespace {

constexpr float kTau = glm::two_pi<float>();
const Colour kUndersideTint{0.75f, 0.68f, 0.9f};

glm::u8vec4 ToBytes(Colour colour, float alpha = 1.0f) {
    glm::vec4 c = glm::clamp(glm::vec4(colour, alpha), 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(c);
}

// Shade that no light reaches still reads as violet: undersides drift towards A^2 x tint.
Colour BakeUnderside(Colour albedo, glm::vec3 normal, float amount) {
    // The edges run downwards on purpose: the result is 0 from normal.y = 0.3 upwards, 0.5 at
    // -0.35 and 1 at -1. A vertical wall (y = 0) already takes about 0.14 of the effect.
    float facingDown = glm::smoothstep(0.3f, -1.0f, normal.y);
    return glm::mix(albedo, albedo * albedo * kUndersideTint, amount * facingDown);
}

// A vector too short to have a direction gives the fallback instead of a division by nearly zero,
// which would put NaNs into the mesh.
glm::vec3 SafeNormalize(glm::vec3 v, glm::vec3 fallback) {
    float length = glm::length(v);
    return length > 1e-8f ? v / length : fallback;
}

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only steer the slope there,
// which is half of p2 - p0 at p1 and half of p3 - p1 at p2.
template <typename T>
T CatmullRomPoint(const T& p0, const T& p1, const T& p2, const T& p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

template <typename T>
std::vector<T> CatmullRomCurve(const std::vector<T>& points, int samplesPerSpan) {
    // With fewer than two points there is no span to sample, and one sample a span would give back
    // the control points anyway.
    if (points.size() < 2 || samplesPerSpan <= 1) {
        return points;
    }
    std::vector<T> out;
    int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i < last; ++i) {
        // The end spans lack an outer neighbour, so the end point stands in for it.
        const T& p0 = points[std::max(i - 1, 0)];
        const T& p3 = points[std::min(i + 2, last)];
        // Each span leaves out its far end, which the next span emits as its start, and the last
        // point is added after the loop. Four points at three samples a span give 3 * 3 + 1 = 10
        // points, without duplicates that a lathe would take for creases.
        for (int s = 0; s < samplesPerSpan; ++s) {
            out.push_back(CatmullRomPoint(p0, points[i], points[i + 1], p3, float(s) / float(samplesPerSpan)));
        }
    }
    out.push_back(points.back());
    return out;
}

// Smooths each crease-free run of a lathe profile on its own; a repeated point stays a crease.
std::vector<glm::vec2> SmoothProfile(const std::vector<glm::vec2>& profile, int samplesPerSpan) {
    std::vector<glm::vec2> out;
    std::vector<glm::vec2> run;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        run.push_back(profile[i]);
        // The comparison is exact. A run stops at the first copy of a repeated point and the next
        // run starts with the second, so both copies reach the output and Lathe can still find the
        // crease there.
        bool runEnds = i + 1 == profile.size() || profile[i + 1] == profile[i];
        if (runEnds) {
            std::vector<glm::vec2> smooth = CatmullRomCurve(run, samplesPerSpan);
            out.insert(out.end(), smooth.begin(), smooth.end());
            run.clear();
        }
    }
    return out;
}

}  // namespace

// Applied to a vector, the turn about Z comes first, then X, then Y, each about the fixed axes.
glm::quat Euler(float xDegrees, float yDegrees, float zDegrees) {
    glm::quat x = glm::angleAxis(glm::radians(xDegrees), glm::vec3(1, 0, 0));
    glm::quat y = glm::angleAxis(glm::radians(yDegrees), glm::vec3(0, 1, 0));
    glm::quat z = glm::angleAxis(glm::radians(zDegrees), glm::vec3(0, 0, 1));
    return y * x * z;
}

// A point is scaled first, then rotated, then moved, so the scale acts along the object's own axes
// and does not stretch the position.
glm::mat4 Place(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
}

std::vector<glm::vec3> CatmullRom(const std::vector<glm::vec3>& points, int samplesPerSpan) {
    return CatmullRomCurve(points, samplesPerSpan);
}

std::vector<glm::vec2> CatmullRom(const std::vector<glm::vec2>& points, int samplesPerSpan) {
    return CatmullRomCurve(points, samplesPerSpan);
}

// Rounds to nearest, then applies the floor that keeps a shape closed: 24 at detail 0.5 gives 12,
// while 10 with a minimum of 6 gives 6 rather than 5.
int MeshBuilder::Scaled(int count, int minimum) const {
    return std::max(minimum, static_cast<int>(std::lround(static_cast<float>(count) * _detail)));
}

void MeshBuilder::PushTransform(const glm::mat4& transform) {
    // The new transform acts inside the ones already pushed, and the stack stores the combined
    // result, so a pop restores the parent without any inverse. The normal matrix is the inverse
    // transpose, which keeps normals perpendicular under uneven scale; the transform must
    // therefore be invertible.
    glm::mat4 combined = Current() * transform;
    _transforms.push_back({combined, glm::transpose(glm::inverse(glm::mat3(combined)))});
}

void MeshBuilder::PopTransform() {
    if (!_transforms.empty()) {
        _transforms.pop_back();
    }
}

glm::mat4 MeshBuilder::Current() const {
    return _transforms.empty() ? glm::mat4(1.0f) : _transforms.back().matrix;
}

glm::mat3 MeshBuilder::CurrentNormalMatrix() const {
    return _transforms.empty() ? glm::mat3(1.0f) : _transforms.back().normalMatrix;
}

// Applies to vertices added from now on, until the next call; those already in the mesh keep their
// joints.
void MeshBuilder::SetJointBlend(std::uint8_t first, std::uint8_t second, float secondWeight) {
    auto weight = static_cast<std::uint8_t>(std::lround(std::clamp(secondWeight, 0.0f, 1.0f) * 255.0f));
    // One joint given twice, or a second weight that rounds to zero, becomes a plain single-joint
    // binding.
    if (first == second || weight == 0) {
        _joints = {first, 0, 0, 0};
        _weights = {255, 0, 0, 0};
        return;
    }
    _joints = {first, second, 0, 0};
    // The first weight is the remainder, not a rounding of its own, so that the two sum to exactly
    // 255: a second weight of 0.25 gives 64 and 191.
    _weights = {static_cast<std::uint8_t>(255 - weight), weight, 0, 0};
}

std::uint32_t MeshBuilder::AddVertex(glm::vec3 position, glm::vec3 normal, Colour colour, float gloss,
                                     float underside) {
    glm::mat4 m = Current();
    // The underside colour below is baked from this transformed normal, so a shape that is turned
    // over darkens on the side that ends up facing down.
    glm::vec3 worldNormal = SafeNormalize(CurrentNormalMatrix() * normal, {0, 1, 0});
    jv::MeshVertex v;
    v.position = glm::vec3(m * glm::vec4(position, 1.0f));
    v.normal = worldNormal;
    v.color = ToBytes(BakeUnderside(colour, worldNormal, underside));
    v.gloss = static_cast<std::uint8_t>(std::lround(std::clamp(gloss, 0.0f, 1.0f) * 255.0f));
    v.joints = _joints;
    v.weights = _weights;
    _mesh.vertices.push_back(v);
    return static_cast<std::uint32_t>(_mesh.vertices.size() - 1);
}

// Shapes wind their triangles in their own space; a mirroring transform turns them inside out.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A negative determinant means an odd number of mirrored axes, such as a scale of -1 on X
    // alone. Two mirrored axes amount to a rotation and leave the winding as it is.
    bool mirrored = glm::determinant(glm::mat3(Current())) < 0.0f;
    if (mirrored) {
        std::swap(b, c);
    }
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
}

// Winds a triangle to agree with the normals of its three corners. The vertices are read back
// already transformed, so a mirror is accounted for here and going through AddTriangle as well
// would turn the winding twice.
void MeshBuilder::AddOrientedTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const jv::MeshVertex& va = _mesh.vertices[a];
    const jv::MeshVertex& vb = _mesh.vertices[b];
    const jv::MeshVertex& vc = _mesh.vertices[c];
    glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    bool agrees = glm::dot(face, va.normal + vb.normal + vc.normal) >= 0.0f;
    if (!agrees) {
        std::swap(b, c);
    }
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
}

// Gives the mesh away by move, so it is called after the last shape. The transform stack and the
// joint blend are not reset.
jv::MeshData MeshBuilder::Build() {
    return std::move(_mesh);
}

// Copies a finished mesh in under the current transform. Colours, gloss, joints and weights stay
// as they are in the source: the current joint blend is not applied, and the underside is not
// baked a second time.
MeshBuilder& MeshBuilder::Append(const jv::MeshData& mesh) {
    // Taken before the vertices are added, so that the source's indices can be shifted past those
    // already present.
    auto offset = static_cast<std::uint32_t>(_mesh.vertices.size());
    glm::mat4 m = Current();
    glm::mat3 normalMatrix = CurrentNormalMatrix();
    for (jv::MeshVertex v : mesh.vertices) {
        v.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
        v.normal = SafeNormalize(normalMatrix * v.normal, {0, 1, 0});
        _mesh.vertices.push_back(v);
    }
    // A mirror turns the winding inside out: turn it back.
    bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    // Indices left over after the last full triple are dropped.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint32_t a = mesh.indices[i] + offset;
        std::uint32_t b = mesh.indices[i + 1] + offset;
        std::uint32_t c = mesh.indices[i + 2] + offset;
        if (mirrored) {
            std::swap(b, c);
        }
        _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
    }
    return *this;
}

// Expects (cols + 1) * (rows + 1) vertices, row after row, with positions and normals in the same
// space. A pole flag says that all points of that row coincide.
void MeshBuilder::EmitGrid(const std::vector<GridVertex>& grid, int cols, int rows, float gloss, float underside,
                           bool poleFirstRow, bool poleLastRow) {
    auto at = [&](int i, int j) -> const GridVertex& { return grid[static_cast<std::size_t>(j * (cols + 1) + i)]; };
    // Orientation: compare the winding with the normals over the whole grid, so that callers may
    // lay out rows and columns in either direction.
    auto agreement = [&](const GridVertex& a, const GridVertex& b, const GridVertex& c) {
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        return glm::dot(face, a.normal + b.normal + c.normal);
    };
    // Each term grows with the triangle's area, so large faces decide and collapsed ones count for
    // nothing. The single answer holds for the whole grid, which keeps neighbouring triangles
    // consistent even where a few normals are bent.
    float facing = 0.0f;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            facing += agreement(at(i, j), at(i + 1, j), at(i, j + 1));
            facing += agreement(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
    bool flip = facing < 0.0f;
    auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (const GridVertex& v : grid) {
        AddVertex(v.position, v.normal, v.colour, gloss, underside);
    }
    auto index = [&](int i, int j) { return first + static_cast<std::uint32_t>(j * (cols + 1) + i); };
    auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        flip ? AddTriangle(a, c, b) : AddTriangle(a, b, c);
    };
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            // On a pole row two corners of this triangle are the same point, and on the last row
            // the same is true of the other triangle. Leaving them out saves zero-area faces: 6
            // columns by 4 rows give 48 - 12 = 36 triangles.
            if (!(poleFirstRow && j == 0)) {
                triangle(index(i, j), index(i + 1, j), index(i, j + 1));
            }
            if (!(poleLastRow && j == rows - 1)) {
                triangle(index(i + 1, j), index(i + 1, j + 1), index(i, j + 1));
            }
        }
    }
}

// Fills a ring with a flat-shaded fan. The ring is closed from its last point back to its first,
// so the first need not be repeated, and it may run in either direction because each triangle is
// wound to face along `normal`.
void MeshBuilder::EmitFan(glm::vec3 centre, const std::vector<glm::vec3>& ring, glm::vec3 normal, Colour colour,
                          float gloss, float underside) {
    std::uint32_t c = AddVertex(centre, normal, colour, gloss, underside);
    auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (const glm::vec3& p : ring) {
        AddVertex(p, normal, colour, gloss, underside);
    }
    auto count = static_cast<std::uint32_t>(ring.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t a = first + i;
        std::uint32_t b = first + (i + 1) % count;
        glm::vec3 side = glm::cross(ring[(i + 1) % count] - ring[i], centre - ring[i]);
        if (glm::dot(side, normal) >= 0.0f) {
            AddTriangle(a, b, c);
        } else {
            AddTriangle(b, a, c);
        }
    }
}

// A dot of a few pixels needs no more than the fewest faces that close it.
constexpr int kDotSegments = 4;
constexpr int kDotRings = 2;

MeshBuilder& MeshBuilder::Ellipsoid(const EllipsoidShape& s) {
    // The Far form draws such a dot as an octahedron of 4 * 2 * 2 - 8 = 8 triangles; otherwise the
    // floor of 6 by 4 applies.
    const bool dot = _form == Form::Far && std::max({s.radii.x, s.radii.y, s.radii.z}) <= kFarDot;
    int cols = dot ? kDotSegments : Scaled(s.segments, 6);
    int rows = dot ? kDotRings : Scaled(s.rings, 4);
    glm::mat4 local = Place(s.centre, s.rotation);
    std::vector<GridVertex> grid;
    grid.reserve(static_cast<std::size_t>((cols + 1) * (rows + 1)));
    for (int j = 0; j <= rows; ++j) {
        float theta = glm::pi<float>() * float(j) / float(rows);
        for (int i = 0; i <= cols; ++i) {
            // The last column repeats the first with its own vertices. Taking the angle from i %
            // cols gives both exactly the same position, so rounding cannot open a crack at the
            // seam.
            float phi = kTau * float(i % cols) / float(cols);
            glm::vec3 unit{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            // Dividing by the radii again gives the true normal of a stretched sphere. With radii
            // (2, 1, 1), the unit direction (0.71, 0.71, 0) gives about (0.45, 0.89, 0), leaning
            // towards the flatter side.
            glm::vec3 normal = SafeNormalize(unit / s.radii, {0, 1, 0});
            // Rows below the cut move up onto one plane and keep their x and z, so they fill a
            // flat base. The cut is measured on the unit sphere before radii and rotation: -0.5
            // with a vertical radius of 2 lies 1 below the centre.
            if (unit.y < s.flatBelow) {
                unit.y = s.flatBelow;
                normal = glm::vec3(0, -1, 0);
            }
            // Tilts the shading without moving the surface. On the flat base a bend of 1 cancels
            // the normal entirely, and the fallback then keeps the unbent one.
            normal = SafeNormalize(normal + glm::vec3(0, s.normalBendUp, 0), normal);
            glm::vec3 p = glm::vec3(local * glm::vec4(unit * s.radii, 1.0f));
            glm::vec3 n = glm::mat3(local) * normal;
            grid.push_back({p, n, s.colour});
        }
    }
    EmitGrid(grid, cols, rows, s.gloss, s.underside, true, true);
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(const LatheShape& s) {
    // Profile points are (radius, height) pairs. Smoothing, where asked for, works on each run
    // between creases.
    std::vector<glm::vec2> profile = s.smoothing > 0 ? SmoothProfile(s.profile, Scaled(s.smoothing, 2)) : s.profile;
    if (profile.size() < 2) {
        return *this;
    }
    bool closedSweep = s.sweepDegrees >= 360.0f;
    int blocks = s.stripes > 0 ? s.stripes * 2 : 1;
    // Stripes share the columns evenly and the division rounds down: 32 columns over 3 stripes
    // make 6 blocks of 5, so 30 columns in all. Every block keeps at least two.
    int perBlock = std::max(2, Scaled(s.segments, 8) / blocks);
    glm::mat4 local = Place(s.base, s.rotation);
    glm::mat3 turn(local);
    float sweep = glm::radians(std::min(s.sweepDegrees, 360.0f));

    // Slope normal at a profile point, taken from its neighbours on both sides, or from one side
    // only at an end or crease, so that the two copies of a creased point shade separately. A
    // profile that rises at constant radius has slope (0, 1) and normal (1, 0), outwards; one that
    // descends faces the axis, as an inner wall does.
    auto normalAt = [&](std::size_t k) {
        std::size_t last = profile.size() - 1;
        bool creaseBefore = k > 0 && profile[k - 1] == profile[k];
        bool creaseAfter = k < last && profile[k + 1] == profile[k];
        glm::vec2 a = (k == 0 || creaseBefore) ? profile[k] : profile[k - 1];
        glm::vec2 b = (k == last || creaseAfter) ? profile[k] : profile[k + 1];
        glm::vec2 t = b - a;
        return glm::vec2(t.y, -t.x);
    };
    // The colour changes at each band height passed. With bands at 0.2 and 0.5, a height of 0.1
    // keeps the base, 0.3 takes the band colour and 0.6 returns to the base.
    auto bandColour = [&](float height, Colour base) {
        int flips = 0;
        for (float h : s.bands) {
            flips += height > h ? 1 : 0;
        }
        return flips % 2 == 1 ? s.bandColour : base;
    };

    // Each row span and each stripe owns its vertices, so colours change on a clean line.
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        // The two copies of a creased point span no height, so there is no surface between them.
        if (profile[k] == profile[k + 1]) {
            continue;
        }
        // A row span takes one colour from its middle height, so a band edge falls on the nearest
        // profile point and not on the exact band height.
        float midHeight = 0.5f * (profile[k].y + profile[k + 1].y);
        for (int block = 0; block < blocks; ++block) {
            Colour base = (block % 2 == 1) ? s.stripeColour : s.colour;
            Colour colour = bandColour(midHeight, base);
            std::vector<GridVertex> grid;
            for (std::size_t row = k; row <= k + 1; ++row) {
                glm::vec2 pn = normalAt(row);
                for (int i = 0; i <= perBlock; ++i) {
                    // The end of one block and the start of the next reach the same numerator,
                    // hence the same angle, so separately owned vertices still meet.
                    float phi = sweep * float(block * perBlock + i) / float(blocks * perBlock);
                    glm::vec3 dir{std::cos(phi), 0.0f, std::sin(phi)};
                    glm::vec3 p = dir * profile[row].x + glm::vec3(0, profile[row].y, 0);
                    glm::vec3 n = SafeNormalize(dir * pn.x + glm::vec3(0, pn.y, 0), {0, 1, 0});
                    grid.push_back({glm::vec3(local * glm::vec4(p, 1.0f)), turn * n, colour});
                }
            }
            bool poleBottom = profile[k].x <= 0.0f;
            bool poleTop = profile[k + 1].x <= 0.0f;
            EmitGrid(grid, perBlock, 1, s.gloss, s.underside, poleBottom, poleTop);
        }
    }
    if (!closedSweep) {
        // A partial sweep is closed by the profile's own shape at both ends.
        for (float phi : {0.0f, sweep}) {
            glm::vec3 dir{std::cos(phi), 0.0f, std::sin(phi)};
            // The cross product points towards growing angle, which is out of the solid at the end
            // of the sweep and into it at the start, hence the sign. At angle 0 the side is (0, 0,
            // -1), while the sweep moves off towards +Z.
            glm::vec3 side = glm::cross(dir, glm::vec3(0, 1, 0)) * (phi > 0.0f ? 1.0f : -1.0f);
            std::vector<glm::vec3> ring;
            glm::vec3 centre(0.0f);
            for (const glm::vec2& point : profile) {
                ring.push_back(glm::vec3(local * glm::vec4(dir * point.x + glm::vec3(0, point.y, 0), 1.0f)));
                centre += ring.back() / float(profile.size());
            }
            EmitFan(centre, ring, turn * side, s.colour, s.gloss, s.underside);
        }
        // Leaves before the flat caps, so `capped` has an effect on full turns only.
        return *this;
    }
    // Flat caps where the profile does not reach the axis.
    auto cap = [&](glm::vec2 end, float outward) {
        if (end.x <= 0.0f) {
            return;
        }
        std::vector<glm::vec3> ring;
        // The same column count as the wall, so the cap's rim points meet the wall's.
        int count = blocks * perBlock;
        for (int i = 0; i < count; ++i) {
            float phi = kTau * float(i) / float(count);
            ring.push_back(glm::vec3(local * glm::vec4(std::cos(phi) * end.x, end.y, std::sin(phi) * end.x, 1.0f)));
        }
        glm::vec3 centre(local * glm::vec4(0, end.y, 0, 1.0f));
        EmitFan(centre, ring, turn * glm::vec3(0, outward, 0), bandColour(end.y, s.colour), s.gloss, s.underside);
    };
    if (s.capped) {
        // The first point is capped facing down and the last facing up, which fits a profile
        // listed from bottom to top.
        cap(profile.front(), -1.0f);
        cap(profile.back(), 1.0f);
    }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(const RoundedBoxShape& s) {
    if (_form == Form::Far && s.radius <= kFarBevel) {
        PlainBox(s);
        return *this;
    }
    // Stays just under the smallest half size so that the inner core keeps some thickness: half
    // sizes (1, 0.5, 0.2) with a radius of 0.5 give 0.1998.
    float radius = std::clamp(s.radius, 0.0f, 0.999f * std::min({s.halfSize.x, s.halfSize.y, s.halfSize.z}));
    glm::vec3 inner = s.halfSize - radius;
    int bevel = Scaled(s.bevelSegments, 1);
    // Offsets along one face axis: bevel arc samples, the flat span, then the other arc.
    auto axisSamples = [&](float innerHalf) {
        std::vector<float> v;
        for (int k = bevel; k >= 1; --k) {
            // The tangent spaces the samples at equal angles along the arc. With two bevel
            // segments they lie at 22.5 and 45 degrees, and at 45 degrees the face meets its
            // neighbour, which covers the other half of the edge.
            v.push_back(-innerHalf - radius * std::tan(glm::quarter_pi<float>() * float(k) / float(bevel)));
        }
        v.push_back(-innerHalf);
        v.push_back(innerHalf);
        for (int k = 1; k <= bevel; ++k) {
            v.push_back(innerHalf + radius * std::tan(glm::quarter_pi<float>() * float(k) / float(bevel)));
        }
        return v;
    };
    glm::mat4 local = Place(s.centre, s.rotation);
    glm::mat3 turn(local);
    for (int axis = 0; axis < 3; ++axis) {
        int ua = (axis + 1) % 3;
        int va = (axis + 2) % 3;
        std::vector<float> us = axisSamples(inner[ua]);
        std::vector<float> vs = axisSamples(inner[va]);
        for (float sign : {-1.0f, 1.0f}) {
            std::vector<GridVertex> grid;
            for (float v : vs) {
                for (float u : us) {
                    glm::vec3 q;
                    q[axis] = sign * s.halfSize[axis];
                    q[ua] = u;
                    q[va] = v;
                    // The nearest point of the inner core plus `radius` along the normal gives the
                    // rounded surface: flat in the middle, a cylinder along edges, a sphere at
                    // corners. With a zero radius the difference vanishes on the face and the face
                    // normal is used.
                    glm::vec3 core = glm::clamp(q, -inner, inner);
                    glm::vec3 faceNormal(0.0f);
                    faceNormal[axis] = sign;
                    glm::vec3 n = SafeNormalize(q - core, faceNormal);
                    glm::vec3 p = core + n * radius;
                    grid.push_back({glm::vec3(local * glm::vec4(p, 1.0f)), turn * n, s.colour});
                }
            }
            EmitGrid(grid, static_cast<int>(us.size()) - 1, static_cast<int>(vs.size()) - 1, s.gloss, s.underside,
                     false, false);
        }
    }
    return *this;
}

// Flat faces with flat normals, each corner its own vertex so that the edges stay sharp.
void MeshBuilder::PlainBox(const RoundedBoxShape& s) {
    const glm::mat4 local = Place(s.centre, s.rotation);
    const glm::mat3 turn(local);
    for (int axis = 0; axis < 3; ++axis) {
        const int ua = (axis + 1) % 3;
        const int va = (axis + 2) % 3;
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = sign;
            std::vector<GridVertex> grid;
            for (float v : {-1.0f, 1.0f}) {
                for (float u : {-1.0f, 1.0f}) {
                    glm::vec3 q;
                    q[axis] = sign * s.halfSize[axis];
                    q[ua] = u * s.halfSize[ua];
                    q[va] = v * s.halfSize[va];
                    grid.push_back({glm::vec3(local * glm::vec4(q, 1.0f)), turn * normal, s.colour});
                }
            }
            // One quad a face gives 24 vertices and 12 triangles. The bevel is ignored, but the
            // outer size matches the rounded box.
            EmitGrid(grid, 1, 1, s.gloss, s.underside, false, false);
        }
    }
}

MeshBuilder& MeshBuilder::Tube(const TubeShape& s) {
    if (s.points.size() < 2 || s.radii.empty()) {
        return *this;
    }
    int samples = Scaled(s.samplesPerSpan, 1);
    std::vector<glm::vec3> path = CatmullRomCurve(s.points, samples);
    std::vector<float> radiusControl = s.radii;
    // Missing radii repeat the last one and surplus ones are dropped: four points with radii 0.1
    // and 0.05 use 0.1, 0.05, 0.05, 0.05. One radius for each point keeps the radius curve in step
    // with the path, index for index.
    radiusControl.resize(s.points.size(), s.radii.back());
    std::vector<glm::vec2> radiusCurve;
    for (std::size_t i = 0; i < radiusControl.size(); ++i) {
        radiusCurve.push_back({radiusControl[i], 0.0f});
    }
    radiusCurve = CatmullRomCurve(radiusCurve, samples);
    int sides = Scaled(s.sides, 3);
    // Round caps need a few rings; below half detail a flat cap reads the same.
    bool roundCaps = s.roundCaps && _detail >= 0.5f + 0.1f;
    // Round caps start at a detail of about 0.6. Eight sides give 2 cap rings and sixteen give 4;
    // zero rings selects the flat discs at the end.
    int capRings = roundCaps ? std::max(2, sides / 4) : 0;
    std::size_t n = path.size();

    // Parallel-transport frames keep the tube from twisting.
    std::vector<glm::vec3> tangents(n);
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec3 a = path[i == 0 ? 0 : i - 1];
        glm::vec3 b = path[std::min(i + 1, n - 1)];
        tangents[i] = SafeNormalize(b - a, {0, 1, 0});
    }
    // The seed must not be nearly parallel to the first tangent, or the cross product below would
    // vanish; a steep start therefore uses X instead of Y.
    glm::vec3 seed = std::abs(tangents[0].y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    std::vector<glm::vec3> normals(n);
    normals[0] = SafeNormalize(glm::cross(glm::cross(tangents[0], seed), tangents[0]), {1, 0, 0});
    for (std::size_t i = 1; i < n; ++i) {
        // Removes the part of the previous normal that lies along the new tangent, so the frame
        // turns only as far as the bend requires.
        glm::vec3 projected = normals[i - 1] - tangents[i] * glm::dot(normals[i - 1], tangents[i]);
        normals[i] = SafeNormalize(projected, normals[i - 1]);
    }

    std::vector<GridVertex> grid;
    auto ring = [&](glm::vec3 centre, glm::vec3 t, glm::vec3 nrm, float radius, float along) {
        glm::vec3 b = glm::cross(t, nrm);
        // `along` is the sine of the latitude on the cap sphere: at 0.6 the ring moves 0.6 radii
        // along the tangent and shrinks to 0.8 of the radius. At 0 it is a plain body ring.
        float ringRadius = radius * std::sqrt(std::max(0.0f, 1.0f - along * along));
        for (int k = 0; k <= sides; ++k) {
            float a = kTau * float(k % sides) / float(sides);
            glm::vec3 radial = std::cos(a) * nrm + std::sin(a) * b;
            glm::vec3 normal = SafeNormalize(radial * std::sqrt(std::max(0.0f, 1.0f - along * along)) + t * along, t);
            grid.push_back({centre + radial * ringRadius + t * (along * radius), normal, s.colour});
        }
    };
    // Rows must follow one another along the tube, so this cap runs from its pole towards the
    // body. With two rings `along` goes -1, -0.71, then 0 at the first body ring; the far cap
    // mirrors that and ends on its own pole.
    for (int c = capRings; c >= 1; --c) {
        float along = -std::sin(glm::half_pi<float>() * float(c) / float(capRings));
        ring(path[0], tangents[0], normals[0], radiusCurve[0].x, along);
    }
    for (std::size_t i = 0; i < n; ++i) {
        ring(path[i], tangents[i], normals[i], radiusCurve[i].x, 0.0f);
    }
    for (int c = 1; c <= capRings; ++c) {
        float along = std::sin(glm::half_pi<float>() * float(c) / float(capRings));
        ring(path[n - 1], tangents[n - 1], normals[n - 1], radiusCurve[n - 1].x, along);
    }
    int rows = static_cast<int>(grid.size()) / (sides + 1) - 1;
    EmitGrid(grid, sides, rows, s.gloss, s.underside, roundCaps, roundCaps);
    if (!roundCaps) {
        // The discs own their vertices, with the tangent as normal, so the rim stays sharp against
        // the wall.
        for (std::size_t end : {std::size_t{0}, n - 1}) {
            std::vector<glm::vec3> capRing;
            glm::vec3 b = glm::cross(tangents[end], normals[end]);
            for (int k = 0; k < sides; ++k) {
                float a = kTau * float(k) / float(sides);
                capRing.push_back(path[end] + (std::cos(a) * normals[end] + std::sin(a) * b) * radiusCurve[end].x);
            }
            float outward = end == 0 ? -1.0f : 1.0f;
            EmitFan(path[end], capRing, tangents[end] * outward, s.colour, s.gloss, s.underside);
        }
    }
    return *this;
}

// `radius` reaches the middle of the tube and `thickness` is the tube's own radius, so the outer
// edge lies at their sum. Both directions wrap, so there are no poles.
MeshBuilder& MeshBuilder::Torus(const TorusShape& s) {
    int cols = Scaled(s.segments, 6);
    int rows = Scaled(s.sides, 3);
    glm::mat4 local = Place(s.centre, s.rotation);
    glm::mat3 turn(local);
    std::vector<GridVertex> grid;
    for (int j = 0; j <= rows; ++j) {
        float psi = kTau * float(j % rows) / float(rows);
        for (int i = 0; i <= cols; ++i) {
            float phi = kTau * float(i % cols) / float(cols);
            glm::vec3 dir{std::cos(phi), 0.0f, std::sin(phi)};
            glm::vec3 normal = dir * std::cos(psi) + glm::vec3(0, std::sin(psi), 0);
            glm::vec3 p = dir * s.radius + normal * s.thickness;
            grid.push_back({glm::vec3(local * glm::vec4(p, 1.0f)), turn * normal, s.colour});
        }
    }
    EmitGrid(grid, cols, rows, s.gloss, s.underside, false, false);
    return *this;
}

MeshBuilder& MeshBuilder::Patch(const PatchShape& s) {
    if (!s.surface) {
        return *this;
    }
    // Exact segments ignore the detail factor, for surfaces whose sample positions matter.
    int cols = s.exactSegments ? std::max(1, s.uSegments) : Scaled(s.uSegments, 3);
    int rows = s.exactSegments ? std::max(1, s.vSegments) : Scaled(s.vSegments, 2);
    constexpr float step = 1e-3f;
    std::vector<GridVertex> grid;
    for (int j = 0; j <= rows; ++j) {
        float v = float(j) / float(rows);
        for (int i = 0; i <= cols; ++i) {
            float u = s.wrapU ? float(i % cols) / float(cols) : float(i) / float(cols);
            glm::vec3 p = s.surface(u, v);
            // Differences are clamped to the 0..1 range and become one-sided at the borders. Only
            // their direction counts, since the normal is normalised.
            glm::vec3 du = s.surface(std::min(u + step, 1.0f), v) - s.surface(std::max(u - step, 0.0f), v);
            glm::vec3 dv = s.surface(u, std::min(v + step, 1.0f)) - s.surface(u, std::max(v - step, 0.0f));
            // The order of u and v chooses the front: a surface (v, 0, u) faces up and (u, 0, v)
            // faces down. Where an edge collapses to a point the normal falls back to up.
            glm::vec3 n = SafeNormalize(glm::cross(du, dv), {0, 1, 0});
            grid.push_back({p, n, s.colourAt ? s.colourAt(u, v) : s.colour});
        }
    }
    EmitGrid(grid, cols, rows, s.gloss, s.underside, false, false);
    if (s.doubleSided) {
        // Reversed normals make EmitGrid reverse the winding too. The back needs its own vertices
        // because each holds one normal and one baked colour.
        for (GridVertex& g : grid) {
            g.normal = -g.normal;
        }
        EmitGrid(grid, cols, rows, s.gloss, s.underside, false, false);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Star(const StarShape& s) {
    glm::mat4 local = Place(s.centre, s.rotation);
    glm::mat3 turn(local);
    int corners = s.points * 2;
    std::vector<glm::vec2> outline;
    for (int k = 0; k < corners; ++k) {
        // Starts at the top, so a tip points along +Y. Even corners are tips and odd ones notches:
        // five points give ten corners 36 degrees apart.
        float a = glm::half_pi<float>() + kTau * float(k) / float(corners);
        float r = (k % 2 == 0) ? s.radius : s.radius * s.innerRatio;
        outline.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    float halfDepth = 0.5f * s.depth;
    auto world = [&](glm::vec3 p) { return glm::vec3(local * glm::vec4(p, 1.0f)); };
    // Each face is a fan from a raised centre over a raised middle ring to the rim, so it looks puffed.
    for (float side : {-1.0f, 1.0f}) {
        glm::vec3 forward{0, 0, side};
        std::uint32_t centre =
            AddVertex(world(forward * (halfDepth + s.puff)), turn * forward, s.colour, s.gloss, s.underside);
        auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
        for (const glm::vec2& o : outline) {
            glm::vec3 radial = SafeNormalize(glm::vec3(o, 0.0f), {0, 1, 0});
            // With a depth of 0.2 and a puff of 0.1 the centre stands at 0.2, this ring at 0.16
            // and the rim at 0.1.
            glm::vec3 mid = glm::vec3(o * 0.55f, 0.0f) + forward * (halfDepth + s.puff * 0.6f);
            AddVertex(world(mid), turn * SafeNormalize(forward + radial * 0.45f, forward), s.colour, s.gloss,
                      s.underside);
            glm::vec3 rim = glm::vec3(o, 0.0f) + forward * halfDepth;
            AddVertex(world(rim), turn * SafeNormalize(forward + radial * 0.9f, forward), s.colour, s.gloss,
                      s.underside);
        }
        auto count = static_cast<std::uint32_t>(corners);
        for (std::uint32_t k = 0; k < count; ++k) {
            // Corners are stored as middle and rim pairs, hence the step of two; the modulo joins
            // the last corner to the first.
            std::uint32_t midA = first + 2 * k;
            std::uint32_t rimA = midA + 1;
            std::uint32_t midB = first + 2 * ((k + 1) % count);
            std::uint32_t rimB = midB + 1;
            // Both faces walk the outline in the same direction, so fixed winding would turn one
            // of them inside out.
            AddOrientedTriangle(centre, midA, midB);
            AddOrientedTriangle(midA, rimA, rimB);
            AddOrientedTriangle(midA, rimB, midB);
        }
    }
    // The rim band between the two faces.
    std::vector<GridVertex> band;
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k <= corners; ++k) {
            glm::vec2 o = outline[static_cast<std::size_t>(k % corners)];
            glm::vec3 radial = SafeNormalize(glm::vec3(o, 0.0f), {0, 1, 0});
            glm::vec3 forward{0, 0, side};
            // The same normal as the face's rim vertex at this corner, so the shading runs on over
            // the edge without a visible line.
            band.push_back({world(glm::vec3(o, side * halfDepth)),
                            turn * SafeNormalize(forward + radial * 0.9f, radial), s.colour});
        }
    }
    EmitGrid(band, corners, 1, s.gloss, s.underside, false, false);
    return *this;
}

}  // namespace art

#pragma once
// MeshBuilder composes the kit's primitive shapes into one jv::MeshData, so that a prop's code reads
// like a description of the object:
//
//     MeshBuilder b{detail};
//     b.Ellipsoid({.centre = {0, 1, 0}, .radii = {0.3f, 0.4f, 0.3f}, .colour = Palette::Candy.red, .gloss = 1});
//     jv::MeshData mesh = b.Build();
//
// Segment counts in the shape structs are those of detail 1; the builder scales every count by its
// detail factor (hero 1.25, queue 0.55-0.75, backdrop 0.4-0.65, shadow casters 0.4) and never goes
// below a count that keeps the shape recognisable. Normals are smooth; closed shapes are watertight
// once coincident positions are welded (seams and creases duplicate vertices). Every vertex gets the
// baked underside gradient: downward-facing surfaces move towards A^2 x (.75,.68,.9) by the shape's
// `underside` amount, so that shade stays violet even where no light reaches.
//
// Shapes are placed by their own centre/rotation fields and then by the builder's transform stack,
// and skinned to the builder's current joint (SetJoint). A triangle's winding agrees with its outward
// normal (cross(b - a, c - a) points out), which is the renderer's front face; Append takes finished
// meshes in the same convention.

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "art/Palette.h"
#include "engine/render/MeshData.h"

namespace art {

inline constexpr float kUnderside = 0.24f;         // baked gradient strength for most surfaces
inline constexpr float kFoliageUnderside = 0.44f;  // foliage darkens further underneath

// Gloss of the look's materials, 0..1.
struct Gloss {
    static constexpr float Ground = 0.0f;
    static constexpr float Cloth = 0.06f;
    static constexpr float Skin = 0.12f;
    static constexpr float Hair = 0.4f;
    static constexpr float Paint = 0.9f;
    static constexpr float Balloon = 1.0f;
};

// Near: every shape as described. Far: for a piece seen from so far off that a bevel of kFarBevel covers
// a pixel or less (FarForms.h says where that is); rounded boxes with no larger bevel are built as plain
// boxes (12 triangles in place of 108 or more), ellipsoids no larger than kFarDot (a flower, a knob: a
// dot of two or three pixels there) as eight triangles, and everything else as in the near form.
enum class Form { Near, Far };
inline constexpr float kFarBevel = 0.05f;  // metres
inline constexpr float kFarDot = 0.08f;    // metres, the largest radius

// Rotation from Euler degrees, applied Z, then X, then Y (the engine's order).
glm::quat Euler(float xDegrees, float yDegrees, float zDegrees);

struct EllipsoidShape {
    glm::vec3 centre{0.0f};
    glm::vec3 radii{0.5f};  // metres
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Colour colour = Palette::Cream;
    float gloss = 0.0f;
    float underside = kUnderside;
    int segments = 12;          // around the vertical axis
    int rings = 8;              // pole to pole
    float normalBendUp = 0.0f;  // 0..1: bends normals towards +Y (big heads read softer)
    float flatBelow = -1.0f;    // -1..1 of the radius: lower vertices are squashed onto this plane
};

struct LatheShape {
    glm::vec3 base{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<glm::vec2> profile;  // (radius, height) bottom to top; a repeated point makes a crease
    int smoothing = 0;               // Catmull-Rom samples per profile span at detail 1; 0 uses the points
    Colour colour = Palette::Cream;
    int stripes = 0;  // pairs of vertical stripes around; 0 is plain
    Colour stripeColour = Palette::Cream;
    std::vector<float> bands;  // heights where the colour flips between colour and bandColour
    Colour bandColour = Palette::Cream;
    float gloss = 0.0f;
    float underside = kUnderside;
    int segments = 20;  // around
    float sweepDegrees = 360.0f;
    bool capped = true;  // flat caps where the profile stops short of the axis; false where nothing sees them
};

struct RoundedBoxShape {
    glm::vec3 centre{0.0f};
    glm::vec3 halfSize{0.5f};  // metres
    float radius = 0.1f;       // bevel radius, metres; clamped below the smallest half size
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Colour colour = Palette::Cream;
    float gloss = 0.0f;
    float underside = kUnderside;
    int bevelSegments = 3;
};

struct TubeShape {
    std::vector<glm::vec3> points;  // Catmull-Rom control points; the tube passes through each
    std::vector<float> radii;       // one a point, or one for all; metres
    Colour colour = Palette::Cream;
    float gloss = 0.0f;
    float underside = kUnderside;
    int sides = 8;
    int samplesPerSpan = 4;
    bool roundCaps = true;  // hemispheres at the ends; false closes them flat
};

struct TorusShape {
    glm::vec3 centre{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the ring lies in the XZ plane before rotation
    float radius = 0.5f;                         // to the tube's centre, metres
    float thickness = 0.1f;                      // tube radius, metres
    Colour colour = Palette::Cream;
    float gloss = 0.0f;
    float underside = kUnderside;
    int segments = 20;  // around the ring
    int sides = 6;      // around the tube
};

struct PatchShape {
    std::function<glm::vec3(float u, float v)> surface;  // u, v in 0..1
    std::function<Colour(float u, float v)> colourAt;    // optional; colour otherwise
    Colour colour = Palette::Cream;
    float gloss = 0.0f;
    float underside = kUnderside;
    int uSegments = 24;
    int vSegments = 18;
    bool wrapU = false;        // u = 1 meets u = 0
    bool doubleSided = false;  // flags and ribbons are seen from both sides
    // The counts are used as given, not scaled by the detail: for a pattern that must fall on whole
    // segments, or a flat piece that needs no more than its corners.
    bool exactSegments = false;
};

struct StarShape {
    glm::vec3 centre{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // faces -Z (the camera) before rotation
    float radius = 0.5f;                         // to a tip, metres
    float innerRatio = 0.48f;                    // inner corners as a fraction of the radius
    float depth = 0.12f;                         // thickness at the rim, metres
    float puff = 0.06f;                          // extra bulge at the centre on each side, metres
    int points = 5;
    Colour colour = Palette::Gold;
    float gloss = Gloss::Paint;
    float underside = kUnderside;
};

class MeshBuilder {
public:
    explicit MeshBuilder(float detail = 1.0f, Form form = Form::Near) : _detail(detail), _form(form) {}

    MeshBuilder& Ellipsoid(const EllipsoidShape& shape);
    MeshBuilder& Lathe(const LatheShape& shape);
    MeshBuilder& RoundedBox(const RoundedBoxShape& shape);
    MeshBuilder& Tube(const TubeShape& shape);
    MeshBuilder& Torus(const TorusShape& shape);
    MeshBuilder& Patch(const PatchShape& shape);
    MeshBuilder& Star(const StarShape& shape);
    // Appends a finished mesh under the current transform and joint.
    MeshBuilder& Append(const jv::MeshData& mesh);

    void PushTransform(const glm::mat4& transform);
    void PopTransform();
    void SetJoint(std::uint8_t joint) { SetJointBlend(joint, joint, 0.0f); }
    // Vertices added from now on blend between two joints (weight of the second, 0..1).
    void SetJointBlend(std::uint8_t first, std::uint8_t second, float secondWeight);

    // Raw access for shapes that the primitives do not cover (face decals, ground tiles).
    std::uint32_t AddVertex(glm::vec3 position, glm::vec3 normal, Colour colour, float gloss,
                            float underside = kUnderside);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Adds the triangle wound so that it faces the way its vertex normals point.
    void AddOrientedTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // A count at detail 1, scaled by the builder's detail and kept at or above `minimum`.
    int Scaled(int count, int minimum = 3) const;
    float Detail() const { return _detail; }
    Form GetForm() const { return _form; }
    std::size_t TriangleCount() const { return _mesh.TriangleCount(); }
    // The finished mesh, wound as the engine expects (see MeshData).
    jv::MeshData Build();

private:
    struct GridVertex {
        glm::vec3 position;
        glm::vec3 normal;
        Colour colour;
    };
    // Emits a (cols+1) x (rows+1) grid of vertices as quads, orienting triangles so that they face
    // along the vertex normals. A pole row has all its vertices at one point.
    void EmitGrid(const std::vector<GridVertex>& grid, int cols, int rows, float gloss, float underside,
                  bool poleFirstRow, bool poleLastRow);
    void PlainBox(const RoundedBoxShape& shape);
    void EmitFan(glm::vec3 centre, const std::vector<glm::vec3>& ring, glm::vec3 normal, Colour colour, float gloss,
                 float underside);
    glm::mat4 Current() const;
    glm::mat3 CurrentNormalMatrix() const;

    struct Transform {
        glm::mat4 matrix;
        glm::mat3 normalMatrix;
    };

    float _detail;
    Form _form;
    jv::MeshData _mesh;
    std::vector<Transform> _transforms;
    glm::u8vec4 _joints{0, 0, 0, 0};
    glm::u8vec4 _weights{255, 0, 0, 0};
};

// Points along a Catmull-Rom curve through `points` (ends repeated), `samplesPerSpan` per span.
std::vector<glm::vec3> CatmullRom(const std::vector<glm::vec3>& points, int samplesPerSpan);
std::vector<glm::vec2> CatmullRom(const std::vector<glm::vec2>& points, int samplesPerSpan);

glm::mat4 Place(glm::vec3 position, glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                glm::vec3 scale = glm::vec3(1.0f));

}  // namespace art

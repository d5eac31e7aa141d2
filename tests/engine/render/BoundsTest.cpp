/*
 * Checks the boxes and spheres used for culling against points worked out by hand or by brute
 * force. The frustum tests use one fixed camera; the box tests move corners or skinned vertices
 * themselves and ask whether the computed box holds them. Flattened matrices must give finite
 * results, and upper limits on size and count keep a box or a set of part boxes from passing just
 * by being huge or many.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/ReferenceShapes.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderMath.h"

namespace jv {
namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A left-handed camera looking along +z and slightly down at (0, 1, 0), in a 9:16 portrait view.
// The far plane lies 200 away, which decides the cases at z 120 and z 260 below.
glm::mat4 StallViewProjection() {
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0, 2.85f, -4.6f), glm::vec3(0, 1.0f, 0), glm::vec3(0, 1, 0));
    return glm::perspectiveLH_NO(glm::radians(50.0f), 9.0f / 16.0f, 0.3f, 200.0f) * view;
}

struct CullCase {
    const char* what;
    glm::vec3 centre;
    float halfSize;
    bool kept;
};

TEST(Frustum, KeepsWhatIsOnScreenAndDropsWhatIsNot) {
    const Frustum frustum(StallViewProjection());
    // The sixth case tests extent against centre. About 4.96 from the camera, half the view is
    // some 1.3 wide, so a centre at x 3 is off screen, but a half size of 2 brings the box's edge
    // to x 1.
    const CullCase cases[] = {
        {"subject in the middle", {0, 1, 0}, 0.5f, true},
        {"far down the park", {0, 0, 120}, 2.0f, true},
        {"behind the camera", {0, 2.85f, -9}, 0.5f, false},
        {"beyond the far plane", {0, 0, 260}, 1.0f, false},
        {"well off to the side", {40, 1, 0}, 1.0f, false},
        {"centre off screen, edge on it", {3.0f, 1, 0}, 2.0f, true},
        {"ground plane around the camera", {0, 0, 0}, 40.0f, true},
    };
    for (const CullCase& c : cases) {
        const Bounds box{c.centre - c.halfSize, c.centre + c.halfSize};
        EXPECT_EQ(frustum.Intersects(box), c.kept) << c.what;
        // The sphere goes round the box: a cube's corner lies sqrt(3) half sizes from its centre.
        // Being larger, it could be kept where the box is dropped, so the dropped cases stand well
        // clear of the view.
        EXPECT_EQ(frustum.Intersects(Sphere{c.centre, c.halfSize * std::sqrt(3.0f)}), c.kept) << c.what;
    }
}

TEST(Bounds, TransformedBoxEnclosesTheRotatedCorners) {
    const Bounds box{{-1, -2, -3}, {1, 2, 3}};
    const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), {5, 0, 0}), glm::radians(30.0f), {0, 1, 0});
    const Bounds moved = box.Transformed(m);
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the counter pick the sign on x, y and z: corner 5, binary 101, is
        // (1, -2, 3).
        const glm::vec3 p{corner & 1 ? 1 : -1, corner & 2 ? 2 : -2, corner & 4 ? 3 : -3};
        const glm::vec3 q = glm::vec3(m * glm::vec4(p, 1));
        // The slack of 1e-4 allows for rounding, as the box and the corner are computed by
        // different routes.
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(q, moved.min - 1e-4f)));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(q, moved.max + 1e-4f)));
    }
}

TEST(Bounds, ZeroScaleGivesAPointAndFiniteNormals) {
    const glm::mat4 flat = glm::scale(glm::translate(glm::mat4(1), {1, 2, 3}), glm::vec3(0.0f));
    const Bounds moved = Bounds{{-1, -1, -1}, {1, 1, 1}}.Transformed(flat);
    // With a scale of zero all corners land on the translation, so the box shrinks to the point
    // (1, 2, 3).
    EXPECT_EQ(moved.min, glm::vec3(1, 2, 3));
    EXPECT_EQ(moved.max, glm::vec3(1, 2, 3));
    // This matrix has no inverse, and a plain inverse transpose would divide by a zero determinant
    // and fill the normals with infinities or NaN.
    const glm::mat3 normals = NormalMatrix(flat);
    for (int column = 0; column < 3; ++column) {
        EXPECT_TRUE(Finite(normals[column]));
    }
    const glm::mat3 squashed = NormalMatrix(glm::scale(glm::mat4(1), {1, 0, 1}));
    EXPECT_TRUE(Finite(squashed[0]) && Finite(squashed[1]) && Finite(squashed[2]));
    // A box with no size must still count as visible when its point is in view.
    EXPECT_TRUE(Frustum(StallViewProjection()).Intersects(Bounds{{0, 1, 0}, {0, 1, 0}}));
}

TEST(Bounds, NormalMatrixKeepsNormalsPerpendicularUnderUnevenScale) {
    const glm::mat4 world = glm::scale(glm::mat4(1), {4, 1, 1});
    const glm::vec3 tangent = glm::vec3(world * glm::vec4(1, -1, 0, 0));
    // Stretching x by 4 turns the tangent into (4, -1, 0). The normal must come out along (1/4, 1,
    // 0), for a dot product of 1 - 1 = 0; using the world matrix itself would give (4, 1, 0) and
    // 15.
    const glm::vec3 normal = NormalMatrix(world) * glm::vec3(1, 1, 0);
    EXPECT_NEAR(glm::dot(tangent, normal), 0.0f, 1e-5f);
}

// A body of two joints: a trunk on joint 0 and an arm on joint 1, with a wrist moved by both and a
// blend shape that lengthens the arm.
MeshData TwoJointBody() {
    MeshData data;
    // Weights are bytes that add up to 255 for a vertex, so the shared wrist has 128 and 127.
    const auto add = [&](glm::vec3 at, glm::u8vec4 joints, glm::u8vec4 weights) {
        MeshVertex v;
        v.position = at;
        v.joints = joints;
        v.weights = weights;
        data.vertices.push_back(v);
    };
    for (int corner = 0; corner < 8; ++corner) {
        add({corner & 1 ? 0.3f : -0.3f, corner & 2 ? 1.6f : 0.0f, corner & 4 ? 0.2f : -0.2f}, {0, 0, 0, 0},
            {255, 0, 0, 0});
    }
    add({0.3f, 1.4f, 0.0f}, {1, 0, 0, 0}, {255, 0, 0, 0});    // shoulder
    add({0.9f, 1.4f, 0.0f}, {1, 0, 0, 0}, {255, 0, 0, 0});    // hand
    add({0.6f, 1.4f, 0.1f}, {0, 1, 0, 0}, {128, 127, 0, 0});  // wrist, shared
    // The triangles use six of the eleven vertices: three trunk corners, then shoulder, hand and
    // wrist. The pose test below walks all eleven.
    data.indices = {0, 1, 2, 8, 9, 10};
    BlendShape longer{.name = "reach"};
    // Deltas run parallel to the vertices, one for each, so the list is filled with zeros before
    // the hand, vertex 9, gets its own. At full weight the hand moves from x 0.9 to 1.4.
    longer.positionDeltas.assign(data.vertices.size(), glm::vec3(0.0f));
    longer.positionDeltas[9] = {0.5f, 0.0f, 0.0f};
    data.blendShapes.push_back(longer);
    return data;
}

// Poses one vertex the plain way, as the yardstick for the box: the blend delta is added first, in
// the bind pose, and then the joints move the sum by their weights.
glm::vec3 Skinned(const MeshVertex& v, glm::vec3 delta, std::span<const glm::mat4> palette) {
    glm::vec4 sum{0.0f};
    for (int k = 0; k < 4; ++k) {
        sum += palette[v.joints[k]] * glm::vec4(v.position + delta, 1.0f) * (static_cast<float>(v.weights[k]) / 255.0f);
    }
    return glm::vec3(sum);
}

// A skinned draw's box holds every vertex where its pose puts it, blend shapes at full weight too, however
// far the pose reaches (an arm swung high above the head, the whole body carried off), and is no larger than
// the posed joints need.
TEST(Bounds, SkinnedBoxHoldsThePose) {
    const auto mesh = Mesh::Create(TwoJointBody());
    // Turning about the shoulder means moving it to the origin, rotating and moving back. With the
    // arm straight up, the hand at (0.9, 1.4) goes to (0.3, 2.0), or to (0.3, 2.5) at full reach.
    const glm::mat4 shoulder = glm::translate(glm::mat4(1), {0.3f, 1.4f, 0.0f});
    const glm::mat4 toShoulder = glm::inverse(shoulder);
    struct Case {
        const char* name;
        glm::mat4 trunk;
        glm::mat4 arm;
    };
    const Case cases[] = {
        {"bind pose", glm::mat4(1), glm::mat4(1)},
        {"arm straight up", glm::mat4(1),
         shoulder * glm::rotate(glm::mat4(1), glm::radians(90.0f), {0, 0, 1}) * toShoulder},
        {"arm thrown far up", glm::mat4(1), glm::translate(glm::mat4(1), {0, 4, 0})},
        {"carried off and turned", glm::translate(glm::mat4(1), {5, 0, 2}),
         glm::translate(glm::mat4(1), {5, 0, 2}) * glm::rotate(glm::mat4(1), glm::radians(40.0f), {0, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<glm::mat4> palette{c.trunk, c.arm};
        // The item's own shift of 1 along x shows that the box is in world space, with the palette
        // applied before the world matrix.
        DrawItem item{.mesh = mesh.get(), .world = glm::translate(glm::mat4(1), {1, 0, 0})};
        item.jointPalette = palette;
        const Bounds box = WorldBounds(item, glm::vec3(0.0f), 0.0f);
        // Starts inside out, so the first union replaces both ends with a real point.
        Bounds posed{glm::vec3(1e9f), glm::vec3(-1e9f)};
        for (std::size_t i = 0; i < mesh->Data().vertices.size(); ++i) {
            // One box has to hold both ends of the blend shape, since WorldBounds is called once,
            // before this loop.
            for (const float weight : {0.0f, 1.0f}) {
                const glm::vec3 delta = mesh->Data().blendShapes[0].positionDeltas[i] * weight;
                const glm::vec3 p =
                    glm::vec3(item.world * glm::vec4(Skinned(mesh->Data().vertices[i], delta, palette), 1));
                posed = posed.Union({p, p});
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, box.min - 1e-4f))) << i;
                EXPECT_TRUE(glm::all(glm::lessThanEqual(p, box.max + 1e-4f))) << i;
            }
        }
        // Boxes of boxes may add a little at turned corners, never the room of a guess.
        EXPECT_LE(glm::length(box.Extents()), glm::length(posed.Extents()) * 1.3f);
    }
}

// Two blocks far apart, as one mesh.
MeshData TwoBlocks() {
    MeshData data = shapes::RoundedBox(glm::vec3(1.0f), 0.1f, 2, {});
    MeshData other = shapes::RoundedBox(glm::vec3(1.0f), 0.1f, 2, {});
    // Taken before the second block's vertices are appended; afterwards the size would count them
    // too, and the new indices would point past the end.
    const auto offset = static_cast<std::uint32_t>(data.vertices.size());
    for (MeshVertex& v : other.vertices) {
        v.position += glm::vec3(10.0f, 0.0f, 0.0f);
        data.vertices.push_back(v);
    }
    for (const std::uint32_t index : other.indices) {
        // The second block's indices start from 0 again, so without the offset they would draw the
        // first block twice.
        data.indices.push_back(index + offset);
    }
    return data;
}

// A mesh's parts together hold every one of its triangles, are few, and none spans the gap between two
// pieces of the mesh (the parts would then tell no more than the mesh's one box).
TEST(Bounds, MeshPartsHoldEveryTriangleAndKeepApartPiecesApart) {
    const auto mesh = Mesh::Create(TwoBlocks());
    const std::span<const Bounds> parts = mesh->PartBounds();
    ASSERT_FALSE(parts.empty());
    EXPECT_LE(parts.size(), 32u);
    const MeshData& data = mesh->Data();
    for (std::size_t first = 0; first < data.indices.size(); first += 3) {
        // All three corners must lie in the same part. A triangle whose corners are spread over
        // two parts fails, even if the parts cover them between them.
        const auto holds = [&](const Bounds& part) {
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const glm::vec3 p = data.vertices[data.indices[first + corner]].position;
                if (glm::any(glm::lessThan(p, part.min)) || glm::any(glm::greaterThan(p, part.max))) {
                    return false;
                }
            }
            return true;
        };
        EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), holds)) << "triangle " << first / 3;
    }
    for (const Bounds& part : parts) {
        // The second block is the first one moved 10 along x, so a part reaching into both would
        // be far wider than 2.
        EXPECT_LT(part.max.x - part.min.x, 2.0f) << "a part spans the gap";
    }
}

}  // namespace
}  // namespace jv

/*
 * Derives a camera's world position, axes and unprojection matrix from its view and projection,
 * and encloses a draw in a world-space box. WorldBounds starts from the pose box or the mesh's own
 * box, moves it by the item's world matrix, then lowers its floor for the bend. No function here
 * keeps state, so each result depends on its arguments alone.
 */
#include "engine/render/RenderMath.h"

#include <cmath>
#include <limits>
#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"

namespace jv {

namespace {

// Inverse projection leaves w other than 1 under perspective, so the point is divided by it; a w
// near zero leaves the point undivided instead of blowing it up.
glm::vec3 Unproject(const glm::mat4& inverse, glm::vec3 ndc) {
    const glm::vec4 p = inverse * glm::vec4(ndc, 1.0f);
    return glm::vec3(p) / (std::abs(p.w) > 1e-20f ? p.w : 1.0f);
}

// A NaN length fails the first test and an infinite one the second, so both take the fallback, as
// a zero vector does.
glm::vec3 SafeNormalize(glm::vec3 v, glm::vec3 fallback) {
    const float length = glm::length(v);
    return length > 1e-12f && std::isfinite(length) ? v / length : fallback;
}

// Skinned poses reach beyond the bind pose: arms up, a lean.
constexpr float SkinnedBoundsGrowth = 1.5f;

}  // namespace

CameraFrame MakeCameraFrame(const glm::mat4& view, const glm::mat4& projection) {
    CameraFrame frame;
    frame.viewProjection = projection * view;
    frame.inverseViewProjection = glm::inverse(frame.viewProjection);
    const glm::mat4 inverseView = glm::inverse(view);
    frame.position = glm::vec3(inverseView[3]);
    // Unprojecting the centre of the near and far planes makes forward point into the picture
    // whichever way the view matrix runs its z axis.
    const glm::vec3 nearCentre = Unproject(frame.inverseViewProjection, {0.0f, 0.0f, -1.0f});
    const glm::vec3 farCentre = Unproject(frame.inverseViewProjection, {0.0f, 0.0f, 1.0f});
    frame.forward = SafeNormalize(farCentre - nearCentre, {0.0f, 0.0f, 1.0f});
    frame.right = SafeNormalize(glm::vec3(inverseView[0]), {1.0f, 0.0f, 0.0f});
    frame.up = SafeNormalize(glm::vec3(inverseView[1]), {0.0f, 1.0f, 0.0f});
    // With an unmirrored view, a left-handed perspective gives a positive determinant and a
    // right-handed one a negative; negating one axis flips the sign again.
    frame.mirrored = glm::determinant(frame.viewProjection) < 0.0f;
    return frame;
}

// The box of a skinned mesh in its pose: its joints' boxes where the palette puts them. Without a matrix
// for every joint it uses, room for any pose.
Bounds PosedBounds(const Mesh& mesh, std::span<const glm::mat4> palette) {
    const std::span<const Bounds> joints = mesh.JointBounds();
    if (joints.empty() || palette.size() < joints.size()) {
        const Bounds& local = mesh.LocalBounds();
        // An extent of 2 on an axis becomes a reach of 3 to either side of the centre.
        const glm::vec3 reach = local.Extents() * SkinnedBoundsGrowth;
        return {local.Centre() - reach, local.Centre() + reach};
    }
    // Starts inside out, with min above max, so that the first joint box sets it and a box still
    // inverted at the end shows that no joint counted.
    Bounds posed{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    for (std::size_t joint = 0; joint < joints.size(); ++joint) {
        if (joints[joint].min.x <= joints[joint].max.x) {  // it moves some vertex
            posed = posed.Union(joints[joint].Transformed(palette[joint]));
        }
    }
    return posed.min.x <= posed.max.x ? posed : mesh.LocalBounds();
}

Bounds WorldBounds(const DrawItem& item, glm::vec3 cameraPosition, float bend) {
    const Bounds local = item.mesh->Skinned() ? PosedBounds(*item.mesh, item.jointPalette) : item.mesh->LocalBounds();
    Bounds world = local.Transformed(item.world);
    if (item.material.bend && bend > 0.0f) {
        const glm::vec2 offset =
            glm::vec2(world.Centre().x, world.Centre().z) - glm::vec2(cameraPosition.x, cameraPosition.z);
        // The bend lowers a point by the square of its horizontal distance from the camera, so the
        // farthest part decides: with bend 0.001, offset 90 and radius 10, the floor drops 0.001 x
        // 100 x 100 = 10. The top stays, since nearer parts drop less.
        const float reach = glm::length(offset) + world.Radius();
        world.min.y -= bend * reach * reach;
    }
    return world;
}

bool FiniteMatrix(const glm::mat4& m) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            if (!std::isfinite(m[column][row])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace jv

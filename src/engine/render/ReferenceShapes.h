#pragma once
// Plain smooth shapes for the renderer's reference scene and its tests. The game's content is
// made by the art kit; these only need to be correct: smooth normals, the engine's winding.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/MeshData.h"

namespace jv::shapes {

struct Surface {
    glm::u8vec4 colour{255, 255, 255, 255};
    float gloss = 0.0f;  // 0..1
};

// A latitude-longitude sphere with 2 x segments x (rings - 1) triangles.
MeshData Sphere(float radius, int segments, int rings, Surface surface);
// A flat square in the XZ plane facing +Y, cells x cells quads (fog and light are per vertex).
MeshData Ground(float size, int cells, Surface surface);
// A box of the given full size whose edges are rounded by radius, bevel segments a round edge.
MeshData RoundedBox(glm::vec3 size, float radius, int bevelSegments, Surface surface);

// Turns every triangle to face along its vertices' normals: cross(b - a, c - a) points out.
void OrientTriangles(MeshData& mesh);

}  // namespace jv::shapes

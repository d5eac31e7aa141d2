#pragma once
// CPU-side geometry as the art kit builds it and the renderer uploads it.
//
// Vertex colours only: the look has no textures in 3D. Colours are stored as they should
// appear (no gamma conversion anywhere). Gloss drives the glint and rim terms of the light.
// A mesh that is skinned names up to four joints a vertex; a rigid mesh leaves them at zero
// with weight 255 on joint 0. Blend shapes are sparse-free: one full delta array a shape.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace jv {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::u8vec4 color{255, 255, 255, 255};
    std::uint8_t gloss = 0;          // 0..255 for 0..1
    std::uint8_t lift = 0;           // reserved: baked shading hint
    glm::u8vec4 joints{0, 0, 0, 0};  // indices into the skeleton's palette
    glm::u8vec4 weights{255, 0, 0, 0};
};

struct BlendShape {
    std::string name;
    std::vector<glm::vec3> positionDeltas;  // one a vertex
    std::vector<glm::vec3> normalDeltas;    // one a vertex, may be empty
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    // Triangles wind so that cross(b - a, c - a) points out of the body, the way its normals do. In
    // the engine's left-handed space that is clockwise as seen from outside.
    std::vector<std::uint32_t> indices;
    std::vector<BlendShape> blendShapes;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
};

}  // namespace jv

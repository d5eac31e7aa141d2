/*
 * Builds a sphere, a flat grid and a rounded box as vertex and index arrays, with no state kept
 * between calls. Each builder lays vertices out in rows, gives each one its outward normal, and
 * joins neighbouring rows into triangles without regard to winding. OrientTriangles runs last
 * because it reads those normals to decide which triangles to flip.
 */
#include "engine/render/ReferenceShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace jv::shapes {

namespace {

MeshVertex Vertex(glm::vec3 position, glm::vec3 normal, Surface surface) {
    MeshVertex v;
    v.position = position;
    v.normal = normal;
    v.color = surface.colour;
    // The clamp keeps the rounded value within a byte: 0.5 becomes 127.5 and is stored as 128,
    // while 1.7 is stored as 255.
    v.gloss = static_cast<std::uint8_t>(std::lround(std::clamp(surface.gloss, 0.0f, 1.0f) * 255.0f));
    return v;
}

// Expects (columns + 1) x (rows + 1) vertices stored row by row from `first`. With 2 columns and
// first 0, the first cell has corners 0, 1, 3, 4 and gives triangles 0 1 3 and 1 4 3.
void AddGridTriangles(MeshData& mesh, std::uint32_t first, int columns, int rows) {
    const auto row = static_cast<std::uint32_t>(columns + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rows); ++r) {
        for (std::uint32_t c = 0; c < static_cast<std::uint32_t>(columns); ++c) {
            const std::uint32_t a = first + r * row + c, b = a + 1, d = a + row, e = d + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, d, b, e, d});
        }
    }
}

// Band positions along one axis of a rounded box face: bevel, flat middle, bevel.
std::vector<float> BoxAxisNodes(float half, float radius, int bevelSegments) {
    // Half 1, radius 0.2 and 2 segments give -1, -0.9, -0.8, 0.8, 0.9, 1. The segment count is a
    // divisor, so it must be at least 1.
    std::vector<float> nodes;
    const float inner = half - radius;
    for (int i = 0; i <= bevelSegments; ++i) {
        nodes.push_back(-half + radius * static_cast<float>(i) / static_cast<float>(bevelSegments));
    }
    for (int i = bevelSegments; i >= 0; --i) {
        nodes.push_back(inner + radius * (1.0f - static_cast<float>(i) / static_cast<float>(bevelSegments)));
    }
    return nodes;
}

}  // namespace

void OrientTriangles(MeshData& mesh) {
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[t]];
        const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
        const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        // Summing the three normals lets curved surfaces vote as a whole. A zero-area triangle has
        // a zero cross product and stays as it is.
        if (glm::dot(cross, a.normal + b.normal + c.normal) < 0.0f) {
            std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
        }
    }
}

MeshData Sphere(float radius, int segments, int rings, Surface surface) {
    MeshData mesh;
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        // The last column repeats the first one's place, so the grid closes without wrapping its
        // indices.
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                              std::sin(polar) * std::sin(azimuth)};
            mesh.vertices.push_back(Vertex(n * radius, n, surface));
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * row + s, b = a + 1, d = a + row, e = d + 1;
            // At a pole the whole row shares one point, so this triangle would have no area.
            if (r != 0) {
                mesh.indices.insert(mesh.indices.end(), {a, b, d});  // the top ring is a fan
            }
            if (r + 1 != static_cast<std::uint32_t>(rings)) {
                mesh.indices.insert(mesh.indices.end(), {b, e, d});  // so is the bottom one
            }
        }
    }
    OrientTriangles(mesh);
    return mesh;
}

MeshData Ground(float size, int cells, Surface surface) {
    MeshData mesh;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const glm::vec2 at = (glm::vec2(x, z) / static_cast<float>(cells) - 0.5f) * size;
            mesh.vertices.push_back(Vertex({at.x, 0.0f, at.y}, {0.0f, 1.0f, 0.0f}, surface));
        }
    }
    AddGridTriangles(mesh, 0, cells, cells);
    // The grid runs along +X then +Z, whose cross product is -Y, so every triangle is flipped
    // here.
    OrientTriangles(mesh);
    return mesh;
}

MeshData RoundedBox(glm::vec3 size, float radius, int bevelSegments, Surface surface) {
    MeshData mesh;
    const glm::vec3 half = size * 0.5f;
    // The lower bound keeps p - core from being zero, which normalize cannot take; the upper keeps
    // `inner` from going negative.
    radius = std::clamp(radius, 1e-4f, std::min({half.x, half.y, half.z}));
    const glm::vec3 inner = half - radius;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const std::vector<float> us = BoxAxisNodes(half[u], radius, bevelSegments);
            const std::vector<float> vs = BoxAxisNodes(half[v], radius, bevelSegments);
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const float b : vs) {
                for (const float a : us) {
                    glm::vec3 p{0.0f};
                    p[axis] = half[axis] * side;
                    p[u] = a;
                    p[v] = b;
                    // The nearest point of the box shrunk by the radius is the centre of the
                    // rounding. For size 2 and radius 0.2, p (1, 1, 0) has core (0.8, 0.8, 0) and
                    // lands near (0.94, 0.94, 0).
                    const glm::vec3 core = glm::clamp(p, -inner, inner);
                    const glm::vec3 n = glm::normalize(p - core);
                    mesh.vertices.push_back(Vertex(core + n * radius, n, surface));
                }
            }
            AddGridTriangles(mesh, first, static_cast<int>(us.size()) - 1, static_cast<int>(vs.size()) - 1);
        }
    }
    // Both sides of an axis use the same grid order, so the negative side's triangles face inward
    // until this call.
    OrientTriangles(mesh);
    return mesh;
}

}  // namespace jv::shapes

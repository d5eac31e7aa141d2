#pragma once
// Geometric checks shared by the art kit's tests.

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <glm/glm.hpp>

#include "engine/render/MeshData.h"

namespace art::testing {

// Open edges after welding coincident positions (to 0.1 mm). A watertight mesh has none.
inline int OpenEdges(const jv::MeshData& mesh) {
    auto key = [](glm::vec3 p) {
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    };
    std::map<std::tuple<long, long, long>, int> ids;
    auto id = [&](std::uint32_t index) {
        auto [it, inserted] = ids.emplace(key(mesh.vertices[index].position), static_cast<int>(ids.size()));
        return it->second;
    };
    std::map<std::pair<int, int>, int> directed;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        int v[3] = {id(mesh.indices[i]), id(mesh.indices[i + 1]), id(mesh.indices[i + 2])};
        for (int e = 0; e < 3; ++e) {
            int a = v[e];
            int b = v[(e + 1) % 3];
            if (a != b) {
                ++directed[{a, b}];
            }
        }
    }
    int open = 0;
    for (const auto& [edge, count] : directed) {
        auto opposite = directed.find({edge.second, edge.first});
        int other = opposite == directed.end() ? 0 : opposite->second;
        open += count > other ? count - other : 0;
    }
    return open;
}

// Fraction of triangles (by area) wound against the engine's convention: in its left-handed space
// cross(b - a, c - a) points into the body, against the vertex normals.
inline float InsideOutFraction(const jv::MeshData& mesh) {
    float wrong = 0.0f;
    float total = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const jv::MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const jv::MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const jv::MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        float area = glm::length(face);
        total += area;
        if (glm::dot(face, a.normal + b.normal + c.normal) > 0.0f) {
            wrong += area;
        }
    }
    return total > 0.0f ? wrong / total : 0.0f;
}

// Empty when every vertex is finite, every normal unit length and every index in range.
inline std::string GeometryFaults(const jv::MeshData& mesh) {
    for (const jv::MeshVertex& v : mesh.vertices) {
        bool finite = std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.position.z);
        if (!finite) {
            return "non-finite position";
        }
        float length = glm::length(v.normal);
        if (!(std::abs(length - 1.0f) < 1e-3f)) {
            return "normal of length " + std::to_string(length);
        }
        int weights = v.weights.x + v.weights.y + v.weights.z + v.weights.w;
        if (weights != 255) {
            return "joint weights add to " + std::to_string(weights);
        }
    }
    for (std::uint32_t index : mesh.indices) {
        if (index >= mesh.vertices.size()) {
            return "index out of range";
        }
    }
    return mesh.indices.size() % 3 == 0 ? "" : "index count not a multiple of three";
}

}  // namespace art::testing

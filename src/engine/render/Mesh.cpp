#include "engine/render/Mesh.h"

#include <atomic>
#include <vector>

#include "engine/render/MeshGpu.h"

namespace jv {

namespace {

Bounds BoundsOf(const MeshData& data) {
    std::vector<glm::vec3> points;
    points.reserve(data.vertices.size());
    for (const MeshVertex& v : data.vertices) {
        points.push_back(v.position);
    }
    return Bounds::Of(points);
}

bool UsesJoints(const MeshData& data) {
    for (const MeshVertex& v : data.vertices) {
        if (v.joints != glm::u8vec4{0} || v.weights != glm::u8vec4{255, 0, 0, 0}) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Create(MeshData data, MeshData shadowData) {
    return std::make_shared<const Mesh>(std::move(data), std::move(shadowData));
}

Mesh::Mesh(MeshData data, MeshData shadowData)
    : _data(std::move(data)), _shadowData(std::move(shadowData)), _bounds(BoundsOf(_data)) {
    static std::atomic<std::uint64_t> made{0};
    _skinned = UsesJoints(_data) || UsesJoints(_shadowData);
    _serial = ++made;
}

Mesh::~Mesh() = default;

void Mesh::SetGpu(std::unique_ptr<MeshGpu> gpu) const {
    _gpu = std::move(gpu);
}

}  // namespace jv

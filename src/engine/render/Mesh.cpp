#include "engine/render/Mesh.h"

#include <atomic>
#include <limits>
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

// A box that holds nothing: any union with it is the other box.
const Bounds NoBox{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};

// Grows each joint's box by the vertices it moves, as far as the blend shapes can take them.
void AddJointReach(const MeshData& data, std::vector<Bounds>& boxes) {
    for (std::size_t i = 0; i < data.vertices.size(); ++i) {
        const MeshVertex& v = data.vertices[i];
        Bounds reach{v.position, v.position};
        for (const BlendShape& shape : data.blendShapes) {
            if (i < shape.positionDeltas.size()) {
                reach.min += glm::min(shape.positionDeltas[i], glm::vec3(0.0f));
                reach.max += glm::max(shape.positionDeltas[i], glm::vec3(0.0f));
            }
        }
        for (int k = 0; k < 4; ++k) {
            if (v.weights[k] == 0) {
                continue;
            }
            const std::size_t joint = v.joints[k];
            if (joint >= boxes.size()) {
                boxes.resize(joint + 1, NoBox);
            }
            boxes[joint] = boxes[joint].Union(reach);
        }
    }
}

// A joint that moves no vertex keeps an empty box.
std::vector<Bounds> JointBoundsOf(const MeshData& data, const MeshData& shadowData) {
    std::vector<Bounds> boxes;
    AddJointReach(data, boxes);
    AddJointReach(shadowData, boxes);
    return boxes;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Create(MeshData data, MeshData shadowData) {
    return std::make_shared<const Mesh>(std::move(data), std::move(shadowData));
}

Mesh::Mesh(MeshData data, MeshData shadowData)
    : _data(std::move(data)), _shadowData(std::move(shadowData)), _bounds(BoundsOf(_data)) {
    static std::atomic<std::uint64_t> made{0};
    _skinned = UsesJoints(_data) || UsesJoints(_shadowData);
    if (_skinned) {
        _jointBounds = JointBoundsOf(_data, _shadowData);
    }
    _serial = ++made;
}

Mesh::~Mesh() = default;

void Mesh::SetGpu(std::unique_ptr<MeshGpu> gpu) const {
    _gpu = std::move(gpu);
}

}  // namespace jv

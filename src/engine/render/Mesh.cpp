#include "engine/render/Mesh.h"

#include <algorithm>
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

// Builders grow their arrays as they go, to up to twice what they hold; a mesh is kept as long as a
// level, and its arrays need never grow again.
MeshData Trimmed(MeshData data) {
    data.vertices.shrink_to_fit();
    data.indices.shrink_to_fit();
    for (BlendShape& shape : data.blendShapes) {
        shape.positionDeltas.shrink_to_fit();
        shape.normalDeltas.shrink_to_fit();
    }
    return data;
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

// A group of triangles is split in two along its longest side until it holds fewer than twice this many
// triangles, or has been split PartSplits times: at most 2^PartSplits parts, each small beside a large mesh.
constexpr std::size_t LeastPartTriangles = 24;
constexpr int PartSplits = 5;

glm::vec3 Corner(const MeshData& data, std::uint32_t triangle, int corner) {
    return data.vertices[data.indices[triangle * 3 + static_cast<std::uint32_t>(corner)]].position;
}

Bounds TrianglesBox(const MeshData& data, std::span<const std::uint32_t> triangles) {
    Bounds box = NoBox;
    for (const std::uint32_t triangle : triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            const glm::vec3 p = Corner(data, triangle, corner);
            box = box.Union({p, p});
        }
    }
    return box;
}

void SplitIntoParts(const MeshData& data, std::span<std::uint32_t> triangles, std::span<const glm::vec3> centres,
                    int splitsLeft, std::vector<Bounds>& parts) {
    if (splitsLeft == 0 || triangles.size() < 2 * LeastPartTriangles) {
        parts.push_back(TrianglesBox(data, triangles));
        return;
    }
    Bounds spread = NoBox;
    for (const std::uint32_t triangle : triangles) {
        spread = spread.Union({centres[triangle], centres[triangle]});
    }
    const glm::vec3 size = spread.max - spread.min;
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
    const auto middle = triangles.begin() + static_cast<std::ptrdiff_t>(triangles.size() / 2);
    std::nth_element(triangles.begin(), middle, triangles.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return centres[a][axis] < centres[b][axis]; });
    const std::size_t half = triangles.size() / 2;
    SplitIntoParts(data, triangles.first(half), centres, splitsLeft - 1, parts);
    SplitIntoParts(data, triangles.subspan(half), centres, splitsLeft - 1, parts);
}

std::vector<Bounds> PartBoundsOf(const MeshData& data) {
    const auto count = static_cast<std::uint32_t>(data.TriangleCount());
    std::vector<std::uint32_t> triangles(count);
    std::vector<glm::vec3> centres(count);
    for (std::uint32_t triangle = 0; triangle < count; ++triangle) {
        triangles[triangle] = triangle;
        centres[triangle] = (Corner(data, triangle, 0) + Corner(data, triangle, 1) + Corner(data, triangle, 2)) / 3.0f;
    }
    std::vector<Bounds> parts;
    if (count > 0) {
        SplitIntoParts(data, triangles, centres, PartSplits, parts);
    }
    return parts;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Create(MeshData data, MeshData shadowData) {
    return std::make_shared<const Mesh>(std::move(data), std::move(shadowData));
}

Mesh::Mesh(MeshData data, MeshData shadowData)
    : _data(Trimmed(std::move(data))), _shadowData(Trimmed(std::move(shadowData))), _bounds(BoundsOf(_data)) {
    static std::atomic<std::uint64_t> made{0};
    _skinned = UsesJoints(_data) || UsesJoints(_shadowData);
    if (_skinned) {
        _jointBounds = JointBoundsOf(_data, _shadowData);
    }
    _serial = ++made;
}

Mesh::~Mesh() = default;

std::span<const Bounds> Mesh::PartBounds() const {
    std::call_once(_partsMade, [this] {
        if (!_skinned) {
            _partBounds = PartBoundsOf(_data);
        }
    });
    return _partBounds;
}

void Mesh::SetGpu(std::unique_ptr<MeshGpu> gpu) const {
    _gpu = std::move(gpu);
}

}  // namespace jv

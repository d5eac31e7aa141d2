#pragma once
// A drawable mesh: shared, immutable after creation.
//
// It keeps its MeshData on the CPU and uploads GPU buffers the first time a renderer draws it, so
// meshes can be made, kept and measured with no graphics context at all. An optional coarser copy
// is what the shadow maps draw (shadows forgive missing detail, triangles are the cost that
// matters). Skinned meshes name up to MaxJoints joints; the palette comes with each draw.
//
// GPU buffers belong to the context that was current at the first draw; destroy meshes while it
// still exists, or after it has gone (the buffers then die with it).

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/MeshData.h"

namespace jv {

struct MeshGpu;

class Mesh {
public:
    static constexpr int MaxJoints = 24;

    // shadowData may be empty: the shadow maps then draw the mesh itself.
    static std::shared_ptr<const Mesh> Create(MeshData data, MeshData shadowData = {});

    Mesh(MeshData data, MeshData shadowData);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const MeshData& Data() const { return _data; }
    // The coarser caster, or the mesh itself when none was given.
    const MeshData& ShadowData() const { return _shadowData.Empty() ? _data : _shadowData; }
    const Bounds& LocalBounds() const { return _bounds; }
    bool Skinned() const { return _skinned; }
    // Skinned meshes: for each joint, the bind-pose box of the vertices it moves (in this mesh and its
    // caster), with every blend shape at any weight. A posed vertex lies in the box of its joints'
    // boxes as their palette matrices place them, so the union of those holds the posed mesh.
    std::span<const Bounds> JointBounds() const { return _jointBounds; }
    // Boxes round groups of neighbouring triangles that together hold the whole mesh, in its own space:
    // where on a large mesh something small can reach, which its one box would overstate. Made at the
    // first call; skinned meshes have none.
    std::span<const Bounds> PartBounds() const;
    std::size_t TriangleCount() const { return _data.TriangleCount(); }
    std::size_t ShadowTriangleCount() const { return ShadowData().TriangleCount(); }
    // Unique among all meshes made by this process, also when a new mesh takes a freed one's address.
    std::uint64_t Serial() const { return _serial; }

    // Renderer use only: the uploaded buffers, null until the first draw.
    MeshGpu* Gpu() const { return _gpu.get(); }
    void SetGpu(std::unique_ptr<MeshGpu> gpu) const;

private:
    MeshData _data;
    MeshData _shadowData;
    Bounds _bounds;
    std::vector<Bounds> _jointBounds;
    bool _skinned = false;
    std::uint64_t _serial = 0;
    mutable std::unique_ptr<MeshGpu> _gpu;
    mutable std::once_flag _partsMade;
    mutable std::vector<Bounds> _partBounds;
};

}  // namespace jv

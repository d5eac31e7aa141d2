#pragma once
// Renderer-internal: the GPU copy of a Mesh. Names are GL object names; no GL header here.

#include <cstdint>
#include <vector>

#include "engine/render/MeshData.h"

namespace jv {

struct GpuGeometry {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::int32_t indexCount = 0;
    unsigned indexType = 0;  // 16-bit indices when the vertices allow, else 32-bit
};

struct MeshGpu {
    std::uint64_t context = 0;  // the serial of the context that holds these objects
    GpuGeometry main;
    GpuGeometry shadow;  // equal to main when the mesh has no coarser caster
    bool sharedShadow = true;
    GpuGeometry blended;                      // made at the first blend-shaped draw
    std::vector<MeshVertex> blendedVertices;  // scratch for the CPU blend

    MeshGpu() = default;
    ~MeshGpu();
    MeshGpu(const MeshGpu&) = delete;
    MeshGpu& operator=(const MeshGpu&) = delete;
};

}  // namespace jv

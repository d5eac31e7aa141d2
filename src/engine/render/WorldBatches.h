#pragma once
// Renderer-internal: camera-facing billboards (sprites, particles) and ground discs, expanded to
// quads on the CPU each frame and drawn from one streaming buffer; and the cloud mesh.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"

namespace jv {

struct BillboardProgram;
struct CameraFrame;

class WorldBatches {
public:
    // Multiplied blobs on the ground: after the opaques, before the sky.
    void DrawGroundDiscs(const std::vector<GroundDisc>& discs, LayerMask mask, const CameraFrame& eye,
                         const BillboardProgram& program, RenderStats& stats);
    // With the transparent draws, after the sky.
    void DrawBillboards(const std::vector<BillboardBatch>& batches, LayerMask mask, const CameraFrame& eye,
                        const BillboardProgram& program, RenderStats& stats);
    void Release();

    // A flat-bottomed half ellipsoid of unit radii, coloured bottom to top; unlit.
    static std::shared_ptr<const class Mesh> CloudMesh(glm::vec3 bottom, glm::vec3 top);

    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 colour;
        glm::vec2 shape;  // -1..1 across the quad
    };

private:
    void EnsureBuffers();
    void Upload(const std::vector<Vertex>& vertices);
    void Use(const BillboardProgram& program, const CameraFrame& eye, BlendMode blend, unsigned texture);

    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::size_t _quadCapacity = 0;
    std::vector<Vertex> _vertices;
};

}  // namespace jv

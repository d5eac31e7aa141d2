/*
 * Turns ground discs and billboards into quads on the CPU and draws them with OpenGL ES 3, and
 * builds a domed cloud mesh. Both draw methods follow one path: fill the shared vertex list
 * through AddQuad, send it with Upload, set the program and blend state with Use, then issue an
 * indexed draw. That draw relies on the vertex array Upload leaves bound. The GL objects are made
 * at the first upload, so drawing needs a current context. CloudMesh uses none of this state.
 */
#include "engine/render/WorldBatches.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

#include <glm/gtc/constants.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/ReferenceShapes.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderPrograms.h"

namespace jv {

namespace {

constexpr float DiscLift = 0.004f;    // metres above the ground, against depth fighting
constexpr float DotSoftFrom = 0.45f;  // a particle dot is solid to this fraction of its radius
constexpr float DiscSoftFrom = 0.0f;  // a ground disc fades from its centre
constexpr int CloudSegments = 16;
constexpr int CloudRings = 6;

// Two triangles a quad, sharing the diagonal from corner 0 to corner 2: quad 1 gives 4, 5, 6, 4,
// 6, 7. The pattern depends only on the quad's number, so a list made for many quads also serves
// fewer.
void QuadIndices(std::vector<std::uint32_t>& indices, std::size_t quads) {
    indices.clear();
    for (std::uint32_t q = 0; q < quads; ++q) {
        const std::uint32_t v = q * 4;
        indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
}

// `across` and `up` reach from the centre to the edges, so they are half the quad's size. The
// corners go round the outline from lower left, the order QuadIndices needs.
void AddQuad(std::vector<WorldBatches::Vertex>& out, glm::vec3 centre, glm::vec3 across, glm::vec3 up, glm::vec4 colour,
             glm::vec4 uvRect) {
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2 c : corners) {
        // uvRect is x, y, width, height. V runs against the corner's y: a bottom corner (c.y = -1)
        // gets y + height, a top one gets y.
        const glm::vec2 uv{uvRect.x + (c.x * 0.5f + 0.5f) * uvRect.z, uvRect.y + (0.5f - c.y * 0.5f) * uvRect.w};
        out.push_back({centre + across * c.x + up * c.y, uv, colour, c});
    }
}

// The enum's numeric value goes to the shader, so reordering BlendMode changes what the shader
// receives.
int ModeOf(BlendMode blend) {
    return static_cast<int>(blend);
}

void SetBlend(BlendMode blend) {
    glEnable(GL_BLEND);
    switch (blend) {
        case BlendMode::Alpha:
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            // Source alpha plays no part in this sum, so a fade has to be in the colour the shader
            // outputs.
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Multiply:
            // The result is source times destination: white leaves the picture as it is, 0.5
            // halves it.
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
    }
}

}  // namespace

// A nonzero _vertexArray marks the objects as made; Release sets it back to 0, so the next upload
// makes them anew.
void WorldBatches::EnsureBuffers() {
    if (_vertexArray) {
        return;
    }
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array remembers this binding, so binding the array alone brings the indices back
    // for a draw.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    constexpr GLsizei stride = sizeof(Vertex);
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, shape)));
    glBindVertexArray(0);
}

void WorldBatches::Upload(const std::vector<Vertex>& vertices) {
    EnsureBuffers();
    glBindVertexArray(_vertexArray);
    const std::size_t quads = vertices.size() / 4;
    // The index buffer only grows: after a batch of 100 quads, one of 40 reuses the first 240
    // indices.
    if (quads > _quadCapacity) {
        std::vector<std::uint32_t> indices;
        QuadIndices(indices, quads);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        _quadCapacity = quads;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // New storage on each call lets several batches pass through one buffer in a frame: draws
    // already issued keep the data they were issued with.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
}

void WorldBatches::Use(const BillboardProgram& program, const CameraFrame& eye, BlendMode blend, unsigned texture) {
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &eye.viewProjection[0][0]);
    glUniform1i(program.mode, ModeOf(blend));
    // Texture 0 stands for an untextured batch.
    glUniform1i(program.textured, texture != 0 ? 1 : 0);
    glUniform1f(program.softFrom, blend == BlendMode::Multiply ? DiscSoftFrom : DotSoftFrom);
    glUniform1i(program.texture, BillboardTextureUnit);
    glActiveTexture(GL_TEXTURE0 + BillboardTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetBlend(blend);
    // Both sides are drawn, so a billboard with one negative size component, which reverses its
    // winding, still shows. Culling stays off after the draw methods return.
    glDisable(GL_CULL_FACE);
}

void WorldBatches::DrawGroundDiscs(const std::vector<GroundDisc>& discs, LayerMask mask, const CameraFrame& eye,
                                   const BillboardProgram& program, RenderStats& stats) {
    _vertices.clear();
    for (const GroundDisc& disc : discs) {
        if (disc.layer & mask) {
            const glm::vec3 centre = disc.centre + glm::vec3(0.0f, DiscLift, 0.0f);
            const glm::vec4 colour{disc.colour, glm::clamp(disc.strength, 0.0f, 1.0f)};
            // The half extents lie along X and Z, so the quad is flat: radius 0.5 at x = 2 covers
            // x from 1.5 to 2.5.
            AddQuad(_vertices, centre, {disc.radius, 0, 0}, {0, 0, disc.radius}, colour, {0, 0, 1, 1});
        }
    }
    // Leaves before any GL call, so with no matching disc the GL state is untouched.
    if (_vertices.empty()) {
        return;
    }
    Upload(_vertices);
    Use(program, eye, BlendMode::Multiply, 0);
    // Discs are tested against depth but do not write it, so overlapping discs cannot hide one
    // another. The mask must be turned back on afterwards, since it also governs depth clears.
    glDepthMask(GL_FALSE);
    // Four vertices become six indices: 3 discs give 12 vertices, 18 indices and 6 triangles.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_vertices.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    stats.triangles += _vertices.size() / 2;
    ++stats.drawCalls;
}

// One draw call a batch, in list order and without sorting, so the caller's order decides how
// overlapping batches blend. Depth writes are left as the caller set them.
void WorldBatches::DrawBillboards(const std::vector<BillboardBatch>& batches, LayerMask mask, const CameraFrame& eye,
                                  const BillboardProgram& program, RenderStats& stats) {
    for (const BillboardBatch& batch : batches) {
        if (!(batch.layer & mask) || batch.billboards.empty()) {
            continue;
        }
        _vertices.clear();
        for (const Billboard& b : batch.billboards) {
            const float radians = glm::radians(b.rotation);
            // Rotates the camera's axes within the view plane: at 90 degrees `across` points along
            // eye.up and `up` along -eye.right, a counter-clockwise turn. The 0.5 turns full size
            // into the half extent AddQuad takes.
            const glm::vec3 across = (eye.right * std::cos(radians) + eye.up * std::sin(radians)) * (b.size.x * 0.5f);
            const glm::vec3 up = (eye.up * std::cos(radians) - eye.right * std::sin(radians)) * (b.size.y * 0.5f);
            AddQuad(_vertices, b.position, across, up, b.colour, b.uvRect);
        }
        Upload(_vertices);
        Use(program, eye, batch.blend, batch.texture);
        if (batch.depthTest) {
            glEnable(GL_DEPTH_TEST);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_vertices.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
        stats.triangles += _vertices.size() / 2;
        ++stats.drawCalls;
    }
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// GL ignores the name 0 here, so calling this before the first upload or twice does nothing more.
// Capacity must drop to 0 with the buffers, or the next Upload would skip filling the new index
// buffer.
void WorldBatches::Release() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    _vertexArray = _vertexBuffer = _indexBuffer = 0;
    _quadCapacity = 0;
}

std::shared_ptr<const Mesh> WorldBatches::CloudMesh(glm::vec3 bottom, glm::vec3 top) {
    MeshData data;
    const auto colourAt = [&](float height) {
        // Colours are expected in 0..1, with height 0 at the rim and 1 at the top; a channel of
        // 0.5 becomes 127.5 and rounds to 128.
        const glm::vec3 c = glm::mix(bottom, top, height) * 255.0f;
        return glm::u8vec4(glm::u8vec3(glm::round(c)), 255);
    };
    // Ring 0 is the rim at y = 0 and the last ring the pole: ring 2 of 6 stands at 30 degrees, y =
    // 0.5. On a unit sphere the position is also the normal.
    for (int ring = 0; ring <= CloudRings; ++ring) {
        const float elevation = glm::half_pi<float>() * static_cast<float>(ring) / CloudRings;
        // The last column repeats the first, giving 17 vertices a ring, so the index loop needs no
        // wrap-around.
        for (int segment = 0; segment <= CloudSegments; ++segment) {
            const float azimuth = glm::two_pi<float>() * static_cast<float>(segment) / CloudSegments;
            const glm::vec3 p{std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                              std::cos(elevation) * std::sin(azimuth)};
            data.vertices.push_back({.position = p, .normal = p, .color = colourAt(p.y)});
        }
    }
    const std::uint32_t row = CloudSegments + 1;
    for (std::uint32_t ring = 0; ring < CloudRings; ++ring) {
        for (std::uint32_t s = 0; s < CloudSegments; ++s) {
            // a and b lie on one ring, c and d above them: ring 1, s = 2 gives 19, 20, 36, 37.
            const std::uint32_t a = ring * row + s, b = a + 1, c = a + row, d = c + 1;
            data.indices.insert(data.indices.end(), {a, b, c, b, d, c});
        }
    }
    // The flat bottom, seen from below.
    const auto centre = static_cast<std::uint32_t>(data.vertices.size());
    data.vertices.push_back({.position = {0, 0, 0}, .normal = {0, -1, 0}, .color = colourAt(0.0f)});
    for (std::uint32_t s = 0; s < CloudSegments; ++s) {
        // A fan over ring 0, whose vertices are the first in the list, so s is itself a rim index.
        data.indices.insert(data.indices.end(), {centre, s + 1, s});
    }
    shapes::OrientTriangles(data);
    return Mesh::Create(std::move(data));
}

}  // namespace jv

/*
 * Turns mesh data and shader text into GL objects and frees them again. EnsureUploaded attaches
 * the buffers to the mesh together with the serial of the context that made them, and that serial
 * later decides whether they can be reused or deleted. BlendedGeometry builds on this with one
 * scratch copy per mesh, rewritten on each call. These functions work on the calling thread's
 * current context, which must exist before they run.
 */
#include "engine/render/GlResources.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/ContextSerial.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshGpu.h"

namespace jv {

namespace {

// BuildProgram binds no attribute names, so vertex shaders have to declare these same locations
// themselves.
enum AttributeLocation : GLuint { Position = 0, Normal = 1, Colour = 2, Gloss = 3, Joints = 4, Weights = 5 };

// Records the layout in the bound vertex array and ties it to the bound GL_ARRAY_BUFFER, so both
// must be bound first. Normalised bytes reach the shader as 0..1 (255 becomes 1.0), while joint
// numbers keep their value: byte 7 arrives as 7.0.
void DescribeVertexLayout() {
    constexpr GLsizei stride = sizeof(MeshVertex);
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(Position);
    glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(Normal);
    glVertexAttribPointer(Normal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(Colour);
    glVertexAttribPointer(Colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(Gloss);
    glVertexAttribPointer(Gloss, 2, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(MeshVertex, gloss)));
    glEnableVertexAttribArray(Joints);
    glVertexAttribPointer(Joints, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride, at(offsetof(MeshVertex, joints)));
    glEnableVertexAttribArray(Weights);
    glVertexAttribPointer(Weights, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(MeshVertex, weights)));
}

// Half the index bytes to fetch, where the vertex count allows it.
void UploadIndices(const MeshData& data, GpuGeometry& geometry) {
    // With 65535 vertices the highest index is 65534, so 0xFFFF, which GL reserves for primitive
    // restart in 16-bit indices, never occurs as a vertex.
    constexpr std::size_t ShortIndexLimit = 0xFFFF;
    if (data.vertices.size() > ShortIndexLimit) {
        geometry.indexType = GL_UNSIGNED_INT;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        return;
    }
    const std::vector<std::uint16_t> shortIndices(data.indices.begin(), data.indices.end());
    geometry.indexType = GL_UNSIGNED_SHORT;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * sizeof(std::uint16_t)),
                 shortIndices.data(), GL_STATIC_DRAW);
}

GpuGeometry Upload(const MeshData& data, GLenum usage) {
    GpuGeometry geometry;
    glGenVertexArrays(1, &geometry.vertexArray);
    glBindVertexArray(geometry.vertexArray);
    glGenBuffers(1, &geometry.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), usage);
    glGenBuffers(1, &geometry.indexBuffer);
    // The element buffer binding belongs to the vertex array, so this has to happen while the
    // array is bound; drawing then needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indexBuffer);
    UploadIndices(data, geometry);
    DescribeVertexLayout();
    // Unbound at once, or a later element buffer binding would replace this geometry's indices.
    glBindVertexArray(0);
    geometry.indexCount = static_cast<std::int32_t>(data.indices.size());
    return geometry;
}

void Release(GpuGeometry& geometry) {
    glDeleteVertexArrays(1, &geometry.vertexArray);
    glDeleteBuffers(1, &geometry.vertexBuffer);
    glDeleteBuffers(1, &geometry.indexBuffer);
    // Zeroed names make a second release do nothing, as GL skips 0 when deleting.
    geometry = {};
}

GLuint CompileShader(GLenum kind, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) {
        return shader;
    }
    // A longer log is cut to 2047 characters and a terminator.
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

bool GlContextCurrent() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

unsigned BuildProgram(const std::string& defines, const char* vertexBody, const char* fragmentBody,
                      std::string& error) {
    // GLSL wants the version directive first, so the defines follow it. The body is joined on
    // directly, so non-empty defines must end with a newline.
    const std::string header = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + defines;
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, header + vertexBody, error);
    // The fragment shader is not compiled after a vertex failure, so error keeps the vertex log.
    const GLuint fragment = vertex ? CompileShader(GL_FRAGMENT_SHADER, header + fragmentBody, error) : 0;
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) {
        return program;
    }
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    error = log;
    glDeleteProgram(program);
    return 0;
}

void EnsureUploaded(const Mesh& mesh) {
    if (mesh.Gpu() && mesh.Gpu()->context == CurrentContextSerial()) {
        return;
    }
    // A copy made in another context names objects that this one lacks, or holds as something else.
    auto gpu = std::make_unique<MeshGpu>();
    gpu->context = CurrentContextSerial();
    gpu->main = Upload(mesh.Data(), GL_STATIC_DRAW);
    // When both calls return the same object, the shadow shares the main buffers' names instead of
    // uploading twice. The flag tells the destructor not to delete them a second time.
    gpu->sharedShadow = &mesh.ShadowData() == &mesh.Data();
    gpu->shadow = gpu->sharedShadow ? gpu->main : Upload(mesh.ShadowData(), GL_STATIC_DRAW);
    // This destroys any earlier MeshGpu. Its serial differs from the current one, so its
    // destructor deletes nothing in this context.
    mesh.SetGpu(std::move(gpu));
}

// The result lives in the mesh's own scratch copy: draw with it before the next call for the same
// mesh, which overwrites the vertices. The reference ends when the mesh's GPU data is replaced.
const GpuGeometry& BlendedGeometry(const Mesh& mesh, const float* weights, std::size_t weightCount) {
    EnsureUploaded(mesh);
    MeshGpu& scratch = *mesh.Gpu();
    const MeshData& data = mesh.Data();
    if (!scratch.blended.vertexArray) {
        scratch.blended = Upload(data, GL_DYNAMIC_DRAW);
    }
    // Each call starts from the unblended vertices, so weights never add up across frames. A
    // position of 1.0 with delta 0.5 and weight 0.4 gives 1.2 every time.
    scratch.blendedVertices = data.vertices;
    const std::size_t shapes = std::min(weightCount, data.blendShapes.size());
    for (std::size_t s = 0; s < shapes; ++s) {
        const BlendShape& shape = data.blendShapes[s];
        const float w = weights[s];
        if (w == 0.0f) {
            continue;
        }
        // A shape may hold fewer deltas than there are vertices, or none; the remaining vertices
        // stay as they are.
        for (std::size_t v = 0; v < scratch.blendedVertices.size() && v < shape.positionDeltas.size(); ++v) {
            scratch.blendedVertices[v].position += shape.positionDeltas[v] * w;
        }
        for (std::size_t v = 0; v < scratch.blendedVertices.size() && v < shape.normalDeltas.size(); ++v) {
            scratch.blendedVertices[v].normal += shape.normalDeltas[v] * w;
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, scratch.blended.vertexBuffer);
    // Positions and normals are interleaved with the other attributes, so whole vertices are sent;
    // the size always matches the buffer made from the same data.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(scratch.blendedVertices.size() * sizeof(MeshVertex)),
                    scratch.blendedVertices.data());
    return scratch.blended;
}

// Acts on the program in use, so that must be the skinned one. Matrices past MaxJoints are
// dropped.
void SetJointPalette(int location, std::span<const glm::mat4> palette) {
    static_assert(sizeof(glm::mat4) == 16 * sizeof(float));
    glm::mat4 joints[Mesh::MaxJoints];
    const std::size_t given = std::min<std::size_t>(palette.size(), Mesh::MaxJoints);
    std::copy_n(palette.begin(), given, joints);
    // The whole uniform array is written each time, so no matrix from an earlier draw remains:
    // with 3 given, joints 3 and up become identity.
    std::fill(joints + given, joints + Mesh::MaxJoints, glm::mat4(1.0f));
    glUniformMatrix4fv(location, Mesh::MaxJoints, GL_FALSE, &joints[0][0][0]);
}

MeshGpu::~MeshGpu() {
    if (context != CurrentContextSerial()) {
        return;  // its context took its objects with it, or holds them on another thread
    }
    if (!sharedShadow) {
        Release(shadow);
    }
    if (blended.vertexArray) {
        Release(blended);
    }
    Release(main);
}

}  // namespace jv

#pragma once
// Renderer-internal GL utilities, declared with plain integer types so no GL header leaks out.

#include <span>
#include <string>

#include <glm/glm.hpp>

namespace jv {

class Mesh;
struct GpuGeometry;

// True when a context is current on this thread (EGL).
bool GlContextCurrent();

// Compiles and links a program from GLSL ES 3.00 bodies with `defines` put in front.
// Returns 0 and fills error when it fails.
unsigned BuildProgram(const std::string& defines, const char* vertexBody, const char* fragmentBody, std::string& error);

// Uploads the mesh (and its shadow copy) once; later calls return at once.
void EnsureUploaded(const Mesh& mesh);

// Streams replacement positions and normals for a blend-shaped draw into a scratch copy of the
// mesh's geometry, returned for drawing instead of the mesh's own.
const GpuGeometry& BlendedGeometry(const Mesh& mesh, const float* weights, std::size_t weightCount);

// Sets a skinned program's palette: the given matrices, identity for joints beyond them.
void SetJointPalette(int location, std::span<const glm::mat4> palette);

}  // namespace jv

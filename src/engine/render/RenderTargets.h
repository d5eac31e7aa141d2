#pragma once
// Off-screen targets that the scene buffer and the still-scenery cache both draw into.

#include <glm/vec2.hpp>

namespace jv {

// Samples of a multisampled target; the scene buffer and the still cache must agree, or a copy between
// them fails.
inline constexpr int kMsaaSamples = 4;

// A renderbuffer of `format` (a GL format enum) and `size`, with `samples` samples (0: not multisampled).
unsigned MakeRenderbuffer(unsigned format, glm::ivec2 size, int samples);

// A framebuffer with a colour (RGBA8) and a depth renderbuffer of `size`, left bound.
struct RenderbufferTarget {
    unsigned framebuffer = 0;
    unsigned colour = 0;
    unsigned depth = 0;
};
RenderbufferTarget MakeRenderbufferTarget(glm::ivec2 size, int samples);

}  // namespace jv

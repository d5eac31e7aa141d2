/*
 * Allocates renderbuffers and joins a colour and a 24-bit depth one of equal size and sample count
 * into a framebuffer. The structs hold bare GL names with no destructor, so whoever receives them
 * must delete them.
 */
#include "engine/render/RenderTargets.h"

#include <GLES3/gl3.h>

namespace jv {

unsigned MakeRenderbuffer(unsigned format, glm::ivec2 size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return buffer;
}

RenderbufferTarget MakeRenderbufferTarget(glm::ivec2 size, int samples) {
    RenderbufferTarget target{
        .colour = MakeRenderbuffer(GL_RGBA8, size, samples),
        .depth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, size, samples),
    };
    glGenFramebuffers(1, &target.framebuffer);
    // The attachment calls below act on whichever framebuffer is bound, so this bind comes first.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    return target;
}

}  // namespace jv

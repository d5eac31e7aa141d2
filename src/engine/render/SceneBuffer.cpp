/*
 * Gives a frame an off-screen picture to draw into, then brings it to the screen's framebuffer by
 * a copy or a smoothing pass. Begin picks the path and returns the size to draw at, Bind selects
 * the target, and Finish relies on the choices Begin stored, so a frame runs Begin, Bind, drawing,
 * Finish. At full scale without anti-aliasing the scene goes straight to framebuffer 0 and Finish
 * has nothing to do. Targets persist between frames until the size or the multisampling changes.
 */
#include "engine/render/SceneBuffer.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/render/RenderPrograms.h"
#include "engine/render/RenderTargets.h"

namespace jv {

namespace {

// Storage is immutable, so a new size needs a new texture. Leaves the texture bound on the active
// unit.
GLuint MakeColourTexture(glm::ivec2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

glm::ivec2 SceneBuffer::Begin(glm::ivec2 screenSize, AntiAliasing antiAliasing, float renderScale) {
    _screen = screenSize;
    _antiAliasing = antiAliasing;
    // The tolerance lets a scale such as 0.9995 count as full.
    const bool fullScale = renderScale >= 0.999f;
    _direct = fullScale && antiAliasing == AntiAliasing::None;
    if (_direct) {
        return screenSize;
    }
    // A 1366x768 screen at 0.7 gives 956x538. The floor of 1 matters because texture storage of
    // size zero is a GL error.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(screenSize) * renderScale)), glm::ivec2(1));
    EnsureTargets(size, antiAliasing == AntiAliasing::Msaa4);
    return size;
}

void SceneBuffer::EnsureTargets(glm::ivec2 size, bool multisampled) {
    // Switching between Fxaa and a scaled None keeps the targets, as both are single-sampled.
    if (_framebuffer && _size == size && _multisampled == multisampled) {
        return;
    }
    ReleaseTargets();
    _size = size;
    _multisampled = multisampled;
    _colour = MakeColourTexture(size);
    _depth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, size, 0);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    if (!multisampled) {
        return;
    }
    const RenderbufferTarget msaa = MakeRenderbufferTarget(size, kMsaaSamples);
    _msaaFramebuffer = msaa.framebuffer;
    _msaaColour = msaa.colour;
    _msaaDepth = msaa.depth;
}

unsigned SceneBuffer::Target() const {
    return _direct ? 0 : (_multisampled ? _msaaFramebuffer : _framebuffer);
}

void SceneBuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Target());
}

// True only when the smoothing pass ran and was given dim; the copying paths ignore seen, outside
// and dim. seen is x, y, width, height in screen pixels.
bool SceneBuffer::Finish(const FxaaProgram& fxaa, unsigned emptyVertexArray, const glm::ivec4& seen, glm::vec4 outside,
                         glm::vec4 dim, RenderStats& stats) {
    if (_direct) {
        return false;
    }
    // Blits obey the scissor too, so a leftover rectangle would crop the copies below.
    glDisable(GL_SCISSOR_TEST);
    if (_multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
        // A multisample resolve cannot scale, so it goes to the equally sized plain framebuffer
        // first; any scaling happens afterwards.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (_antiAliasing != AntiAliasing::Fxaa) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const GLenum filter = _size == _screen ? GL_NEAREST : GL_LINEAR;
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _screen.x, _screen.y, GL_COLOR_BUFFER_BIT, filter);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _screen.x, _screen.y);
    const bool wholeScreen = seen == glm::ivec4(0, 0, _screen.x, _screen.y);
    if (!wholeScreen) {
        // The clear bypasses the shader, so the veil is mixed in here: outside 0.8 with dim 0.2 at
        // alpha 0.5 clears to 0.5. Clearing must precede the scissor, which would confine it to
        // seen.
        const glm::vec3 dimmed = glm::mix(glm::vec3(outside), glm::vec3(dim), dim.a);
        glClearColor(dimmed.r, dimmed.g, dimmed.b, outside.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glScissor(seen.x, seen.y, seen.z, seen.w);
        glEnable(GL_SCISSOR_TEST);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(fxaa.id);
    if (fxaa.readsTexels) {
        BindTexels();
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _colour);
    glUniform1i(fxaa.source, 0);
    // Steps are in texels of the off-screen picture, not screen pixels: 1/960 for a 960-wide
    // picture, even on a 1920-wide screen.
    glUniform2f(fxaa.texel, 1.0f / static_cast<float>(_size.x), 1.0f / static_cast<float>(_size.y));
    glUniform4f(fxaa.dim, dim.r, dim.g, dim.b, dim.a);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Reading the picture made the rasteriser finish it first; sent on now, the smoothing is rasterised
    // while this thread prepares the interface drawn over it, rather than after.
    glFlush();
    if (fxaa.readsTexels) {
        UnbindTexels();
    }
    glDisable(GL_SCISSOR_TEST);
    ++stats.drawCalls;
    ++stats.triangles;
    return true;
}

// The picture again on its own unit, through a sampler that reads single texels and clamps at the edge.
void SceneBuffer::BindTexels() {
    // Made once and kept across resizes, since it does not depend on the picture's size. On its
    // unit it overrides the texture's linear filtering, so one texture is read both ways in the
    // same draw.
    if (!_nearestSampler) {
        glGenSamplers(1, &_nearestSampler);
        glSamplerParameteri(_nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(_nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glActiveTexture(GL_TEXTURE0 + FxaaTexelUnit);
    glBindTexture(GL_TEXTURE_2D, _colour);
    glBindSampler(FxaaTexelUnit, _nearestSampler);
}

// Leaves the unit as other programs expect it: no picture, and the texture's own sampling.
void SceneBuffer::UnbindTexels() {
    glActiveTexture(GL_TEXTURE0 + FxaaTexelUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    // A sampler left bound would override the filtering of whatever texture is next put on this
    // unit.
    glBindSampler(FxaaTexelUnit, 0);
    glActiveTexture(GL_TEXTURE0);
}

void SceneBuffer::ReleaseTargets() {
    // GL ignores the name 0 in deletes, so this also works before anything was made or without
    // multisampling. Zeroing the names afterwards prevents a double delete and makes EnsureTargets
    // rebuild.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteFramebuffers(1, &_msaaFramebuffer);
    glDeleteTextures(1, &_colour);
    const GLuint renderbuffers[] = {_depth, _msaaColour, _msaaDepth};
    glDeleteRenderbuffers(3, renderbuffers);
    _framebuffer = _colour = _depth = _msaaFramebuffer = _msaaColour = _msaaDepth = 0;
    _size = {0, 0};
}

// Needs the owning context current. A later Begin can still recreate everything.
void SceneBuffer::Release() {
    ReleaseTargets();
    glDeleteSamplers(1, &_nearestSampler);
    _nearestSampler = 0;
}

}  // namespace jv

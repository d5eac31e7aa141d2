/*
 * Compares each frame's still draws and view with the cached picture and with the last frame, to
 * choose between reusing the picture, redrawing it or doing without. On Rebuild the caller must
 * draw into the bound framebuffer, since Decide has already recorded the new contents. CopyTo then
 * starts a frame from the result.
 */
#include "engine/render/StillCache.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/RenderTargets.h"

namespace jv {

namespace {

// Order counts, and lists of different lengths compare unequal.
bool SameDraws(std::span<const StillDraw> a, std::span<const StillDraw> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

StillUse StillCache::Decide(std::span<const StillDraw> still, const StillView& view) {
    const bool reusable = _valid && view == _view && SameDraws(still, _cached);
    // A near map drawn again is no sign of unrest: it is drawn once its casters have settled.
    StillView steady = view;
    // If only this version goes from 4 to 5, reuse fails but the frame still counts as settled, so
    // the answer is Rebuild at once, not None.
    steady.nearStillVersion = 0;
    const bool settled = !still.empty() && steady == _previousView && SameDraws(still, _previous);
    _previous.assign(still.begin(), still.end());
    _previousView = steady;
    if (reusable) {
        return StillUse::Reuse;
    }
    _valid = false;
    if (!settled) {
        return StillUse::None;
    }
    _cached.assign(still.begin(), still.end());
    _view = view;
    _valid = true;
    return StillUse::Rebuild;
}

void StillCache::BindForDrawing(glm::ivec2 size, bool multisampled) {
    if (!_framebuffer || _size != size || _multisampled != multisampled) {
        Release();
        const RenderbufferTarget target = MakeRenderbufferTarget(size, multisampled ? kMsaaSamples : 0);
        _framebuffer = target.framebuffer;
        _colour = target.colour;
        _depth = target.depth;
        _size = size;
        _multisampled = multisampled;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

// Leaves `framebuffer` bound and the scissor test on, whatever their state before.
void StillCache::CopyTo(unsigned framebuffer) const {
    glDisable(GL_SCISSOR_TEST);  // a whole, unclipped copy of equal formats is a plain memory copy
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glEnable(GL_SCISSOR_TEST);
}

// Keeps the buffers; with _previous empty, the next frame cannot count as settled.
void StillCache::Forget() {
    _valid = false;
    _previous.clear();
    _cached.clear();
}

void StillCache::Release() {
    // GL ignores zero names, so this may run before anything is made.
    glDeleteFramebuffers(1, &_framebuffer);
    const GLuint renderbuffers[] = {_colour, _depth};
    glDeleteRenderbuffers(2, renderbuffers);
    _framebuffer = _colour = _depth = 0;
    _size = {0, 0};
    _valid = false;
}

}  // namespace jv

/*
 * Compares each frame's drawing inputs with those of the frame before and holds a copy of the
 * finished picture in an offscreen framebuffer. SameAsLast records the inputs into one set of
 * members, compares it with the previous set and swaps the two. Keep and Restore blit between that
 * framebuffer and the screen, and leave framebuffer 0 bound and the scissor test off.
 */
#include "engine/render/FrameRepeat.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTargets.h"

namespace jv {

bool FrameRepeat::Eligible(const RenderFrame& frame) {
    const bool drawsIntoTexture =
        std::any_of(frame.cameras.begin(), frame.cameras.end(), [](const CameraView& c) { return c.target; });
    const bool texturedParticles = std::any_of(frame.billboards.begin(), frame.billboards.end(),
                                               [](const BillboardBatch& b) { return b.texture != 0; });
    return !drawsIntoTexture && !texturedParticles;
}

// `frame.seconds` is left out: no shader reads it.
void FrameRepeat::Record(const RenderFrame& frame, glm::ivec2 screenSize, std::uint64_t extra) {
    // Clearing keeps the capacity, so with the swap in SameAsLast steady scenes reuse two sets of
    // arrays without allocating.
    _items.clear();
    _palettes.clear();
    _blends.clear();
    for (const DrawItem& item : frame.items) {
        // Palettes and weights of all items are joined into flat arrays, so the counts mark where
        // each item's share ends. Items with 2 and 1 matrices could otherwise equal items with 1
        // and 2. Serial 0 stands for no mesh, since real serials start at 1.
        _items.push_back({
            .mesh = item.mesh ? item.mesh->Serial() : 0,
            .world = item.world,
            .material = item.material,
            .layer = item.layer,
            .joints = item.jointPalette.size(),
            .blends = item.blendWeights.size(),
        });
        _palettes.insert(_palettes.end(), item.jointPalette.begin(), item.jointPalette.end());
        _blends.insert(_blends.end(), item.blendWeights.begin(), item.blendWeights.end());
    }
    _cameras = frame.cameras;
    _billboards = frame.billboards;
    _discs = frame.groundDiscs;
    _lighting = frame.lighting;
    _size = screenSize;
    _dim = frame.screenDim;
    _extra = extra;
}

bool FrameRepeat::SameAsLast(const RenderFrame& frame, glm::ivec2 screenSize, std::uint64_t extra) {
    if (!Eligible(frame)) {
        // Nothing is recorded for this frame, so the next eligible one must not match against an
        // older scene. It returns false and becomes the new reference.
        _recorded = false;
        return false;
    }
    Record(frame, screenSize, extra);
    const bool same = _recorded && _size == _previousSize && _dim == _previousDim && _extra == _previousExtra &&
                      _items == _previousItems && _palettes == _previousPalettes && _blends == _previousBlends &&
                      _cameras == _previousCameras && _billboards == _previousBillboards && _discs == _previousDiscs &&
                      _lighting == _previousLighting;
    // The swap happens whether or not the frames matched, so the comparison is with the frame just
    // before, not with the last one drawn.
    std::swap(_items, _previousItems);
    std::swap(_palettes, _previousPalettes);
    std::swap(_blends, _previousBlends);
    std::swap(_cameras, _previousCameras);
    std::swap(_billboards, _previousBillboards);
    std::swap(_discs, _previousDiscs);
    std::swap(_lighting, _previousLighting);
    std::swap(_size, _previousSize);
    std::swap(_dim, _previousDim);
    std::swap(_extra, _previousExtra);
    _recorded = true;
    return same;
}

void FrameRepeat::Keep(glm::ivec2 size) {
    if (!_framebuffer || _pictureSize != size) {
        // Release also clears _kept, so a picture of the old size is not offered while its storage
        // is replaced.
        Release();
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        _colour = MakeRenderbuffer(GL_RGBA8, size, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
        _framebuffer = framebuffer;
        _pictureSize = size;
    }
    // The scissor test clips blits too; left on, only part of the picture would be copied.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _kept = true;
}

// Needs an earlier Keep: the rectangle comes from the kept size, not from the current screen.
void FrameRepeat::Restore() const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _pictureSize.x, _pictureSize.y, 0, 0, _pictureSize.x, _pictureSize.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// GL ignores the name 0 when deleting, so this may run before any Keep or twice in a row.
void FrameRepeat::Release() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_colour);
    _framebuffer = _colour = 0;
    _pictureSize = {0, 0};
    _kept = false;
}

}  // namespace jv

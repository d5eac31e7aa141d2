#pragma once
// Draws with every interface program once, in each state the interface uses it, before a screen needs it.
//
// The software rasteriser makes a program's machine code at its first draw in each state: with or
// without blending, and for each kind of texture sampled (RGBA or single channel, sides a power of two
// or not, with smaller levels or not). A popup's first frame would otherwise pay that for each it meets.
// Warming draws a few small lists a frame, clipped to an empty scissor box so that no pixel changes.
// Like the scene programs' warm-up (engine/render/ProgramWarmup.h), it may share its lists with warm-ups
// on other threads' contexts, leading or following.

#include <chrono>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ProgramWarmup.h"
#include "engine/ui/UiMesh.h"

namespace jv {

class UiRenderer;
class UiTexture;

class UiWarmup {
public:
    UiWarmup();
    ~UiWarmup();
    UiWarmup(const UiWarmup&) = delete;
    UiWarmup& operator=(const UiWarmup&) = delete;

    // The lists it draws, one batch each: every shape kind the mesh makes, and each textured kind with
    // every kind of texture.
    const std::vector<UiMesh>& Lists() const { return _lists; }

    // Draws the next lists within `budget` (one at least, unless following and waiting), from the second
    // call on; needs a current context.
    void Step(UiRenderer& renderer, glm::ivec2 framebufferSize, std::chrono::microseconds budget);
    bool Done() const { return _cursor.Done(); }
    // Shares Lists() with warm-ups on other contexts, which make theirs the same; call before the first Step.
    void Share(std::shared_ptr<WarmupShare> share, WarmupRole role) { _cursor.Share(std::move(share), role); }

private:
    std::vector<std::shared_ptr<UiTexture>> _textures;
    std::vector<UiMesh> _lists;
    WarmupCursor _cursor{0};
    bool _waited = false;
};

}  // namespace jv

#pragma once
// Turns the scene into a frame description for the renderer: every active mesh renderer, every active
// camera (in depth order), the ground discs, and the scene's lighting. Works without a GL context; only
// `Draw` needs one.

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"

namespace jv {

class Renderer;

class SceneDrawer {
public:
    // The lighting every frame starts from; mini-games and screens change it through here.
    static LightingSettings& Lighting();

    // Fills `frame` from the scene as it stands now, then lets each contributor add to it.
    static void Build(RenderFrame& frame);

    // Something outside the engine that adds to every frame (the art kit's effects); registered by the app.
    using Contributor = std::function<void(RenderFrame&)>;
    static void AddContributor(Contributor contributor);
    static void ClearContributors();
};

}  // namespace jv

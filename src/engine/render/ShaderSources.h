#pragma once
// Renderer-internal: GLSL ES 3.00 sources. Variants are chosen by #define lines put in front.

namespace jv::shaders {

extern const char* const SceneVertex;
extern const char* const SceneFragment;
extern const char* const ShadowVertex;
extern const char* const ShadowFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const BillboardVertex;
extern const char* const BillboardFragment;
extern const char* const FxaaVertex;
extern const char* const FxaaFragment;

}  // namespace jv::shaders

/*
 * Copies the sky part of the scene lighting to and from a SkyLook, and merges the quality wishes
 * of two owners into that same lighting. Each RenderQuality setter stores its clamped value in one
 * shared state and then has Apply recompute the result from all four values, so the order of the
 * setters does not matter. The getters for values in effect read the lighting itself.
 */
#include "core/RenderOverrides.h"

#include <algorithm>
#include <limits>

#include "engine/draw/SceneDrawer.h"

namespace MiniGameSystem {
namespace {

// Infinity never wins the std::min in Apply, so an owner that set nothing imposes no limit.
constexpr float kUnset = std::numeric_limits<float>::infinity();

struct Owners {
    float levelShadowDistance = kUnset;
    float scalerShadowDistance = kUnset;
    float resolutionRatio = 1.0f;
    float scalerRenderScale = 1.0f;
};

Owners& State() {
    static Owners owners;
    return owners;
}

}  // namespace

SkyLook SkyLook::From(const jv::LightingSettings& lighting) {
    SkyLook look;
    look.horizon = lighting.skyHorizon;
    look.middle = lighting.skyMiddle;
    look.top = lighting.skyTop;
    look.middleHeight = lighting.skyMiddleHeight;
    look.horizonElevation = lighting.skyHorizonElevation;
    look.topElevation = lighting.skyTopElevation;
    look.clouds = lighting.clouds;
    look.cloudBottom = lighting.cloudBottom;
    look.cloudTop = lighting.cloudTop;
    return look;
}

// The mirror of From: a sky field added to one must be added to the other, or it is lost when a
// look is saved and restored.
void SkyLook::ApplyTo(jv::LightingSettings& lighting) const {
    lighting.skyHorizon = horizon;
    lighting.skyMiddle = middle;
    lighting.skyTop = top;
    lighting.skyMiddleHeight = middleHeight;
    lighting.skyHorizonElevation = horizonElevation;
    lighting.skyTopElevation = topElevation;
    lighting.clouds = clouds;
    lighting.cloudBottom = cloudBottom;
    lighting.cloudTop = cloudTop;
}

void RenderQuality::SetLevelShadowDistance(float metres) {
    State().levelShadowDistance = std::max(metres, 0.0f);
    Apply();
}

void RenderQuality::SetScalerShadowDistance(float metres) {
    State().scalerShadowDistance = std::max(metres, 0.0f);
    Apply();
}

float RenderQuality::ShadowDistance() {
    return jv::SceneDrawer::Lighting().shadowDistance;
}

void RenderQuality::SetResolutionRatio(float ratio) {
    State().resolutionRatio = std::clamp(ratio, 0.0f, 1.0f);
    Apply();
}

void RenderQuality::SetScalerRenderScale(float scale) {
    State().scalerRenderScale = std::clamp(scale, 0.0f, 1.0f);
    Apply();
}

float RenderQuality::ScalerRenderScale() {
    return State().scalerRenderScale;
}

float RenderQuality::RenderScale() {
    return jv::SceneDrawer::Lighting().renderScale;
}

// Reads the distance from the lighting, so that must hold the wanted starting value by now. Apply
// is not called, so the lighting's render scale stays as it is until the next setter.
void RenderQuality::Reset() {
    State() = {};
    State().levelShadowDistance = jv::SceneDrawer::Lighting().shadowDistance;
}

void RenderQuality::Apply() {
    const Owners& owners = State();
    jv::LightingSettings& lighting = jv::SceneDrawer::Lighting();
    // With 30 m from the level and 20 m from the scaler the result is 20; if the scaler then asks
    // for 50, it goes back to 30.
    const float distance = std::min(owners.levelShadowDistance, owners.scalerShadowDistance);
    // With neither owner set, the lighting keeps its own distance instead of becoming infinite.
    if (distance != kUnset) {
        lighting.shadowDistance = distance;
    }
    lighting.renderScale = owners.resolutionRatio * owners.scalerRenderScale;
}

}  // namespace MiniGameSystem

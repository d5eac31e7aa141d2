#include "art/Light.h"

#include <cmath>

#include "engine/math/Space.h"

namespace art {
namespace {

// Degrees below level where the bent ground ends for a camera `height` metres up: a point d metres off
// drops by height + bend d², which looks lowest at d = sqrt(height / bend), 2 sqrt(height bend) radians down.
float BentHorizonElevation(const CameraPreset& camera) {
    if (camera.bend <= 0.0f || camera.height <= 0.0f) {
        return 0.0f;
    }
    return -glm::degrees(2.0f * std::sqrt(camera.height * camera.bend));
}

// Degrees above level of the view's top edge.
float ViewTopElevation(const CameraPreset& camera) {
    return camera.verticalFovDegrees * 0.5f - camera.pitchDownDegrees;
}

}  // namespace

LightPreset LightPresets::Day() {
    return LightPreset{};
}

// Low warm sun from the side, pink-violet sky.
LightPreset LightPresets::Dusk() {
    LightPreset dusk;
    dusk.toSun = {-0.8f, 0.3f, -0.35f};
    dusk.sun = {1.08f, 0.82f, 0.66f};
    dusk.ambientDown = {0.86f, 0.62f, 0.72f};
    dusk.ambientUp = {0.66f, 0.58f, 0.96f};
    dusk.skyHorizon = Hex(0xFFC6A8);
    dusk.skyMid = Hex(0xF58FB8);
    dusk.skyTop = Hex(0x7A5CE0);
    dusk.cloudLow = Hex(0xF7A8C8);
    dusk.cloudHigh = Hex(0xFFE2D2);
    dusk.fog = Hex(0xFFC6A8);
    return dusk;
}

// Moonlight: cool and dim, but shade stays violet and saturated, never black.
LightPreset LightPresets::Night() {
    LightPreset night;
    night.toSun = {0.35f, 0.8f, -0.3f};
    night.sun = {0.62f, 0.66f, 0.95f};
    night.shadowFloor = 0.2f;
    night.ambientDown = {0.5f, 0.38f, 0.62f};
    night.ambientUp = {0.44f, 0.46f, 0.86f};
    night.rim = {0.6f, 0.75f, 1.0f};
    night.rimBase = 0.24f;
    night.skyHorizon = Hex(0x5B4FB8);
    night.skyMid = Hex(0x35318C);
    night.skyTop = Hex(0x1C1A5E);
    night.cloudLow = Hex(0x4A4496);
    night.cloudHigh = Hex(0x7C74C8);
    night.fog = Hex(0x4A3F9E);
    night.fogMax = 0.55f;
    return night;
}

// A tent or room: light from above the camera, warm ambient, no sky.
LightPreset LightPresets::Indoors() {
    LightPreset indoors;
    indoors.toSun = {-0.2f, 0.9f, -0.4f};
    indoors.sun = {1.0f, 0.95f, 0.88f};
    indoors.shadowFloor = 0.3f;
    indoors.ambientDown = {0.9f, 0.7f, 0.78f};
    indoors.ambientUp = {0.8f, 0.72f, 0.95f};
    indoors.skyHorizon = Hex(0x6E3FC8);
    indoors.skyMid = Hex(0x5A2FB0);
    indoors.skyTop = Hex(0x3E1E8A);
    indoors.fog = Hex(0x5A2FB0);
    indoors.fogMax = 0.0f;
    return indoors;
}

jv::LightingSettings ToLightingSettings(const LightPreset& light, const CameraPreset& camera,
                                        const ShadowPreset& shadows) {
    jv::LightingSettings lighting;
    lighting.toSun = glm::normalize(light.toSun);
    lighting.sunColour = light.sun;
    lighting.glintShift = light.glintOffset;
    lighting.ambientDown = light.ambientDown;
    lighting.ambientUp = light.ambientUp;
    const bool fog = camera.fogFar > camera.fogNear && light.fogMax > 0.0f;
    lighting.fogMode = fog ? jv::FogMode::Linear : jv::FogMode::None;
    lighting.fogColour = light.fog;
    lighting.fogStart = camera.fogNear;
    lighting.fogEnd = camera.fogFar;
    lighting.fogMax = light.fogMax;
    lighting.skyHorizon = light.skyHorizon;
    lighting.skyMiddle = light.skyMid;
    lighting.skyTop = light.skyTop;
    lighting.skyMiddleHeight = light.skyMidHeight;
    // The gradient spans the sky that the view shows, from the ground's edge to the top of the picture,
    // so a low camera sees the deep blue overhead too.
    lighting.skyHorizonElevation = BentHorizonElevation(camera);
    lighting.skyTopElevation = ViewTopElevation(camera);
    lighting.cloudBottom = light.cloudLow;
    lighting.cloudTop = light.cloudHigh;
    lighting.bend = camera.bend;
    lighting.nearShadowWidth = shadows.nearWidth;
    lighting.shadowMapSize = shadows.nearMapSize;
    lighting.shadowBias = shadows.depthBias;
    return lighting;
}

CameraPose CameraPoseOf(const CameraPreset& camera, glm::vec3 subject) {
    CameraPose pose;
    pose.position = subject + glm::vec3(0.0f, camera.height, -camera.back);
    pose.rotation = jv::EulerToQuat({camera.pitchDownDegrees, 0.0f, camera.rollDegrees});
    return pose;
}

jv::CameraSettings CameraSettingsOf(const CameraPreset& camera) {
    return jv::CameraSettings{.fieldOfView = camera.verticalFovDegrees, .nearClip = 0.1f, .farClip = 300.0f};
}

}  // namespace art

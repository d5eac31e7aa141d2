#pragma once
// Light, sky and camera presets of the look, as plain data. The renderer's lighting settings are
// filled from a LightPreset; a mini-game picks a preset and a camera view and sets nothing else.
// Directions are in world space: left-handed, +Y up, +Z away from a camera that looks forward.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "art/Palette.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Camera.h"

namespace art {

struct LightPreset {
    glm::vec3 toSun{-0.48f, 0.72f, -0.50f};   // unnormalised direction towards the sun, over the camera's left shoulder
    Colour sun{1.05f, 1.03f, 0.98f};          // multiplies albedo in full sun
    float shadowFloor = 0.12f;                // fraction of sun that reaches fully shadowed points
    Colour ambientDown{0.92f, 0.76f, 0.74f};  // ambient for normals facing down
    Colour ambientUp{0.76f, 0.73f, 0.98f};    // ambient for normals facing up
    float ambientLow = -0.5f;                 // N.y where the ambient blend starts
    float ambientHigh = 1.0f;                 // N.y where it ends
    float shadeSaturation = 0.25f;            // shade = A * mix(1, A, this) * ambient
    glm::vec3 glintOffset{0.0f, -0.25f, -0.2f};  // added to the light direction for the glint's half vector
    Colour rim{0.75f, 0.88f, 1.0f};              // rim tint, for glossy surfaces
    float rimBase = 0.16f;                       // rim strength at gloss 0
    float rimPerGloss = 0.22f;                   // extra rim strength at gloss 1
    Colour skyHorizon = Palette::SkyHorizon;
    Colour skyMid = Palette::SkyMid;
    float skyMidHeight = 0.4f;  // fraction of the way up the sky in view where skyMid sits
    Colour skyTop = Palette::SkyTop;
    Colour cloudLow = Palette::CloudLow;
    Colour cloudHigh = Palette::CloudHigh;
    Colour fog = Palette::SkyHorizon;
    float fogMax = 0.7f;  // fog never hides more than this fraction
};

struct ShadowPreset {
    int nearMapSize = 1024;            // texels
    float nearWidth = 12.0f;           // metres covered by the near map
    int farMapSize = 2048;             // texels
    float farWidth = 68.0f;            // metres covered by the far map
    float depthBias = 0.0012f;         // in depth units
    float groundNormalOffset = 0.02f;  // metres
    float propNormalOffset = 0.06f;    // metres
    float farNormalOffset = 0.1f;      // metres
    float casterDetail = 0.4f;         // detail factor of the meshes drawn into the near map
    float guestDiscRadius = 0.58f;     // metres, the soft disc under each guest
    float guestDiscStrength = 0.5f;    // 0..1 at the disc's centre
};

struct CameraPreset {
    float verticalFovDegrees = 50.0f;
    float pitchDownDegrees = 13.0f;
    float rollDegrees = 0.0f;
    float height = 2.85f;   // metres above the ground
    float back = 4.6f;      // metres behind the subject
    float fogNear = 18.0f;  // metres; fogFar <= fogNear means no fog
    float fogFar = 130.0f;  // metres
    float bend = 0.0007f;   // far-scenery drop per squared metre of ground distance
};

struct LightPresets {
    static LightPreset Day();
    static LightPreset Dusk();
    static LightPreset Night();
    static LightPreset Indoors();
};

struct CameraPresets {
    static constexpr CameraPreset Stall{};
    static constexpr CameraPreset Chase{.verticalFovDegrees = 56.0f,
                                        .pitchDownDegrees = 22.0f,
                                        .rollDegrees = 3.0f,
                                        .height = 4.4f,
                                        .back = 5.6f,
                                        .fogNear = 25.0f,
                                        .fogFar = 190.0f,
                                        .bend = 0.0009f};
    static constexpr CameraPreset Reward{.verticalFovDegrees = 30.0f,
                                         .pitchDownDegrees = 10.0f,
                                         .height = 2.5f,
                                         .back = 10.5f,
                                         .fogNear = 0.0f,
                                         .fogFar = 0.0f,
                                         .bend = 0.0f};
};

// The renderer's lighting for a preset seen from a camera view. Terms the renderer fixes in its
// shaders (shade saturation, the shadow floor, rim strengths) are the recipe's and are not copied.
jv::LightingSettings ToLightingSettings(const LightPreset& light, const CameraPreset& camera,
                                        const ShadowPreset& shadows = {});

// Where a camera view stands for a subject on the ground at `subject`: `back` metres towards -Z,
// `height` up, pitched down and rolled.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
CameraPose CameraPoseOf(const CameraPreset& camera, glm::vec3 subject = glm::vec3(0.0f));
jv::CameraSettings CameraSettingsOf(const CameraPreset& camera);

}  // namespace art

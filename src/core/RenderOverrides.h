#pragma once
// The per-game light and shadow overrides that mini-games and micro games carry, and the scene lighting
// they are applied over (engine/draw/SceneDrawer::Lighting, which every frame is drawn with).
//
// How the overrides read in this engine:
// - the sky "material" is a SkyLook: the sky gradient and its clouds; none keeps the default sky;
// - the sun is a scene object that shines along its forward axis; none keeps the default sun;
// - sky as environment light is the gradient ambient, otherwise the flat ambient colour;
// - the reflection "cube map" is the strength of glints and rims (0..1); none means no reflection unless
//   the default one is asked for;
// - fog off is FogMode::None.
//
// The shadow distance and the render scale have two owners each (RenderQuality below): the running level
// and the resolution optimizer on one side, the performance scaler on the other.

#include <optional>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/math/Space.h"
#include "engine/render/RenderFrame.h"

namespace jv {
class Object;
}

namespace MiniGameSystem {

using FogMode = jv::FogMode;

struct SkyLook {
    jv::vec3 horizon{0.780f, 0.929f, 1.0f};
    jv::vec3 middle{0.400f, 0.780f, 1.0f};
    jv::vec3 top{0.161f, 0.580f, 1.0f};
    float middleHeight = 0.4f;      // fraction of the way from the horizon to the top elevation
    float horizonElevation = 0.0f;  // degrees
    float topElevation = 30.0f;     // degrees
    std::vector<jv::Cloud> clouds;
    jv::vec3 cloudBottom{0.812f, 0.902f, 1.0f};
    jv::vec3 cloudTop{1.0f};

    static SkyLook From(const jv::LightingSettings& lighting);
    void ApplyTo(jv::LightingSettings& lighting) const;
};

class ILightAndShadowSettingsOverridable {
public:
    virtual ~ILightAndShadowSettingsOverridable() = default;
    virtual const SkyLook* Skybox() const = 0;
    virtual jv::Object* SunSource() const = 0;
    virtual bool UseSkyboxAsEnvironmentLightning() const = 0;
    virtual bool UseDefaultCubeMap() const = 0;
    virtual jv::vec4 AmbientColor() const = 0;
    virtual std::optional<float> Cubemap() const = 0;
    virtual bool UseCustomShadowDistance() const = 0;
    virtual float CustomShadowDistance() const = 0;
    virtual bool UseFog() const = 0;
    virtual jv::vec4 FogColor() const = 0;
    virtual FogMode GetFogMode() const = 0;
    virtual float FogStart() const = 0;
    virtual float FogEnd() const = 0;
    virtual float FogStrength() const = 0;
};

// The values a mini-game or micro game sets on its template. The defaults keep the scene's own look: the
// sky's gradient ambient, and opaque black, which reads as "the default ambient colour".
struct LightAndShadowSettings {
    std::optional<SkyLook> skybox;  // none: the default sky
    jv::Ref<jv::Object> sunSource;  // none: the default sun
    bool useSkyboxAsEnvironmentLightning = true;
    bool useDefaultCubeMap = true;
    jv::vec4 ambientColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::optional<float> cubemap;  // reflection strength 0..1; none: see useDefaultCubeMap
    bool useCustomShadowDistance = false;
    float customShadowDistance = 30.0f;  // metres
    bool useFog = false;
    jv::vec4 fogColor{0.0f};
    FogMode fogMode = FogMode::Linear;
    float fogStart = 0.0f;     // metres
    float fogEnd = 0.0f;       // metres
    float fogStrength = 0.0f;  // density per metre
};

// The overrides read from a template's LightAndShadowSettings: what mini-games and micro games both do.
class LightAndShadowFromSettings : public ILightAndShadowSettingsOverridable {
public:
    const SkyLook* Skybox() const final {
        const LightAndShadowSettings& s = LightAndShadow();
        return s.skybox ? &*s.skybox : nullptr;
    }
    jv::Object* SunSource() const final { return LightAndShadow().sunSource.Get(); }
    bool UseSkyboxAsEnvironmentLightning() const final { return LightAndShadow().useSkyboxAsEnvironmentLightning; }
    bool UseDefaultCubeMap() const final { return LightAndShadow().useDefaultCubeMap; }
    jv::vec4 AmbientColor() const final { return LightAndShadow().ambientColor; }
    std::optional<float> Cubemap() const final { return LightAndShadow().cubemap; }
    bool UseCustomShadowDistance() const final { return LightAndShadow().useCustomShadowDistance; }
    float CustomShadowDistance() const final { return LightAndShadow().customShadowDistance; }
    bool UseFog() const final { return LightAndShadow().useFog; }
    jv::vec4 FogColor() const final { return LightAndShadow().fogColor; }
    FogMode GetFogMode() const final { return LightAndShadow().fogMode; }
    float FogStart() const final { return LightAndShadow().fogStart; }
    float FogEnd() const final { return LightAndShadow().fogEnd; }
    float FogStrength() const final { return LightAndShadow().fogStrength; }

protected:
    virtual const LightAndShadowSettings& LightAndShadow() const = 0;
};

// The scene's lighting as it stood at start: what the overrides fall back on and what a level's end
// restores.
struct RenderDefaults {
    jv::LightingSettings lighting;
    jv::Ref<jv::Object> sun;  // the default sun's object, when the scene has one
};

// The two-owner settings. Each owner sets its own value; what reaches the scene lighting is the smaller
// shadow distance, and the product of the resolution ratio and the scaler's render scale. A value that an
// owner never set does not constrain.
class RenderQuality {
public:
    static void SetLevelShadowDistance(float metres);
    static void SetScalerShadowDistance(float metres);
    static float ShadowDistance();  // the distance in effect

    static void SetResolutionRatio(float ratio);    // 0..1 of the native size
    static void SetScalerRenderScale(float scale);  // 0..1
    static float ScalerRenderScale();               // 1 until the scaler sets one
    static float RenderScale();                     // the scale in effect

    // Forgets both owners' values; the level's shadow distance starts from the lighting's.
    static void Reset();

private:
    static void Apply();
};

}  // namespace MiniGameSystem

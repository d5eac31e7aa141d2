#pragma once
// The per-game light and shadow overrides that mini-games and micro games carry, and the render settings
// they are applied over. RenderSettings::Active() is what the renderer reads: the sky, sun, ambient light,
// reflection, shadow distance and fog in force. Materials and cube maps are named by asset key; an empty
// key is "none".

#include <string>

#include "engine/base/Lifetime.h"
#include "engine/math/Space.h"

namespace jv {
class Object;
}

namespace MiniGameSystem {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class ILightAndShadowSettingsOverridable {
public:
    virtual ~ILightAndShadowSettingsOverridable() = default;
    virtual const std::string& Skybox() const = 0;
    virtual jv::Object* SunSource() const = 0;
    virtual bool UseSkyboxAsEnvironmentLightning() const = 0;
    virtual bool UseDefaultCubeMap() const = 0;
    virtual jv::vec4 AmbientColor() const = 0;
    virtual const std::string& Cubemap() const = 0;
    virtual bool UseCustomShadowDistance() const = 0;
    virtual float CustomShadowDistance() const = 0;
    virtual bool UseFog() const = 0;
    virtual jv::vec4 FogColor() const = 0;
    virtual FogMode GetFogMode() const = 0;
    virtual float FogStart() const = 0;
    virtual float FogEnd() const = 0;
    virtual float FogStrength() const = 0;
};

// The values a mini-game or micro game sets on its template.
struct LightAndShadowSettings {
    std::string skybox;
    jv::Ref<jv::Object> sunSource;
    bool useSkyboxAsEnvironmentLightning = false;
    bool useDefaultCubeMap = true;
    jv::vec4 ambientColor{0.0f};
    std::string cubemap;
    bool useCustomShadowDistance = false;
    float customShadowDistance = 30.0f;  // world units
    bool useFog = false;
    jv::vec4 fogColor{0.0f};
    FogMode fogMode = FogMode::Linear;
    float fogStart = 0.0f;     // world units
    float fogEnd = 0.0f;       // world units
    float fogStrength = 0.0f;  // density
};

enum class AmbientMode { Skybox, Flat };

struct RenderSettings {
    std::string skybox;
    jv::Ref<jv::Object> sun;
    AmbientMode ambientMode = AmbientMode::Flat;
    jv::vec4 ambientColor{0.2f, 0.2f, 0.2f, 1.0f};
    std::string reflectionCubemap;  // empty: none
    float shadowDistance = 50.0f;   // world units
    bool fog = false;
    jv::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;
    int environmentRefreshes = 0;  // counts the requests to refresh the environment lighting

    static RenderSettings& Active();
};

}  // namespace MiniGameSystem

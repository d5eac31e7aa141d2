// Render overrides over the captured defaults, the two owners of shadow distance and render scale, and the
// resolution optimizer.

#include <gtest/gtest.h>

#include "core/EngineFrames.h"
#include "core/LevelManager.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/RenderOverrides.h"
#include "core/ResolutionOptimizer.h"
#include "engine/base/Screen.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Object.h"

using namespace MiniGameSystem;

namespace {

// Puts the static lighting, quality and time state back before and after each test, since the code
// under test changes it globally.
class RenderQualityTest : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::ResetEngineTime();
        jv::SceneDrawer::Lighting() = {};
        ResolutionOptimizer::ResetForTests();
        // Must follow the lighting reset above: the values captured here are the ones later
        // restored as defaults, so leftovers from another test would become the defaults.
        MiniGameSystemManager::CaptureDefaultRenderSettings();
        scene.MakeCurrent();
    }
    void TearDown() override {
        jv::SceneDrawer::Lighting() = {};
        RenderQuality::Reset();
        coretest::ResetEngineTime();
    }
    // Runs whole frames until at least the given time has passed: 1.2 seconds at 0.1 per frame
    // takes about 12 frames.
    void Seconds(float seconds, float frame) {
        for (float t = 0.0f; t < seconds; t += frame) {
            coretest::RunEngineFrame(scene, frame);
        }
    }
    jv::Scene scene;
};

// A mini-game that carries nothing but light and shadow settings, which is all that the override
// code is given to work with here.
class OverridingGame final : public TemplateMiniGameManager {
public:
    explicit OverridingGame(LightAndShadowSettings light)
        : TemplateMiniGameManager({.lightAndShadow = std::move(light)}, nullptr, nullptr) {}
};

TEST_F(RenderQualityTest, OverridesApplyOverTheDefaultsAndTheLevelEndRestoresThem) {
    // A copy, taken before any override, to compare with after the restore.
    const jv::LightingSettings defaults = jv::SceneDrawer::Lighting();
    SkyLook dusk;
    dusk.top = {0.3f, 0.1f, 0.4f};
    jv::Object& object = scene.CreateObject("Game");
    auto& game = object.Add<OverridingGame>(LightAndShadowSettings{.skybox = dusk,
                                                                   .useSkyboxAsEnvironmentLightning = false,
                                                                   .useDefaultCubeMap = false,
                                                                   .ambientColor = {0.2f, 0.3f, 0.4f, 1.0f},
                                                                   .useCustomShadowDistance = true,
                                                                   .customShadowDistance = 20.0f,
                                                                   .useFog = true,
                                                                   .fogMode = FogMode::Exponential,
                                                                   .fogStrength = 0.05f});
    MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(game);
    // A reference to the live settings, so the checks after the second call see the new values
    // without fetching them again.
    const jv::LightingSettings& active = jv::SceneDrawer::Lighting();
    EXPECT_EQ(active.skyTop, dusk.top);
    // With the skybox switched off as a light source, ambient light becomes flat and takes the
    // custom colour.
    EXPECT_EQ(active.ambientMode, jv::AmbientMode::Flat);
    EXPECT_EQ(active.ambientFlat, jv::vec3(0.2f, 0.3f, 0.4f));
    // Without the default cube map there is nothing to reflect, so the strength drops to zero.
    EXPECT_EQ(active.reflection, 0.0f);
    EXPECT_EQ(active.shadowDistance, 20.0f);
    EXPECT_EQ(active.fogMode, FogMode::Exponential);
    EXPECT_EQ(active.fogDensity, 0.05f);

    jv::Object& plain = scene.CreateObject("Plain");
    // A game without overrides goes back to the captured defaults instead of inheriting the look
    // of the game before it.
    MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(
        plain.Add<OverridingGame>(LightAndShadowSettings{}));
    EXPECT_EQ(active.skyTop, defaults.skyTop);
    EXPECT_EQ(active.ambientFlat, defaults.ambientFlat);  // opaque black keeps the default colour
    EXPECT_EQ(active.reflection, defaults.reflection);
    EXPECT_EQ(active.shadowDistance, defaults.shadowDistance);
    EXPECT_EQ(active.fogMode, defaults.fogMode);
}

// The level and the scaler each keep their own value, and neither overwrites the other. With 30
// and 40 the level's 30 applies; with 60 and 10 the scaler's 10 does. Render scales multiply
// instead: 0.5 times 0.8 gives 0.4.
TEST_F(RenderQualityTest, TheSmallerShadowDistanceAndTheProductOfScalesAreInEffect) {
    RenderQuality::SetLevelShadowDistance(30.0f);
    RenderQuality::SetScalerShadowDistance(40.0f);
    EXPECT_EQ(RenderQuality::ShadowDistance(), 30.0f);
    RenderQuality::SetScalerShadowDistance(10.0f);
    RenderQuality::SetLevelShadowDistance(60.0f);
    EXPECT_EQ(RenderQuality::ShadowDistance(), 10.0f);
    RenderQuality::SetResolutionRatio(0.5f);
    RenderQuality::SetScalerRenderScale(0.8f);
    EXPECT_FLOAT_EQ(RenderQuality::RenderScale(), 0.4f);
}

TEST_F(RenderQualityTest, ASlowFirstLevelLowersTheResolutionForGood) {
    jv::Object& object = scene.CreateObject("Optimizer");
    object.Add<ResolutionOptimizer>();
    // Lets the optimizer start before the session event is raised.
    coretest::RunEngineFrame(scene);
    LevelManager::LevelSessionStarted.Raise();
    Seconds(1.6f, 1.0f / 20.0f);  // 20 frames a second against a target of 30
    // The ratio is the measured rate over the target: 20 / 30 = 0.667. The render scale equals it
    // because the scaler's own factor is still 1.
    EXPECT_NEAR(ResolutionOptimizer::CurrentSetRatio, 0.667f, 0.01f);
    EXPECT_NEAR(RenderQuality::RenderScale(), 0.667f, 0.01f);

    LevelManager::LevelSessionCompleted.Raise(LevelCompletionPayload{});
    LevelManager::LevelSessionStarted.Raise();
    Seconds(2.1f, 1.0f / 60.0f);  // fast now, but a later level never raises it again
    LevelManager::LevelSessionCompleted.Raise(LevelCompletionPayload{});
    LevelManager::LevelSessionStarted.Raise();
    EXPECT_NEAR(RenderQuality::RenderScale(), 0.667f, 0.01f);
}

TEST_F(RenderQualityTest, WithoutAClosedWindowTheNativeSizeStays) {
    jv::Object& object = scene.CreateObject("Optimizer");
    auto& optimizer = object.Add<ResolutionOptimizer>();
    coretest::RunEngineFrame(scene);
    LevelManager::LevelSessionStarted.Raise();
    // With a mean of 0 there is no rate to derive a ratio from, so the native size and a scale of
    // 1 have to stay.
    optimizer.ResolutionSet();  // no window has closed: the mean is still 0
    EXPECT_EQ(optimizer.TargetWidth(), jv::Screen::Width());
    EXPECT_EQ(optimizer.TargetHeight(), jv::Screen::Height());
    EXPECT_EQ(RenderQuality::RenderScale(), 1.0f);
    Seconds(1.2f, 1.0f / 10.0f);  // 10 frames a second: a ratio of 0.33 stops at the floor of 0.5
    optimizer.ResolutionSet();
    EXPECT_EQ(RenderQuality::RenderScale(), 0.5f);
}

}  // namespace

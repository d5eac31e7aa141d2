/*
 * Drives the performance scaler with simulated frame times and checks what it does to shadow map
 * size, shadow distance and render scale. A fake bridge supplies the remote switch and numbers,
 * and the effects are read from global state: the scene drawer's lighting, RenderQuality and the
 * command history. That state outlives a test, so it is reset both before and after each one. Some
 * tests run engine frames and let the sampling happen by itself, others call the scaler's steps
 * directly.
 */
#include "components/DynamicPerformanceScaler.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/EngineFrames.h"
#include "core/RenderOverrides.h"
#include "core/SdkBridge.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Object.h"

using namespace MiniGameSystem;

namespace {

// Remote values only; the scaler's start is driven by the test.
class RemoteValues final : public SdkBridge {
public:
    BusListenerId AddListener(std::string_view, const jv::Owner&, DataListener) override { return 0; }
    void RemoveListener(std::string_view, BusListenerId) override {}
    void TrackLevelStart() override {}
    void TrackLevelEnd() override {}
    void SendAnalyticEvent(std::string_view, const AnalyticParameters&, bool) override {}
    void ShowInterstitialAd() override {}
    bool IsRewardedAdReady() override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    void SetActiveCamera(jv::Camera*) override {}
    std::optional<std::string> RemoteString(std::string_view, std::optional<std::string> fallback) override {
        return fallback;
    }
    // Only the optimizer switch is controlled here; another key gets the caller's fallback.
    bool RemoteBool(std::string_view key, bool fallback) override {
        return key == "UseDynamicOptimizer" ? enabled : fallback;
    }
    // A key missing from the map yields the fallback, so a test sets just the values it wants to
    // change.
    float RemoteFloat(std::string_view key, float fallback) override {
        const auto found = floats.find(std::string(key));
        return found != floats.end() ? found->second : fallback;
    }

    bool enabled = true;
    std::map<std::string, float> floats;
};

class ScalerTest : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::ResetEngineTime();
        jv::SceneDrawer::Lighting() = {};
        // The counts and sizes expected below start from 2048 and 50, so changing either means
        // reworking them.
        jv::SceneDrawer::Lighting().shadowMapSize = 2048;
        jv::SceneDrawer::Lighting().shadowDistance = 50.0f;
        RenderQuality::Reset();
        DynamicPerformanceScaler::Command::Clear();
        // The bridge goes in before the scaler is created; a test can still change its values
        // before it calls Initialize.
        SdkBridge::Install(&remote);
        scene.MakeCurrent();
        scaler = &scene.CreateObject("DynamicScaler").Add<DynamicPerformanceScaler>();
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it is withdrawn before the
        // fixture is destroyed.
        SdkBridge::Install(nullptr);
        DynamicPerformanceScaler::Command::Clear();
        RenderQuality::Reset();
        jv::SceneDrawer::Lighting() = {};
        coretest::ResetEngineTime();
    }
    // Runs frames of `seconds` each for `total` seconds of time.
    void Run(float total, float seconds) {
        // A frame starts as long as the time is below the total, so the last one may run past it:
        // 5.1 s at 1/35 s takes 179 frames.
        for (float t = 0.0f; t < total; t += seconds) {
            coretest::RunEngineFrame(scene, seconds);
        }
    }
    const jv::LightingSettings& Lighting() const { return jv::SceneDrawer::Lighting(); }

    RemoteValues remote;
    jv::Scene scene;
    DynamicPerformanceScaler* scaler = nullptr;
};

TEST_F(ScalerTest, SwitchedOffItRecordsAndChangesNothing) {
    remote.enabled = false;
    scaler->Initialize();
    // 8 s goes well past the first sample at 5 s, so unchanged values come from the switch and not
    // from too short a run.
    Run(8.0f, 1.0f / 20.0f);
    EXPECT_EQ(Lighting().shadowMapSize, 2048);
    EXPECT_EQ(DynamicPerformanceScaler::Command::Count(), 0u);
}

TEST_F(ScalerTest, SlowSamplesLowerOneNotchEachAndAFastOneRestoresTheLast) {
    scaler->Initialize();
    scaler->Initialize();  // a second signal schedules no second sampling
    Run(5.1f, 1.0f / 35.0f);
    EXPECT_EQ(Lighting().shadowMapSize, 1024);  // the first sample, 5 s in
    // Half a second holds one further sample, hence one more halving, 1024 to 512.
    Run(0.5f, 1.0f / 35.0f);
    EXPECT_EQ(Lighting().shadowMapSize, 512);
    Run(0.5f, 1.0f / 60.0f);
    // The fast sample undoes one command and not the whole history: of the two recorded, one is
    // left.
    EXPECT_EQ(Lighting().shadowMapSize, 1024);
    EXPECT_EQ(DynamicPerformanceScaler::Command::Count(), 1u);
}

TEST_F(ScalerTest, NotchesGoMapThenDistanceThenScaleAndStopAtTheFloors) {
    remote.floats["MinimumRenderScale"] = 0.45f;  // not a whole number of notches below 1
    int applied = 0;
    // Short-circuit evaluation sets the order: distance is tried once the map step returns false
    // at its floor, and scale once both have. The assertion inside ends the loop if a step never
    // reaches its floor.
    while (scaler->LowerShadowResolution() || scaler->LowerShadowDistance() || scaler->LowerRenderScale()) {
        ++applied;
        ASSERT_LT(applied, 50);
    }
    EXPECT_EQ(Lighting().shadowMapSize, 256);
    EXPECT_EQ(RenderQuality::ShadowDistance(), 0.0f);
    EXPECT_FLOAT_EQ(RenderQuality::ScalerRenderScale(), 0.45f);
    // The map takes three steps (1024, 512, 256), the distance five from 50 to 0, and the scale
    // six from 1 to 0.45, the last one cut short to land on the floor.
    EXPECT_EQ(applied, 3 + 5 + 6);
    // One undo for each applied step walks the history back through all three settings to their
    // starting values.
    for (int i = 0; i < applied; ++i) {
        DynamicPerformanceScaler::Command::Undo();
    }
    EXPECT_EQ(Lighting().shadowMapSize, 2048);
    EXPECT_EQ(RenderQuality::ShadowDistance(), 50.0f);
    EXPECT_FLOAT_EQ(RenderQuality::ScalerRenderScale(), 1.0f);
}

TEST_F(ScalerTest, ASampleWithoutFramesDividesNothingAndRestores) {
    // This leaves one command to undo, so the restore can be seen: 1024 goes back to 2048.
    ASSERT_TRUE(scaler->LowerShadowResolution());
    scaler->OptimizeRendering();  // no frame recorded
    EXPECT_EQ(Lighting().shadowMapSize, 2048);
    EXPECT_EQ(scaler->GetFPS(), 0.0f);
}

}  // namespace

/*
 * Checks the typed configuration store: built-in values, values set at run time, goal-point texts
 * split into pairs, and settings read from JSON. Plain reads throw when a key is absent, while
 * safe reads return the caller's default. The store is static, so the fixture resets it on both
 * sides of each test; otherwise values applied from a settings file would show up in tests that
 * expect the built-in ones.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sdk/config/SDKConfig.h"
#include "sdk/config/SdkSettings.h"
#include "sdk/core/QuenzarSDK.h"

namespace {

using namespace com::quenzar::sdk;
using Key = SDKConfigKeys;

class SDKConfigTest : public ::testing::Test {
protected:
    void SetUp() override { SDKConfig::ResetForTests(); }
    void TearDown() override { SDKConfig::ResetForTests(); }
};

TEST_F(SDKConfigTest, AbsentKeysGiveTheDefaultAndFailPlainReads) {
    // The same absent key is read with both defaults, so the result can only come from the
    // argument and not from a stored value.
    EXPECT_TRUE(SDKConfig::GetConfigSafe(Key::BOOL_SHOW_BANNER_AUTOMATICALLY, true));
    EXPECT_FALSE(SDKConfig::GetConfigSafe(Key::BOOL_SHOW_BANNER_AUTOMATICALLY, false));
    EXPECT_THROW(SDKConfig::GetConfig(Key::STR_BANNER_CUSTOM_POSITION), MissingKeyError);
    // A default covers absence, not a wrong type: the key holds an integer, so asking for a bool
    // throws even in a safe read.
    EXPECT_THROW(SDKConfig::GetConfigSafe<bool>(Key::INT_INTERSTITIAL_SHOW_GAP, false), BadValueType);
    EXPECT_EQ(SDKConfig::GetConfig<IntArray>(Key::ARRAY_INT_AD_REQUEST_GAPS), (IntArray{1, 2, 4, 8, 16, 32, 64}));
    EXPECT_EQ(SDKConfig::GetConfig<Color>(Key::COLOR_BANNER_BACKGROUND_COLOR), (Color{1, 1, 1, 1}));
}

TEST_F(SDKConfigTest, GapReadsBuiltInThenTheRemoteValue) {
    // The built-in 30 wins over the passed default of 0, and a value set later replaces it.
    EXPECT_EQ(SDKConfig::GetConfigSafe<std::int32_t>(Key::INT_INTERSTITIAL_SHOW_GAP, 0), 30);
    SDKConfig::SetConfig(Key::INT_INTERSTITIAL_SHOW_GAP, std::int32_t{45});
    EXPECT_EQ(SDKConfig::GetConfigSafe<std::int32_t>(Key::INT_INTERSTITIAL_SHOW_GAP, 0), 45);
}

TEST_F(SDKConfigTest, GoalPointsParseInTextOrder) {
    // Pairs keep the order of the text, and their values stay text. A container sorted by key
    // would put h5bv2x before q1zn6h, and the last value would be 20 instead of 100.
    SDKConfig::SetConfig(Key::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, "e7rg3y=10&q1zn6h=20&h5bv2x=100");
    const auto pairs = SDKConfig::GetSpecialFormattedConfigSafe(Key::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs.front(), std::make_pair(std::string("e7rg3y"), std::string("10")));
    EXPECT_EQ(pairs.back().second, "100");
    // A text of blanks alone counts as no goals, so the fallback is returned.
    SDKConfig::SetConfig(Key::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, "   ");
    const GoalPoints fallback{{"t", "1"}};
    EXPECT_EQ(SDKConfig::GetSpecialFormattedConfigSafe(Key::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, fallback),
              fallback);
}

TEST_F(SDKConfigTest, TheDeploymentSettingsFileHoldsTheKeysWithTheirValues) {
    // One call does two jobs: it puts the config section into SDKConfig, read below, and returns
    // the service settings.
    const auto services = SdkSettings::LoadFile(std::string(JV_SOURCE_DIR) + "/config/settings.json");
    EXPECT_EQ(SDKConfig::GetConfig<std::string>(Key::STR_IRON_SRC_APP_KEY_ANDROID), "7a4c03b8e");
    EXPECT_EQ(SDKConfig::GetConfig<std::string>(Key::STR_ADJUST_REMOTE_CONFIG_ID), "zrbncx");
    const auto level = SDKConfig::GetSpecialFormattedConfigSafe(Key::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS);
    ASSERT_EQ(level.size(), 8u);
    EXPECT_EQ(level.front().second, "10");
    EXPECT_EQ(level.back().second, "100");
    EXPECT_EQ(services.countryServiceUrl, "");  // nothing leaves the machine by default
    EXPECT_EQ(services.impressionRevenue, 0);
    // 43 of the 46 keys are held; three are absent by design.
    int held = 0;
    // The cast needs the key values to run from 0 without gaps. Without a default, a safe read of
    // an absent key gives an empty value, which adds nothing to the count. A key added to the
    // settings file or the enum can change these totals.
    for (int key = 0; key < kSDKConfigKeyCount; ++key) {
        held += !SDKConfig::GetConfigSafe(static_cast<Key>(key)).Empty();
    }
    EXPECT_EQ(held, 43);
}

TEST_F(SDKConfigTest, SettingsFileValuesOfEachTypeAndWrongTypes) {
    // Keys in the JSON are spelled like the enum names, and the values cover a bool, an integer
    // array and a text.
    const auto settings = nlohmann::json::parse(R"({"sdk": {"config": {
        "BOOL_SHOW_BANNER_AUTOMATICALLY": false,
        "ARRAY_INT_AD_REQUEST_GAPS": [3, 6],
        "STR_ADJUST_UCS_ID": "u1"}}})");
    SdkSettings::Apply(settings);
    EXPECT_FALSE(SDKConfig::GetConfigSafe<bool>(Key::BOOL_SHOW_BANNER_AUTOMATICALLY, true));
    EXPECT_EQ(SDKConfig::GetConfigSafe<IntArray>(Key::ARRAY_INT_AD_REQUEST_GAPS, {}), (IntArray{3, 6}));
    EXPECT_EQ(SDKConfig::GetConfigSafe(Key::STR_ADJUST_UCS_ID, ""), "u1");
    // A setting of the wrong type is an error naming it, not a silent default or a throw long after start.
    for (const char* wrong :
         {R"({"sdk": {"services": {"remoteConfigFetchSeconds": "soon"}}})",
          R"({"sdk": {"services": {"countryServiceUrl": 7}}})", R"({"sdk": {"config": {"STR_ADJUST_APP_TOKEN": 5}}})",
          R"({"sdk": {"config": {"BOOL_SHOW_BANNER_AUTOMATICALLY": 1}}})",
          R"({"sdk": {"config": {"ARRAY_INT_AD_REQUEST_GAPS": ["1"]}}})",
          R"({"sdk": {"services": {"rewardedAdFill": "none"}}})"}) {
        // The trace prints the failing JSON, since each case shares the same check. Near misses
        // are refused too: 1 is not taken as a bool, nor "1" as an integer in an array.
        SCOPED_TRACE(wrong);
        EXPECT_THROW(SdkSettings::Apply(nlohmann::json::parse(wrong)), std::runtime_error);
    }
    // Puts the service settings back to their defaults by hand, because the fixture resets only
    // SDKConfig.
    SdkSettings::SetServices({});
}

}  // namespace

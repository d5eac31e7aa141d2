#pragma once
// SdkFixture plus a fresh data folder with the user data store started, empty global and session values,
// and the frame events bound, so that modules that keep values can start as they do in the game.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "sdk/SdkFixture.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/config/SdkSettings.h"
#include "sdk/core/QuenzarRuntime.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/data/GlobalData.h"
#include "sdk/data/UserData.h"

namespace sdktest {

class SdkDataFixture : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("sdk-") + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SdkEnvironment::Set({.persistentDataPath = folder});
        SdkSettings::SetServices({});
        SDKConfig::ResetForTests();
        GlobalData::ResetForTests();
        UserSessionData::ResetForTests();
        QuenzarRuntime::Initialize();
        UserData::Init();
    }
    void TearDown() override {
        UserData::ShutdownForTests();
        std::filesystem::remove_all(folder);
        SdkFixture::TearDown();
    }

    // One frame of the bridge: routines, timers and pipelines step, then the late-frame checks.
    void Frame(double seconds = 0.02) {
        clock.Advance(seconds);
        QuenzarRuntime::Update();
        QuenzarRuntime::LateUpdate();
    }
    void RunFor(double seconds, double step = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            Frame(step);
        }
    }

    std::filesystem::path folder;
};

}  // namespace sdktest

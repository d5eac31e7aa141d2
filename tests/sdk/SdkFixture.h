/*
 * SetUp clears the SDK's static state, puts the manual clock in place of real time and hooks the
 * log; TearDown undoes this. Derived fixtures call SetUp first and TearDown last, so their own
 * modules start and stop on a clean bus.
 */
#pragma once
// A fresh SDK for each test: an empty bus and binder, a hand-moved clock, and the log captured.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SdkTime.h"

namespace sdktest {

using namespace com::quenzar::sdk;

class SdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QuenzarSDK::ResetForTests();
        clock.Install();
        _hook = jv::Log::AddHook([this](const jv::LogEntry& entry) { log.push_back(entry); });
    }
    void TearDown() override {
        // The hook writes into log through this, so it must be gone before the fixture is
        // destroyed.
        jv::Log::RemoveHook(_hook);
        QuenzarSDK::ResetForTests();
        // clock is a member and ends with the fixture, so SDK time must not stay on it.
        SdkTime::UseSteadyClock();
    }

    bool Logged(jv::LogType type, const std::string& part) const {
        return std::any_of(log.begin(), log.end(), [&](const jv::LogEntry& entry) {
            return entry.type == type && entry.message.find(part) != std::string::npos;
        });
    }
    std::size_t ErrorCount() const {
        return std::count_if(log.begin(), log.end(),
                             [](const jv::LogEntry& e) { return e.type == jv::LogType::Error; });
    }

    ManualClock clock;
    std::vector<jv::LogEntry> log;

private:
    int _hook = 0;
};

}  // namespace sdktest

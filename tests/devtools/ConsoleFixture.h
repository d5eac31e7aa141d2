#pragma once
// A console on a scene of its own, with an allow-list and an identifier that the test delivers by hand.

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "devtools/InGameConsole.h"
#include "devtools/InGameConsoleConfig.h"
#include "devtools/InGameConsoleViewManager.h"
#include "devtools/StringExtensions.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

class ConsoleFixture : public ::testing::Test {
public:
    static constexpr const char* ListedId = "38400000-8cf0-11bd-b23e-10b96e40000d";

protected:
    void SetUp() override {
        jv::Time::Reset();
        jv::Routines::Reset();
        _scene.MakeCurrent();
        SetAllowList(R"({"_hashedIDFAs": [")" + devtools::Sha256(ListedId) + R"("]})");
        devtools::InGameConsoleSettings settings;
        settings.requestAdvertisingId = [this](std::function<void(std::string)> callback) {
            deliver = std::move(callback);
        };
        devtools::InGameConsole::InGameConsoleInit(std::move(settings));
        Frame();  // the identifier request runs as the host's first routine
    }

    void TearDown() override {
        devtools::InGameConsole::Shutdown();
        devtools::InGameConsoleViewManager::Reset();
        jv::Routines::Reset();
        devtools::InGameConsoleConfig::SetConfigSource(nullptr);
        _scene.Clear();
    }

    void SetAllowList(std::optional<std::string> text) {
        devtools::InGameConsoleConfig::SetConfigSource([text] { return text; });
    }

    void Frame() {
        jv::Time::BeginFrame(1.0 / 60.0);
        _scene.RunFrame();
        jv::Routines::RunFrame();
        _scene.RunLateFrame();
        _scene.RunDestroys();
    }

    // Lets the worker store what was logged, then runs a frame so notices reach the main thread.
    void Settle() {
        devtools::InGameConsole::FlushCapture();
        Frame();
        Frame();
    }

    void Open() {
        ASSERT_TRUE(deliver);
        deliver(ListedId);
        Settle();
        ASSERT_EQ(devtools::InGameConsole::Access(), devtools::ConsoleAccess::Open);
    }

    std::string EntryMessage(int index) {
        jv::LogEntry entry;
        return devtools::InGameConsole::TryGetLogItem(index, entry) ? entry.message : "<none>";
    }

    std::function<void(std::string)> deliver;

private:
    jv::Scene _scene;
};

// The small platform services: log file, reachability, haptics, clipboard.

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Reachability.h"
#include "support/TempFolder.h"

namespace jv {
namespace {

using namespace std::chrono_literals;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LogFile, KeepsEveryThreadsEntriesAndThePreviousRun) {
    test::TempFolder temp;
    {
        // Destroyed at the end of its scope, so the second LogFile opens the same folder with a
        // finished game.log in place and has to move it to game.previous.log.
        LogFile first(temp.Path());
        Log::Info("first run");
    }
    {
        LogFile second(temp.Path());
        ASSERT_TRUE(second.IsOpen());
        // The third argument is written on a line of its own below the message, so this one entry
        // makes two lines in the file.
        Log::Write(LogType::Error, "broken", "at Level.cpp:12");
        std::vector<std::thread> writers;
        for (int t = 0; t < 4; ++t) {
            writers.emplace_back([t] {
                for (int i = 0; i < 50; ++i) {
                    Log::Info("thread {} line {}", t, i);
                }
            });
        }
        for (auto& writer : writers) {
            // The writers must finish before the scope closes the file, or the line count below
            // would vary.
            writer.join();
        }
    }
    // The log file is gone by now; this entry must neither reach it nor fail.
    Log::Info("after closing");
    std::string log = ReadAll(temp / "game.log");
    EXPECT_NE(log.find("[Error] broken\nat Level.cpp:12\n"), std::string::npos);
    EXPECT_NE(log.find("thread 3 line 49"), std::string::npos);
    // One error line, its trace line and 4 * 50 thread lines make 202. A lost entry or any extra
    // line changes the sum.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1 + 1 + 4 * 50) << "whole lines, none interleaved";
    EXPECT_EQ(log.find("after closing"), std::string::npos);
    EXPECT_EQ(log.find("first run"), std::string::npos);
    EXPECT_NE(ReadAll(temp / "game.previous.log").find("[Log] first run"), std::string::npos);
}

TEST(Reachability, HostsAreReadFromAddresses) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://API.example.com:8443/path?q", "api.example.com"},
        {"http://user@127.0.0.1/", "127.0.0.1"},
        {"https://[::1]:9000/", "::1"},
        {"example.org", "example.org"},
        {"", ""},
    };
    for (const auto& [address, host] : cases) {
        // The host comes back in lower case, without scheme, user, port, path or the brackets of
        // an IPv6 address.
        EXPECT_EQ(HostOf(address), host) << address;
    }
    for (const char* local : {"", "localhost", "127.0.0.1", "127.8.9.10", "::1", "game.localhost"}) {
        EXPECT_TRUE(IsLocalHost(local)) << local;
    }
    for (const char* remote : {"10.0.0.1", "example.com", "128.0.0.1", "localhost.example.com"}) {
        EXPECT_FALSE(IsLocalHost(remote)) << remote;
    }
}

TEST(Reachability, LocalServicesAreOnlineWithoutProbing) {
    int probes = 0;
    Reachability reachability({.addresses = {"http://127.0.0.1:8080/", "localhost"}}, [&](const std::string&) {
        ++probes;
        // The probe would report offline, so the online answer below can only come from leaving it
        // out.
        return false;
    });
    EXPECT_TRUE(reachability.IsOnline());
    EXPECT_EQ(probes, 0);
}

TEST(Reachability, RemoteServicesAreProbedOffTheMainThread) {
    // Shared with the probe, which may still be running on its own thread when the test ends.
    struct Seen {
        // Guards hosts and thread, which the probe writes on its own thread. The routed flag is
        // atomic because the test sets it without the lock.
        std::mutex mutex;
        std::set<std::string> hosts;
        std::thread::id thread;
        std::atomic<bool> routed{false};
    };
    // The probe captures a shared pointer by value, so this state outlives the test body if a
    // probe is still running.
    auto seen = std::make_shared<Seen>();
    Reachability reachability(
        {.addresses = {"https://a.example.com/", "http://127.0.0.1/", "b.example.com"}, .recheck = 0ms},
        [seen](const std::string& host) {
            std::lock_guard lock(seen->mutex);
            seen->hosts.insert(host);
            seen->thread = std::this_thread::get_id();
            return seen->routed.load();
        });
    // Polls up to 500 times, 2 ms apart, so a wrong answer costs about a second and not a hang.
    auto waitFor = [&](bool expected) {
        for (int i = 0; i < 500 && reachability.IsOnline() != expected; ++i) {
            std::this_thread::sleep_for(2ms);
        }
        return reachability.IsOnline() == expected;
    };
    EXPECT_TRUE(waitFor(false));
    // From now on probes succeed; with a recheck time of zero the change has to show within the
    // polling window.
    seen->routed = true;
    EXPECT_TRUE(waitFor(true));
    std::lock_guard lock(seen->mutex);
    EXPECT_EQ(seen->hosts, (std::set<std::string>{"a.example.com", "b.example.com"}));
    EXPECT_NE(seen->thread, std::this_thread::get_id());
}

TEST(Reachability, LoopbackHasARoute) {
    EXPECT_TRUE(HasRouteTo("127.0.0.1"));
}

TEST(Haptics, RecorderKeepsRequestsInOrder) {
    RecordingHaptics haptics;
    haptics.Play({.kind = 1, .intensity = 0.5f, .seconds = 0.2f});
    haptics.StopAll();
    ASSERT_EQ(haptics.Records().size(), 2u);
    EXPECT_EQ(haptics.Records()[0].pulse.kind, 1);
    EXPECT_EQ(haptics.Records()[0].pulse.seconds, 0.2f);
    // A stop is kept as a record of its own, in line with the pulses.
    EXPECT_TRUE(haptics.Records()[1].stop);
}

TEST(Haptics, DeviceHapticsWithoutADeviceAreSilentAndCallable) {
    auto haptics = MakeDeviceHaptics();
    // Both values are out of any sensible range on purpose; the call just has to return.
    haptics->Play({.intensity = 2.0f, .seconds = -1.0f});
    haptics->StopAll();
    // Passes with or without a device: getting this far is the check.
    SUCCEED() << (haptics->HasDevice() ? "a rumble device is present" : "no rumble device");
}

TEST(Clipboard, RefusesWithoutTheVideoSystem) {
    // The refusal below means something only while SDL video is down, so the test stops here if
    // something in the process has started it.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(SetClipboardText("user-id"));
    EXPECT_EQ(ClipboardText(), "");
}

}  // namespace
}  // namespace jv

/*
 * Feeds the in-game console through jv::Log and checks its bounded buffer, its notices, the end of
 * capture after an exception, and the refusal of devices that the allow list does not name. Most
 * tests log or change a setting, call Settle() and only then read the console's state. Console,
 * settings and events are reached through static members, so handlers that point at a test's
 * locals have to be removed before those locals end. Two plain tests at the end cover version
 * comparison and the digest text, which need no fixture.
 */
#include "devtools/InGameConsole.h"

#include <thread>
#include <vector>

#include "ConsoleFixture.h"
#include "engine/base/Log.h"

using devtools::ConsoleAccess;
using devtools::InGameConsole;
using devtools::InGameConsoleConfig;

namespace {

void LogMany(int count, const char* prefix = "message") {
    for (int i = 0; i < count; ++i) {
        jv::Log::Info("{} {}", prefix, i);
    }
}

// Counts the two buffer notices for as long as it is in scope. The handlers hold a raw `this`, so
// a counter must stay where it was made and must not be copied.
struct NoticeCounter {
    NoticeCounter() {
        InGameConsole::LogCountChanged.Subscribe(jv::Owner::Forever(), [this] { ++counted; });
        InGameConsole::LogsShifted.Subscribe(jv::Owner::Forever(), [this] { ++shifted; });
    }
    ~NoticeCounter() {
        // The subscriptions were made with Owner::Forever(), so no owner's end removes them.
        // Without this, a later notice would write into a dead counter.
        InGameConsole::LogCountChanged.Clear();
        InGameConsole::LogsShifted.Clear();
    }
    int counted = 0;
    int shifted = 0;
};

}  // namespace

class InGameConsoleTest : public ConsoleFixture {};

TEST_F(InGameConsoleTest, WhileUndecidedTheBufferFillsButNoNoticePilesUp) {
    LogMany(1000);
    Settle();
    EXPECT_EQ(InGameConsole::Access(), ConsoleAccess::Undecided);
    // Of 1000 entries the newest 200 stay, so the oldest one left is number 1000 - 200 = 800.
    EXPECT_EQ(InGameConsole::LogCount(), 200u);
    EXPECT_EQ(EntryMessage(0), "message 800");
    EXPECT_EQ(InGameConsole::PendingMainThreadActions(), 0u);
}

TEST_F(InGameConsoleTest, AnOpenConsoleNotifiesEachAppendAndShiftsAtCapacity) {
    Open();
    EXPECT_TRUE(devtools::InGameConsoleViewManager::ViewsBuilt());
    // Made after Open(), so only notices raised by the loop are counted.
    NoticeCounter notices;
    // Entries 0 to 199 each raise the count and give 200 count notices. Entry 200 finds the buffer
    // full: the count stays at 200, "entry 0" drops out and the one shift notice is raised
    // instead.
    for (int i = 0; i < 201; ++i) {
        jv::Log::Info("entry {}", i);
        Settle();
    }
    EXPECT_EQ(notices.counted, 200);
    EXPECT_EQ(notices.shifted, 1);
    EXPECT_EQ(InGameConsole::LogCount(), 200u);
    EXPECT_EQ(EntryMessage(0), "entry 1");
    EXPECT_EQ(EntryMessage(199), "entry 200");
    EXPECT_EQ(InGameConsole::PendingMainThreadActions(), 0u);
}

TEST_F(InGameConsoleTest, ALoweredCapacityAppliesAtTheNextAppend) {
    LogMany(200);
    Settle();
    InGameConsoleConfig::SetMaxTrackedLogCount(50);
    // Lowering the capacity trims nothing by itself. The next append does it: 200 + 1 entries
    // shrink to 50, so 151 old ones go at once.
    EXPECT_EQ(InGameConsole::LogCount(), 200u);
    jv::Log::Info("after");
    Settle();
    EXPECT_EQ(InGameConsole::LogCount(), 50u);
    EXPECT_EQ(EntryMessage(49), "after");
}

TEST_F(InGameConsoleTest, ACapacityBelowOneIsOne) {
    // Zero and negative capacities both act as 1, so the last of the three entries replaces the
    // others.
    for (int capacity : {0, -5}) {
        InGameConsoleConfig::SetMaxTrackedLogCount(capacity);
        LogMany(3, "small");
        Settle();
        EXPECT_EQ(InGameConsole::LogCount(), 1u) << capacity;
        EXPECT_EQ(EntryMessage(0), "small 2") << capacity;
    }
}

TEST_F(InGameConsoleTest, AnExceptionIsStoredEvenUntrackedAndEndsCapture) {
    int raised = 0;
    // The handler refers to the local `raised`, so the id is kept to unsubscribe it before the
    // test returns.
    const auto id = InGameConsole::ExceptionOccured.Subscribe([&raised] { ++raised; });
    // All five type flags are off, so "ordinary" is dropped, yet "boom" is stored because stopping
    // after an exception is on. Capture has ended by the time "later" is logged.
    InGameConsoleConfig::SetTrackingLogTypes(false, false, false, false, false);
    jv::Log::Info("ordinary");
    jv::Log::Exception("boom");
    jv::Log::Error("later");
    Settle();
    InGameConsole::ExceptionOccured.Unsubscribe(id);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(InGameConsole::LogCount(), 1u);
    EXPECT_EQ(EntryMessage(0), "boom");
    EXPECT_FALSE(InGameConsole::IsCapturing());
}

TEST_F(InGameConsoleTest, WithStopOffAnUntrackedExceptionIsOnlyAnnounced) {
    int raised = 0;
    const auto id = InGameConsole::ExceptionOccured.Subscribe([&raised] { ++raised; });
    // With the stop flag off, the exception gets no special place in the buffer: its own type
    // flag, the last one, decides and leaves it out. The event is still raised, and capture goes
    // on, so "kept" becomes entry 0.
    InGameConsoleConfig::SetStopAfterAnyException(false);
    InGameConsoleConfig::SetTrackingLogTypes(true, true, true, true, false);
    jv::Log::Exception("not kept");
    jv::Log::Info("kept");
    Settle();
    InGameConsole::ExceptionOccured.Unsubscribe(id);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(InGameConsole::LogCount(), 1u);
    EXPECT_EQ(EntryMessage(0), "kept");
    EXPECT_TRUE(InGameConsole::IsCapturing());
}

TEST_F(InGameConsoleTest, SettingTheStopFlagToItsValueRaisesNothing) {
    int raised = 0;
    InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Subscribe(jv::Owner::Forever(),
                                                                      [&raised](bool) { ++raised; });
    // The flag is already true here, so this call changes nothing and raises nothing. The switch
    // to false below is the one real change.
    InGameConsoleConfig::SetStopAfterAnyException(true);
    EXPECT_EQ(raised, 0);
    InGameConsoleConfig::SetStopAfterAnyException(false);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(InGameConsole::StopAfterAnyException());
    InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Clear();
}

TEST_F(InGameConsoleTest, TryGetLogItemRefusesIndicesOutsideTheBuffer) {
    LogMany(3);
    Settle();
    jv::LogEntry entry;
    // With three entries the valid indices are 0 to 2; one step beyond either end must return
    // false.
    EXPECT_FALSE(InGameConsole::TryGetLogItem(-1, entry));
    EXPECT_FALSE(InGameConsole::TryGetLogItem(3, entry));
    EXPECT_TRUE(InGameConsole::TryGetLogItem(2, entry));
    EXPECT_EQ(entry.message, "message 2");
}

TEST_F(InGameConsoleTest, LoggingFromSeveralThreadsKeepsTheBufferWhole) {
    Open();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // `t` is captured by value, because the loop changes it while the threads already run.
        threads.emplace_back([t] {
            for (int i = 0; i < 300; ++i) {
                jv::Log::Info("thread {} line {}", t, i);
            }
        });
    }
    // Runs frames while the threads are still logging, so that main-thread work and appends
    // overlap.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
    }
    // Every thread has to finish before the last Settle(); otherwise new entries could arrive
    // while the buffer is being checked.
    for (auto& thread : threads) {
        thread.join();
    }
    Settle();
    // 8 threads write 300 lines each, 2400 in all, of which 200 stay. An assert, since the loop
    // below reads all 200 indices.
    ASSERT_EQ(InGameConsole::LogCount(), 200u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(EntryMessage(i).rfind("thread ", 0), 0u);
    }
    EXPECT_EQ(InGameConsole::PendingMainThreadActions(), 0u);
}

// One way to be refused: the allow list text, where nullopt means there is none, and the
// identifier delivered against it.
struct RefusalCase {
    const char* name;
    std::optional<std::string> allowList;
    std::string identifier;
};

class ConsoleRefusalTest : public ConsoleFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ConsoleRefusalTest, RefusesAndKeepsNothing) {
    const RefusalCase& refusal = GetParam();
    // Logged before the decision, so the final count of 0 shows that refusal also empties what had
    // been gathered. The entry logged afterwards shows that nothing new is taken in.
    LogMany(10);
    SetAllowList(refusal.allowList);
    deliver(refusal.identifier);
    Settle();
    jv::Log::Info("after refusal");
    Settle();
    EXPECT_EQ(InGameConsole::Access(), ConsoleAccess::Refused);
    EXPECT_EQ(InGameConsole::LogCount(), 0u);
    EXPECT_FALSE(InGameConsole::IsCapturing());
    EXPECT_FALSE(devtools::InGameConsoleViewManager::ViewsBuilt());
}

// Sha256 gives lower-case hex, and Upper() turns it into the same number in other letters. The
// case built from it shows that digests are matched as exact text.
const std::string ListedDigest = devtools::Sha256(ConsoleFixture::ListedId);
std::string Upper(std::string text) {
    for (char& c : text) {
        // toupper is undefined for negative values other than EOF, which a plain char can hold,
        // hence the step through unsigned char.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// The name of each case becomes the suffix of its test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleRefusalTest,
    ::testing::Values(RefusalCase{"unlisted", R"({"_hashedIDFAs": [")" + ListedDigest + R"("]})", "someone-else"},
                      RefusalCase{"empty_identifier", R"({"_hashedIDFAs": [""]})", ""},
                      RefusalCase{"upper_case_digest", R"({"_hashedIDFAs": [")" + Upper(ListedDigest) + R"("]})",
                                  ConsoleFixture::ListedId},
                      RefusalCase{"missing_list", std::nullopt, ConsoleFixture::ListedId},
                      RefusalCase{"invalid_json", "{\"_hashedIDFAs\": [", ConsoleFixture::ListedId},
                      RefusalCase{"shipped_empty_list", R"({"_hashedIDFAs": []})", ConsoleFixture::ListedId}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InGameConsoleStatics, VersionComparison) {
    struct Case {
        const char* these;
        const char* from;
        bool expected;
    };
    // Parts are compared as numbers from the left: 1.10 beats 1.9 because 10 > 9, and 1.3 beats
    // 1.2.9 at the second part, whatever follows. When all shared parts are equal, the version
    // with more parts is the greater, so "1.2" does not reach "1.2.0".
    const Case cases[] = {
        {"1.2", "1.2", true},  {"1.2", "1.2.0", false}, {"1.2.0", "1.2", true},
        {"1.10", "1.9", true}, {"2.0", "10.0", false},  {"1.3", "1.2.9", true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(InGameConsole::IsVersionGreaterThanOrEqual(each.these, each.from), each.expected)
            << each.these << " vs " << each.from;
    }
    // A part that is not a number throws instead of counting as zero.
    EXPECT_THROW(InGameConsole::IsVersionGreaterThanOrEqual("1.x", "1.0"), std::invalid_argument);
}

TEST(InGameConsoleStatics, Sha256IsLowerCaseHex) {
    EXPECT_EQ(devtools::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

/*
 * Checks that preferences written through one store are found by the next store opened on the same
 * file, and what is left when a process dies, a file is damaged or a commit fails. A test writes
 * within a scope or a forked child, then opens a second store on that path, so its reads come from
 * disk and not from the first store's memory. Damage is made with plain file writes or raw SQLite
 * calls, and LogCapture counts the errors logged meanwhile.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/base/Log.h"
#include "support/TempFolder.h"

namespace jv {
namespace {

// A file that cannot be opened gives an empty string, because the stream iterators are then equal
// from the start.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A failed ASSERT returns from this helper alone; the calling test carries on.
void RunSql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The hook holds this object's address, so the capture has to stay where it was built. The vector
// is declared before the id, so it exists before the hook can append to it.
struct LogCapture {
    std::vector<LogEntry> entries;
    int id = Log::AddHook([this](const LogEntry& entry) { entries.push_back(entry); });
    ~LogCapture() { Log::RemoveHook(id); }
    int Errors() const {
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [](const LogEntry& e) { return e.type == LogType::Error; }));
    }
};

TEST(PreferenceStore, TypedValuesSurviveAReopen) {
    test::TempFolder temp;
    auto file = temp / "preferences.sqlite3";
    {
        PreferenceStore store(file);
        store.SetInt("__FISHLEVELSAVEKEY__", 12);
        store.SetFloat("volume", 0.25f);
        // The explicit length of 3 keeps the embedded null and the b after it; built from the bare
        // literal, the string would end at "a".
        store.SetString("name", std::string("a\0b", 3));
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_EQ(store.GetInt("__FISHLEVELSAVEKEY__"), 12);  // memory first, before any commit
        EXPECT_TRUE(store.Save());
    }
    // The first store was destroyed with its scope, so from here on the values come from the file.
    PreferenceStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("__FISHLEVELSAVEKEY__"), 12);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("name"), std::string("a\0b", 3));
    EXPECT_FALSE(store.HasKey("gone"));
    // A read of the wrong type, or of an absent key, gives the fallback.
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetString("__FISHLEVELSAVEKEY__", "x"), "x");
    EXPECT_EQ(store.GetFloat("absent", 2.5f), 2.5f);
}

TEST(PreferenceStore, DeleteAllThenWritesInOneFrame) {
    test::TempFolder temp;
    auto file = temp / "preferences.sqlite3";
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.Commit();
        store.DeleteAll();
        // This write shares a commit with the DeleteAll before it. The two must reach the file in
        // call order, or c would be wiped along with a and b.
        store.SetInt("c", 3);
        EXPECT_FALSE(store.HasKey("a"));
        store.Commit();
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 3);
}

// Runs `body` in a child process; the body ends it with _exit, so no destructor runs, as in a killed game.
template <class Body>
void InChild(Body body) {
    // The child gets a copy of the whole test process, so an expectation that fails inside it is
    // not counted in the parent. The exit status is all that comes back.
    pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A body that returns falls through to exit code 1, so status 0 shows that it reached its own
    // _exit(0).
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(PreferenceStore, WritesOfAFrameThatDidNotCommitAreLostTogether) {
    test::TempFolder temp;
    auto file = temp / "preferences.sqlite3";
    InChild([&] {
        PreferenceStore store(file);
        store.SetInt("level", 1);
        store.SetInt("money", 100);
        store.Commit();
        store.SetInt("money", 150);  // paid, but the frame never ended
        ::_exit(0);
    });
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("level"), 1);
    // 100 is the last committed value. Reading 150 would mean that a write reached the file before
    // its frame was committed.
    EXPECT_EQ(store.GetInt("money"), 100);
}

TEST(PreferenceStore, AKillAtAnyMomentLeavesAWholeFrame) {
    test::TempFolder temp;
    auto file = temp / "preferences.sqlite3";
    constexpr int Kills = 6;
    int lastLevel = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        // The child says when its first frame has committed, so that a slow start (a loaded machine, a
        // sanitizer build) cannot leave every kill landing before any write.
        int committed[2];
        // Made anew for each round, before the fork, so that both processes hold its two ends.
        ASSERT_EQ(::pipe(committed), 0);
        pid_t child = ::fork();
        if (child == 0) {
            ::close(committed[0]);
            PreferenceStore store(file);
            // Goes on from the level that the previous round left in the file, and never ends by
            // itself: the child leaves this loop only by being killed, so it cannot run into the
            // parent's code below.
            for (int level = store.GetInt("level");; ++level) {
                // A level end: money paid and level advanced in the same frame.
                store.SetInt("level", level + 1);
                store.SetInt("money", (level + 1) * 10);
                store.Commit();
                // The descriptor doubles as a flag: after the first commit it becomes -1, and
                // later frames skip the signal.
                if (committed[1] >= 0) {
                    const char done = 1;
                    [[maybe_unused]] const auto written = ::write(committed[1], &done, 1);
                    ::close(committed[1]);
                    committed[1] = -1;
                }
            }
        }
        ::close(committed[1]);
        char done = 0;
        // Blocks until the child's first commit. The parent has closed its own write end, so if
        // the child dies early the read returns 0 instead of waiting forever.
        EXPECT_EQ(::read(committed[0], &done, 1), 1) << "kill " << kill << ": the child never committed";
        ::close(committed[0]);
        // The delay grows from 0 to 65 ms over the six rounds, so the kills land at different
        // points of the child's loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(13 * kill));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        PreferenceStore store(file);
        int level = store.GetInt("level");
        // Both keys were set in one frame, so they must agree: level 7 goes with money 70. Level 7
        // with 60 would be half a frame.
        EXPECT_EQ(store.GetInt("money"), level * 10) << "kill " << kill;
        // A level seen after one kill was committed, so a later round may not fall below it.
        EXPECT_GE(level, lastLevel);
        EXPECT_TRUE(store.SetAsidePath().empty());
        lastLevel = level;
    }
    EXPECT_GT(lastLevel, 0);
}

TEST(PreferenceStore, ADamagedFileIsSetAsideLoggedAndAFreshStoreStarts) {
    struct Damage {
        const char* name;
        // Builds the damaged file at the given path before the store under test opens it.
        void (*make)(const std::filesystem::path& file);
    };
    const Damage damages[] = {
        {"garbage", [](const auto& file) { WriteBytes(file, std::string(3000, '\x5a')); }},
        {"cut short",
         [](const auto& file) {
             {
                 // The scope closes this store before the file is cut. The values alone come to
                 // 200,000 bytes, so half the file is a real loss of data and not just spare room.
                 PreferenceStore store(file);
                 for (int i = 0; i < 2000; ++i) {
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
                 }
             }
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        {"wrong table", [](const auto& file) { RunSql(file, "CREATE TABLE preferences(x INTEGER)"); }},
        {"header only", [](const auto& file) { WriteBytes(file, std::string("SQLite format 3\0", 16)); }},
    };
    for (const auto& damage : damages) {
        test::TempFolder temp;
        auto file = temp / "preferences.sqlite3";
        damage.make(file);
        // Read before the store opens the path, to show below that the file set aside holds the
        // same bytes.
        std::string original = ReadAll(file);
        LogCapture log;
        {
            PreferenceStore store(file);
            EXPECT_TRUE(store.IsPersistent()) << damage.name;
            ASSERT_FALSE(store.SetAsidePath().empty()) << damage.name;
            EXPECT_EQ(ReadAll(store.SetAsidePath()), original) << damage.name;
            EXPECT_GE(log.Errors(), 1) << damage.name;
            // Matters for the file cut short, which did hold key1: nothing of the old content may
            // show up in the fresh store.
            EXPECT_FALSE(store.HasKey("key1"));
            // No Commit or Save follows, so this value reaches the file through the store's
            // destructor.
            store.SetInt("level", 3);
        }
        PreferenceStore reopened(file);
        EXPECT_EQ(reopened.GetInt("level"), 3) << damage.name;
        // The replacement file must open as a sound one; otherwise each start would set another
        // file aside.
        EXPECT_TRUE(reopened.SetAsidePath().empty()) << damage.name;
    }
}

TEST(PreferenceStore, SetAsideNeverOverwritesAnEarlierOne) {
    test::TempFolder temp;
    auto file = temp / "preferences.sqlite3";
    WriteBytes(file, "first garbage, long enough to be read as a broken header........................");
    { PreferenceStore store(file); }
    WriteBytes(file, "second garbage, long enough to be read as a broken header.......................");
    PreferenceStore store(file);
    // The first store took the name ending in -1 and left its file there, so the second has to
    // move on to -2.
    EXPECT_EQ(store.SetAsidePath().filename(), "preferences.sqlite3.damaged-2");
    EXPECT_NE(ReadAll(temp / "preferences.sqlite3.damaged-1").find("first"), std::string::npos);
}

TEST(PreferenceStore, WithNoFileAtAllItStillWorksInMemory) {
    test::TempFolder temp;
    // Hooked in before the store is built, because the error is logged while it opens.
    LogCapture log;
    PreferenceStore store(temp / "missing-folder/preferences.sqlite3");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_GE(log.Errors(), 1);
    store.SetInt("level", 4);
    EXPECT_EQ(store.GetInt("level"), 4);
    EXPECT_FALSE(store.Commit());
    // With no file to write to, the failed Commit drops its pending writes, though the value stays
    // readable in memory. A store that has a file keeps them, as the next test shows.
    EXPECT_FALSE(store.HasPendingWrites());
}

TEST(PreferenceStore, AFailedCommitKeepsItsWritesForTheNextOne) {
    test::TempFolder temp;
    auto file = temp / "preferences.sqlite3";
    PreferenceStore store(file);
    store.SetInt("level", 1);
    ASSERT_TRUE(store.Commit());

    // Another connection holding the write lock makes the commit fail as a full or busy disk would.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
    // An exclusive transaction keeps other connections from writing until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    store.SetInt("level", 2);
    EXPECT_FALSE(store.Commit());
    // The second failure in a row must return false again without adding a log line.
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(log.Errors(), 1) << "one line for a run of failures, not one a frame";
    EXPECT_TRUE(store.HasPendingWrites());
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    EXPECT_TRUE(store.Commit());
    PreferenceStore reopened(file);
    // The value 2 was set once, before the failures, so finding it here shows that the retry wrote
    // the kept value.
    EXPECT_EQ(reopened.GetInt("level"), 2);
}

}  // namespace
}  // namespace jv

/*
 * Exercises the lookup, creation and locking of the data folder, and whole-file replacement, on a
 * real file system and with a real second process. Path lookup takes the environment values as
 * arguments, so its test never touches the process environment. The other folder tests go through
 * DataFolder::Open, which returns null and fills the error string on failure, and otherwise an
 * object that holds the lock for as long as it lives. Those tests each work in a TempFolder of
 * their own and share no state.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "support/TempFolder.h"

namespace jv {
namespace {

// Reads in binary so that the bytes compare exactly. A file that cannot be opened reads as an
// empty string, not as an error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DataFolder, ResolvesFromTheCommandLineThenXdgThenHome) {
    DataFolderSettings defaults;
    DataFolderSettings explicitFolder{.explicitPath = "/srv/play"};
    EXPECT_EQ(ResolveDataFolderPath(explicitFolder, "/xdg", "/home/a"), "/srv/play");
    EXPECT_EQ(ResolveDataFolderPath(defaults, "/xdg", "/home/a"), "/xdg/joyvanta");
    // A null XDG value falls through to the home folder. The explicit path is used as given, while
    // both fallbacks get "joyvanta" appended.
    EXPECT_EQ(ResolveDataFolderPath(defaults, nullptr, "/home/a"), "/home/a/.local/share/joyvanta");
    // XDG says relative or empty values are to be ignored.
    EXPECT_EQ(ResolveDataFolderPath(defaults, "", "/home/a"), "/home/a/.local/share/joyvanta");
    EXPECT_EQ(ResolveDataFolderPath(defaults, "rel/dir", "/home/a"), "/home/a/.local/share/joyvanta");
}

TEST(DataFolder, CreatesTheFolderAndRefusesASecondCopy) {
    test::TempFolder temp;
    std::string error;
    auto first = DataFolder::Open(temp / "nested/data", error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_TRUE(std::filesystem::is_directory(temp / "nested/data"));

    // The first holder is still alive in this same process, so a lock owned per process, such as a
    // POSIX record lock, would wrongly let this second Open through.
    auto second = DataFolder::Open(temp / "nested/data", error);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(error.find("Another copy"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    first.reset();
    auto third = DataFolder::Open(temp / "nested/data", error);
    EXPECT_NE(third, nullptr) << "the lock must go with its holder: " << error;
}

TEST(DataFolder, LockIsHeldAgainstAnotherProcessAndFreedWhenItIsKilled) {
    test::TempFolder temp;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    if (child == 0) {
        std::string error;
        auto folder = DataFolder::Open(temp.Path(), error);
        char ok = folder ? '1' : '0';
        (void)::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    // The read blocks until the child has tried its Open, so the parent cannot race ahead and take
    // the lock first.
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    std::string error;
    EXPECT_EQ(DataFolder::Open(temp.Path(), error), nullptr);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL runs no destructors, so only the kernel can have released the lock, and waitpid made
    // sure the child was gone before this attempt.
    EXPECT_NE(DataFolder::Open(temp.Path(), error), nullptr) << error;
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(DataFolder, AFileInThePlaceOfTheFolderIsAClearError) {
    test::TempFolder temp;
    ASSERT_TRUE(WriteFileAtomically(temp / "data", "not a folder"));
    std::string error;
    EXPECT_EQ(DataFolder::Open(temp / "data", error), nullptr);
    EXPECT_NE(error.find("Cannot create the data folder"), std::string::npos) << error;
    EXPECT_EQ(ReadAll(temp / "data"), "not a folder");
}

TEST(DataFolder, ReadOnlyFolderIsAClearError) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the super-user";
    }
    test::TempFolder temp;
    // Without the write bit the folder still exists and can be entered, so the failure has to come
    // from writing into it, not from creating it.
    std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string error;
    EXPECT_EQ(DataFolder::Open(temp.Path(), error), nullptr);
    EXPECT_NE(error.find("not writable"), std::string::npos) << error;
}

TEST(AtomicFile, ReplacesWholeAndLeavesNoTemporary) {
    test::TempFolder temp;
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(temp / "save.json", "old", &error)) << error;
    ASSERT_TRUE(WriteFileAtomically(temp / "save.json", "new and longer", &error)) << error;
    EXPECT_EQ(ReadAll(temp / "save.json"), "new and longer");
    int entries = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(temp.Path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, FailureLeavesTheOldFile) {
    test::TempFolder temp;
    ASSERT_TRUE(WriteFileAtomically(temp / "save.json", "old"));
    // A folder in the target's place makes the final rename fail after the temporary was written.
    std::filesystem::create_directory(temp / "blocked");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(temp / "blocked", "new", &error));
    EXPECT_FALSE(error.empty());
    // The parent folder does not exist here, and the call has to fail rather than create it.
    EXPECT_FALSE(WriteFileAtomically(temp / "missing/save.json", "new", &error));
    EXPECT_EQ(ReadAll(temp / "save.json"), "old");
    int entries = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(temp.Path())) {
        ++entries;
    }
    // The two entries are save.json and blocked. A temporary left behind by either failed write
    // would make three.
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace jv

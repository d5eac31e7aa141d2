/*
 * Checks the saved user data and the in-memory global data against real files in a temporary
 * folder. A save changes the store at once, while the file is written at the end of the frame, or
 * before returning on a forced save or a loss of focus. Restarting the store on the same folder
 * plays a new run of the app, so values loaded afterwards come from the file. The file's encoding
 * is checked byte by byte and also through an outside program, so a mistake shared by the SDK's
 * own reader and writer would still show.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sdk/SdkFixture.h"
#include "sdk/core/QuenzarRuntime.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/data/GlobalData.h"
#include "sdk/data/UserData.h"
#include "sdk/data/Utf16.h"

namespace sdktest {
namespace {

namespace fs = std::filesystem;

class UserDataTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // Process id and test name together keep tests that run at the same time out of each
        // other's files.
        folder = fs::temp_directory_path() / ("userdata-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The path has to be in place before Start, which loads the store from this folder.
        SdkEnvironment::Set({.persistentDataPath = folder});
        Start();
    }
    void TearDown() override {
        // The store is shut down before its folder goes, so no pending write meets a removed
        // folder.
        UserData::ShutdownForTests();
        fs::remove_all(folder);
        SdkFixture::TearDown();
    }
    // A fresh process on the same folder.
    void Start() {
        // The reset comes first, so nothing the earlier run put on the bus is left when the
        // runtime and the store start.
        QuenzarSDK::ResetForTests();
        QuenzarRuntime::Initialize();
        UserData::Init();
    }
    void Restart() {
        // Puts all saved values on disk before the shutdown; otherwise Start could read an older
        // file.
        UserData::ForceSyncSaveData();
        UserData::ShutdownForTests();
        Start();
    }
    void EndFrame() { QuenzarRuntime::LateUpdate(); }
    // The file as another program reads it: the system's iconv turns it into UTF-8 (empty when it fails).
    std::string ReadByIconv() const {
        // The quotes keep a path with spaces together as one argument. Error output is dropped,
        // and a failed conversion shows as empty text.
        const std::string command = "iconv -f UTF-16LE -t UTF-8 '" + UserData::FilePath().string() + "' 2>/dev/null";
        std::string text;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[4096];
            for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
                // Appends by length, as a chunk in the buffer has no terminating zero.
                text.append(buffer, got);
            }
            ::pclose(pipe);
        }
        return text;
    }
    std::string FileBytes() const {
        std::ifstream in(UserData::FilePath(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    fs::path folder;
};

TEST_F(UserDataTest, NoFileGivesDefaultsAndTheFirstSaveWritesAtFrameEnd) {
    EXPECT_FALSE(UserData::HasKey("USER_CONSENT"));
    EXPECT_EQ(UserData::Load<std::int32_t>("SDK_USER_SESSION_COUNT", 7), 7);
    UserData::Save("SDK_USER_SESSION_COUNT", std::int32_t{5});
    EXPECT_FALSE(fs::exists(UserData::FilePath()));  // nothing is written inside the save
    EndFrame();
    // Returns only once the file is written, so the check below needs no waiting.
    UserData::ForceSyncSaveData();
    EXPECT_TRUE(fs::exists(UserData::FilePath()));
}

TEST_F(UserDataTest, FileIsUtf16LittleEndianJsonWithoutMarkAndRoundTripsNonAscii) {
    // The last character lies outside the 16-bit range and takes two UTF-16 units, so the round
    // trip covers surrogate pairs as well as accents and Chinese text.
    const std::string name = "Gül Şahin — 游乐园 🎢";
    UserData::Save("USER_NAME", name);
    UserData::Save("SDK_USER_SESSION_COUNT", std::int32_t{5});
    UserData::Save("TL_estLTV_ALL", 30.0);
    UserData::Save("USER_CONSENT", true);
    UserData::Save("Nothing", Value());
    Restart();

    const std::string bytes = FileBytes();
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], '{');  // no byte-order mark, little-endian: '{' then a zero byte
    EXPECT_EQ(bytes[1], '\0');
    const auto json = nlohmann::json::parse(Utf16ToUtf8(bytes));
    EXPECT_EQ(json["USER_NAME"], name);
    EXPECT_TRUE(json["SDK_USER_SESSION_COUNT"].is_number_integer());
    // Looks at the raw text because the parsed number would compare equal either way. Without the
    // ".0" the value would be an integer to the next reader.
    EXPECT_NE(Utf16ToUtf8(bytes).find("\"TL_estLTV_ALL\":30.0"), std::string::npos);
    EXPECT_TRUE(json["Nothing"].is_null());
    const std::string byIconv = ReadByIconv();
    ASSERT_FALSE(byIconv.empty()) << "iconv (libc-bin) could not read the file";
    EXPECT_EQ(nlohmann::json::parse(byIconv)["USER_NAME"], name) << "as another program reads it";

    EXPECT_EQ(UserData::Load<std::string>("USER_NAME", ""), name);
    // JSON does not keep the integer's width: what was saved as 32 bits comes back as 64, and the
    // typed load converts it.
    EXPECT_TRUE(UserData::Load("SDK_USER_SESSION_COUNT").Is<std::int64_t>());
    EXPECT_EQ(UserData::Load<std::int32_t>("SDK_USER_SESSION_COUNT", 0), 5);
    EXPECT_TRUE(UserData::Load<bool>("USER_CONSENT", false));
    // The key exists with a null value, so the result is 0 and the default of 9 is not used.
    EXPECT_DOUBLE_EQ(UserData::LoadDouble("Nothing", 9), 0.0);
}

TEST_F(UserDataTest, SavesOfOneFrameAreOneWrite) {
    UserData::Save("a", 1);
    UserData::Save("b", 2);
    UserData::Save("c", 3);
    EndFrame();
    // The count can only be compared once the writer has finished.
    UserData::WaitForWriter();
    EndFrame();  // nothing changed: no write
    UserData::WaitForWriter();
    EXPECT_EQ(UserData::WriteCount(), 1);
    UserData::Save("d", 4);
    EndFrame();
    UserData::WaitForWriter();
    EXPECT_EQ(UserData::WriteCount(), 2);
}

TEST_F(UserDataTest, FocusLossWritesBeforeReturning) {
    UserData::Save("USER_CONSENT", true);
    QuenzarRuntime::ApplicationFocus(false);
    // Read straight after the focus change, with no end of frame and no waiting, since the app may
    // be stopped at this point.
    const auto json = nlohmann::json::parse(Utf16ToUtf8(FileBytes()));
    EXPECT_EQ(json["USER_CONSENT"], true);
}

TEST_F(UserDataTest, AFileThatDoesNotParseIsSetAsideAndGivesAnEmptyStore) {
    // The store must be down while the file is replaced; Start then reads the cut text as a new
    // run would.
    UserData::ShutdownForTests();
    {
        std::ofstream out(folder / "playerData.bin", std::ios::binary);
        out << Utf8ToUtf16Le(R"({"USER_CONSENT":tr)");  // cut short by a kill
    }
    Start();
    EXPECT_FALSE(UserData::HasKey("USER_CONSENT"));
    // The damaged file is kept under a numbered name, so its content is not lost when the empty
    // store is saved later.
    EXPECT_TRUE(fs::exists(folder / "playerData.bin.damaged-1"));
    EXPECT_TRUE(Logged(jv::LogType::Warning, "moved aside"));
}

TEST_F(UserDataTest, AfterDeleteNothingWritesTheFileAgain) {
    UserData::Save("USER_CONSENT", true);
    UserData::ForceSyncSaveData();
    UserData::DeleteUserData();
    EXPECT_FALSE(fs::exists(UserData::FilePath()));
    // Tries the ways back to a file: a save, the end of a frame and a pause. After the deletion
    // none of them may write one.
    UserData::Save("USER_CONSENT", true);
    EndFrame();
    QuenzarRuntime::ApplicationPause(true);
    EXPECT_FALSE(fs::exists(UserData::FilePath()));
}

TEST_F(UserDataTest, AlteringCallbackRunsBeforeSaveReturns) {
    std::vector<bool> heard;
    UserData::AddAlteringCallback("USER_CONSENT",
                                  DataCallback::Make(this, [&](const Value& v) { heard.push_back(v.As<bool>()); }));
    UserData::Save("USER_CONSENT", true);
    // No frame has ended, so the callback must have run inside Save.
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(UserDataTest, GlobalDataListenersFollowTheStates) {
    std::string states;
    auto& object = GlobalData::Get("QuenzarLT_LevelIndex");
    EXPECT_EQ(object.CurrentState(), GlobalDataState::Empty);
    object.SetListener(GlobalDataState::Created,
                       GlobalData::StateCallback::Make(this, [&](GlobalData::GlobalDataObject&) { states += 'C'; }));
    object.SetListener(GlobalDataState::Updated,
                       GlobalData::StateCallback::Make(this, [&](GlobalData::GlobalDataObject&) { states += 'U'; }));
    GlobalData::Set("QuenzarLT_LevelIndex", 1);
    // The first Set takes the object from empty to created and this one updates it, so each
    // listener hears one of the two.
    GlobalData::Set("QuenzarLT_LevelIndex", 2);
    EXPECT_EQ(states, "CU");
    EXPECT_EQ(object.GetData<int>(), 2);
    // The name leaves the table, but the reference taken earlier stays usable: the object answers
    // with the state Deleted.
    GlobalData::Delete("QuenzarLT_LevelIndex");
    object.Set(3);  // a deleted object cannot change
    EXPECT_EQ(object.CurrentState(), GlobalDataState::Deleted);
    EXPECT_FALSE(GlobalData::Contains("QuenzarLT_LevelIndex"));
    // Deleting a name that is no longer there throws; it is not passed over in silence.
    EXPECT_THROW(GlobalData::Delete("QuenzarLT_LevelIndex"), MissingKeyError);

    // Deleted from inside its own listener: the listeners after it still run on the object.
    std::vector<GlobalDataState> seen;
    auto& tag = GlobalData::Get("QuenzarLT_LevelTag");
    tag.SetListener(GlobalDataState::Created, GlobalData::StateCallback::Make(this, [](GlobalData::GlobalDataObject&) {
                        GlobalData::Delete("QuenzarLT_LevelTag");
                    }));
    tag.SetListener(GlobalDataState::Created,
                    GlobalData::StateCallback::Make(
                        this, [&](GlobalData::GlobalDataObject& heard) { seen.push_back(heard.CurrentState()); }));
    GlobalData::Set("QuenzarLT_LevelTag", std::string("Aa"));
    // The first listener deletes the object during its own notification. The second still runs on
    // it and finds the state already Deleted.
    EXPECT_EQ(seen, std::vector<GlobalDataState>{GlobalDataState::Deleted});
    // The listeners hold references to states and seen, which end with this test, so the global
    // data is reset here.
    GlobalData::ResetForTests();
}

}  // namespace
}  // namespace sdktest

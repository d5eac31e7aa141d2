// Starts the real game, as its own process, on each damaged input in turn: a cut, garbage or wrongly typed
// preference store, user data file, settings file, remote configuration or its cache; a full or read-only
// data folder; a missing font; no sound device; a second copy on the same folder. Each must either start
// (and then quit cleanly when asked) or stop at once with one clear line, never crash, and keep the
// damaged file's bytes somewhere in the folder (in place, or set aside) for whoever wants to recover it.

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "engine/platform/PreferenceStore.h"
#include "robustness/ChildProcess.h"
#include "support/TempFolder.h"

namespace robustness {
namespace {

using jv::test::TempFolder;

namespace fs = std::filesystem;

constexpr double kStartSeconds = 4.0;            // a game still running after this has started
constexpr double kQuitSeconds = 20.0;            // time allowed to quit once asked
constexpr int kSavedLevel = 5;                   // the progress put into a sound store before a folder is spoilt
constexpr std::uintmax_t kFewPages = 16 * 1024;  // room for the start-up's probe, not for a game's files

enum class Outcome { Starts, Refuses };

// One game start: the folders and options a case spoils before the game runs.
struct GameStart {
    fs::path root;
    fs::path dataDir;
    fs::path settingsFile;
    fs::path remoteConfig;
    std::map<std::string, std::string> environment;
    std::string keptBytes;  // bytes that must still be found in a file afterwards
    bool checkSavedLevel = false;
};

struct DamageCase {
    const char* name;
    // Spoils the setup; false when this machine cannot make the damage (the row is then skipped).
    std::function<bool(GameStart&)> damage;
    Outcome outcome;
    const char* message;  // Refuses: text in the one line. Starts: text in game.log (or empty).
};

std::string ToUtf16(const std::string& ascii) {
    std::string bytes;
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// Every leaf of a JSON value turned into one of the wrong type.
nlohmann::json WrongTypes(const nlohmann::json& value) {
    if (value.is_object()) {
        nlohmann::json flipped = nlohmann::json::object();
        for (const auto& [key, item] : value.items()) {
            flipped[key] = WrongTypes(item);
        }
        return flipped;
    }
    if (value.is_string()) {
        return 12345;
    }
    if (value.is_boolean()) {
        return "maybe";
    }
    if (value.is_number()) {
        return "not a number";
    }
    return nlohmann::json::array({true, "x"});
}

std::string Cut(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

void Plant(GameStart& setup, const fs::path& file, const std::string& bytes) {
    WriteFile(file, bytes);
    setup.keptBytes = bytes;
}

void SoundStore(GameStart& setup) {
    jv::PreferenceStore store(setup.dataDir / jv::PreferenceStore::FileName);
    store.SetInt(MiniGameSystem::GameDataBase::LEVELKEY, kSavedLevel);
    store.SetInt(MiniGameSystem::GameDataBase::SCOREKEY, 700);
    store.Commit();
    setup.checkSavedLevel = true;
}

fs::path StoreFile(const GameStart& setup) {
    return setup.dataDir / jv::PreferenceStore::FileName;
}
fs::path UserDataFile(const GameStart& setup) {
    return setup.dataDir / "playerData.bin";
}
fs::path RemoteCache(const GameStart& setup) {
    return setup.dataDir / "services" / "remote-config-cache.json";
}

const std::string kSampleUserData =
    R"({"TL_ConfigInCache":"local-default","TL_UID":"50906286","TL_estLTV_ALL":0.25,"USER_CONSENT":true,)"
    R"("TL_Tracker":"organic","USER_APP_WISE_UID":"abc","_lastSentEstLTV":0.0,"TL_CGI":1})";

std::string ConfigFile(const char* name) {
    return ReadFile(fs::path(JV_CONFIG_DIR) / name);
}

// A mount namespace of this test process's own, so that folders can be covered without touching the
// machine; false where the rights for it are lacking.
bool PrivateMounts() {
    static const bool made =
        unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

// A small disk of the folder's own, holding a sound store and filled up but for `spareBytes`.
bool MakeFolderFull(GameStart& setup, std::uintmax_t spareBytes) {
    constexpr const char* kSmallDisk = "size=512k";
    if (!PrivateMounts() || mount("tmpfs", setup.dataDir.c_str(), "tmpfs", 0, kSmallDisk) != 0) {
        return false;
    }
    SoundStore(setup);
    const std::uintmax_t available = fs::space(setup.dataDir).available;
    WriteFile(setup.dataDir / "filler", std::string(available > spareBytes ? available - spareBytes : 0, 'x'));
    return true;
}

bool MakeFolderReadOnly(GameStart& setup) {
    SoundStore(setup);
    if (geteuid() != 0) {
        fs::permissions(setup.dataDir, fs::perms::owner_read | fs::perms::owner_exec);
        return true;
    }
    const char* dir = setup.dataDir.c_str();
    return PrivateMounts() && mount(dir, dir, nullptr, MS_BIND, nullptr) == 0 &&
           mount(dir, dir, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool HideFont(GameStart&) {
    const fs::path folder = fs::path(JV_FONT_FILE).parent_path();
    return PrivateMounts() && mount("tmpfs", folder.c_str(), "tmpfs", MS_RDONLY, nullptr) == 0;
}

const DamageCase kCases[] = {
    {"preference store of garbage",
     [](GameStart& s) {
         Plant(s, StoreFile(s), std::string(3000, '#'));
         return true;
     },
     Outcome::Starts, "damaged preference store was kept"},
    {"preference store cut short",
     [](GameStart& s) {
         SoundStore(s);
         Plant(s, StoreFile(s), Cut(ReadFile(StoreFile(s))));
         s.checkSavedLevel = false;  // the cut store's progress is in the copy set aside
         return true;
     },
     Outcome::Starts, "damaged preference store was kept"},
    {"preference store of wrong types",
     [](GameStart& s) {
         jv::PreferenceStore store(StoreFile(s));
         store.SetString(MiniGameSystem::GameDataBase::LEVELKEY, "seven");
         store.SetFloat(MiniGameSystem::GameDataBase::SCOREKEY, 1.5f);
         store.SetString(MiniGameSystem::GameDataBase::SOUNDKEY, "loud");
         return true;
     },
     Outcome::Starts, ""},
    {"user data of garbage",
     [](GameStart& s) {
         Plant(s, UserDataFile(s), "\x01\x02 not json {{");
         return true;
     },
     Outcome::Starts, "User data file did not parse"},
    {"user data cut short",
     [](GameStart& s) {
         Plant(s, UserDataFile(s), Cut(ToUtf16(kSampleUserData)));
         return true;
     },
     Outcome::Starts, "User data file did not parse"},
    {"user data not an object",
     [](GameStart& s) {
         Plant(s, UserDataFile(s), ToUtf16("[1, 2, 3]"));
         return true;
     },
     Outcome::Starts, "User data file did not parse"},
    {"user data of wrong types",
     [](GameStart& s) {
         Plant(s, UserDataFile(s), ToUtf16(WrongTypes(nlohmann::json::parse(kSampleUserData)).dump()));
         return true;
     },
     Outcome::Starts, ""},
    {"settings file missing",
     [](GameStart& s) {
         s.settingsFile = s.root / "absent.json";
         return true;
     },
     Outcome::Refuses, "settings file"},
    {"settings file of garbage",
     [](GameStart& s) {
         Plant(s, s.settingsFile, "{ sdk: nope");
         return true;
     },
     Outcome::Refuses, "settings file"},
    {"settings file cut short",
     [](GameStart& s) {
         Plant(s, s.settingsFile, Cut(ConfigFile("settings.json")));
         return true;
     },
     Outcome::Refuses, "settings file"},
    {"settings file of wrong types",
     [](GameStart& s) {
         Plant(s, s.settingsFile, WrongTypes(nlohmann::json::parse(ConfigFile("settings.json"))).dump(2));
         return true;
     },
     Outcome::Refuses, "settings file"},
    {"remote configuration of garbage",
     [](GameStart& s) {
         Plant(s, s.remoteConfig, "<html>502 Bad Gateway</html>");
         return true;
     },
     Outcome::Starts, "is not a JSON object"},
    {"remote configuration cut short",
     [](GameStart& s) {
         Plant(s, s.remoteConfig, Cut(ConfigFile("remote-config.json")));
         return true;
     },
     Outcome::Starts, "is not a JSON object"},
    {"remote configuration of wrong types",
     [](GameStart& s) {
         Plant(s, s.remoteConfig, WrongTypes(nlohmann::json::parse(ConfigFile("remote-config.json"))).dump(2));
         return true;
     },
     Outcome::Starts, ""},
    {"remote configuration cache of garbage",
     [](GameStart& s) {
         Plant(s, RemoteCache(s), "{\"InterstitialShowGap\": 3");
         return true;
     },
     Outcome::Starts, "Remote configuration cache"},
    {"full data folder", [](GameStart& s) { return MakeFolderFull(s, 0); }, Outcome::Refuses,
     "No space left on device"},
    {"data folder that fills up while playing", [](GameStart& s) { return MakeFolderFull(s, kFewPages); },
     Outcome::Starts, "could not be saved"},
    {"read-only data folder", MakeFolderReadOnly, Outcome::Refuses, "not writable"},
    {"missing font", HideFont, Outcome::Starts, "font"},
    {"no sound device",
     [](GameStart& s) {
         s.environment["SDL_AUDIODRIVER"] = "no-such-driver";
         return true;
     },
     Outcome::Starts, ""},
};

std::vector<std::string> GameArguments(const GameStart& setup) {
    return {JV_GAME_PATH,
            "--window",
            "270x480",
            "--data-dir",
            setup.dataDir.string(),
            "--settings",
            setup.settingsFile.string(),
            "--remote-config",
            setup.remoteConfig.string()};
}

GameStart MakeSetup(const TempFolder& folder) {
    GameStart setup{
        .root = folder.Path(),
        .dataDir = folder.Path() / "data",
        .settingsFile = folder.Path() / "settings.json",
        .remoteConfig = folder.Path() / "remote-config.json",
        .environment = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}},
    };
    fs::create_directories(setup.dataDir);
    WriteFile(setup.settingsFile, ConfigFile("settings.json"));
    WriteFile(setup.remoteConfig, ConfigFile("remote-config.json"));
    return setup;
}

int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Whether a file below `folder`, or the file itself, holds exactly `bytes`.
bool BytesKept(const fs::path& root, const std::string& bytes) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.file_size() == bytes.size() && ReadFile(entry.path()) == bytes) {
            return true;
        }
    }
    return false;
}

// Runs the game on the setup; checks that it started or refused as the case says, and never crashed.
void ExpectOutcome(const DamageCase& row, GameStart& setup) {
    ChildProcess game(GameArguments(setup), setup.environment, setup.root / "output.txt");
    ASSERT_TRUE(game.Started());
    const bool ended = game.WaitFor(kStartSeconds);
    if (!ended) {
        game.Send(SIGTERM);
        EXPECT_TRUE(game.WaitFor(kQuitSeconds)) << "it did not quit when asked";
    }
    const ChildEnd end = game.Wait();
    const std::string output = game.Output();
    ASSERT_TRUE(end.exited) << "it was ended by signal " << end.signal << ":\n" << output;
    if (row.outcome == Outcome::Refuses) {
        ASSERT_TRUE(ended) << "it started instead of refusing";
        EXPECT_NE(end.exitCode, 0);
        EXPECT_EQ(LineCount(output), 1) << output;
        EXPECT_NE(output.find(row.message), std::string::npos) << output;
        return;
    }
    ASSERT_FALSE(ended) << "it stopped (status " << end.exitCode << "):\n" << output;
    EXPECT_EQ(end.exitCode, 0) << output;
    const std::string log = ReadFile(setup.dataDir / "game.log");
    EXPECT_NE(log.find(row.message), std::string::npos) << "game.log lacks \"" << row.message << "\"";
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log.substr(log.find("[Exception]"), 300);
}

TEST(DamagedInput, EachStartsOrRefusesClearlyAndKeepsTheFile) {
    for (const DamageCase& row : kCases) {
        SCOPED_TRACE(row.name);
        TempFolder folder("jv-damaged");
        GameStart setup = MakeSetup(folder);
        if (!row.damage(setup)) {
            std::printf("skipped \"%s\": this machine cannot make that damage\n", row.name);
            continue;
        }
        ExpectOutcome(row, setup);
        if (!setup.keptBytes.empty()) {
            EXPECT_TRUE(BytesKept(setup.root, setup.keptBytes)) << "the damaged file is gone";
        }
        if (setup.checkSavedLevel) {
            jv::PreferenceStore store(StoreFile(setup));
            EXPECT_EQ(store.GetInt(MiniGameSystem::GameDataBase::LEVELKEY, 0), kSavedLevel) << "progress was lost";
        }
        umount2(setup.dataDir.c_str(), MNT_DETACH);
    }
}

TEST(DamagedInput, SecondCopyOnTheSameFolderIsRefused) {
    TempFolder folder("jv-second");
    GameStart setup = MakeSetup(folder);
    ChildProcess first(GameArguments(setup), setup.environment, setup.root / "first.txt");
    ASSERT_FALSE(first.WaitFor(kStartSeconds)) << first.Output();
    ChildProcess second(GameArguments(setup), setup.environment, setup.root / "second.txt");
    ASSERT_TRUE(second.WaitFor(kStartSeconds)) << "the second copy started";
    const ChildEnd end = second.Wait();
    EXPECT_TRUE(end.exited && end.exitCode != 0);
    EXPECT_EQ(LineCount(second.Output()), 1) << second.Output();
    EXPECT_NE(second.Output().find("Another copy of the game"), std::string::npos) << second.Output();
    EXPECT_FALSE(first.WaitFor(0)) << "the first copy stopped";
    first.Send(SIGTERM);
    ASSERT_TRUE(first.WaitFor(kQuitSeconds));
    EXPECT_EQ(first.Wait().exitCode, 0);
}

}  // namespace
}  // namespace robustness

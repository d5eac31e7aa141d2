// Kills the real game with SIGKILL at random moments in a kept data folder, starts it again each time, and
// checks what it saved: the saved level and money never go back, no level reported complete is lost, no
// level is completed (and paid) twice, and no file is ever found damaged. A last run must then play on
// cleanly. JV_KILLS and JV_KILL_SEED choose how many kills and which moments; CI runs a short seeded share.
//
// The runs play a remote level order of every mini-game that has content, each variant once, so that every
// kill lands in a level that a scripted player can finish; each completed level must be the one that order
// names at its index, in every run, also those that find the order only in the cache of an earlier one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "core/GameTypes.h"
#include "core/LevelIDs.h"
#include "engine/platform/PreferenceStore.h"
#include "robustness/ChildProcess.h"
#include "support/TempFolder.h"

namespace robustness {
namespace {

using jv::test::TempFolder;

struct KillSettings {
    int kills = 15;
    unsigned seed = 1;
    int earliestKillMs = 30;  // lands in the start-up now and then
    int latestKillMs = 2500;  // a run gets through a few levels at most
    int lastRunLevels = 2;    // the clean run after the last kill
    double lastRunSeconds = 120;
};

KillSettings SettingsFromEnvironment() {
    KillSettings settings;
    if (const char* kills = std::getenv("JV_KILLS")) {
        settings.kills = std::atoi(kills);
    }
    if (const char* seed = std::getenv("JV_KILL_SEED")) {
        settings.seed = static_cast<unsigned>(std::strtoul(seed, nullptr, 10));
    }
    return settings;
}

struct Saved {
    int level = 0;
    int money = 0;
};

// What the next start of the game reads: opening the store rolls back a journal left by the kill, as the
// game does.
Saved ReadSaved(const std::filesystem::path& folder) {
    jv::PreferenceStore store(folder / jv::PreferenceStore::FileName);
    using Keys = MiniGameSystem::GameDataBase;
    return {.level = store.GetInt(Keys::LEVELKEY, 0), .money = store.GetInt(Keys::SCOREKEY, 0)};
}

struct Completed {
    int index = 0;
    std::string id;
};

// The levels a run reported complete ("playtest: level N (ID, Game) won, money M"), in order.
std::vector<Completed> CompletedLevels(const std::string& output) {
    static const std::regex line(R"(playtest: level (\d+) \(([A-Za-z]+), [^)]*\) (won|lost), money -?\d+)");
    std::vector<Completed> levels;
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
        levels.push_back({.index = std::stoi((*it)[1]), .id = (*it)[2]});
    }
    return levels;
}

std::vector<std::string> DamagedFiles(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

const std::map<std::string, std::string> kEnvironment = {{"SDL_AUDIODRIVER", "dummy"}};

// Each variant of each mini-game that `playtest list` reports.
std::vector<std::string> PlayableLevels(const std::filesystem::path& folder) {
    ChildProcess list({JV_PLAYTEST_PATH, "list"}, kEnvironment, folder / "list.txt");
    list.Wait();
    const std::string output = list.Output();
    // Log lines share the file; the answer is the one line that holds a JSON array of objects.
    std::istringstream lines(output);
    std::string answer;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("[{")) {
            answer = line;
        }
    }
    const auto games = nlohmann::json::parse(answer, nullptr, false);
    std::vector<std::string> levels;
    for (const auto& game : games) {
        const auto type = MiniGameSystem::ParseMiniGameType(game.value("game", ""));
        const std::string label = type ? MiniGameSystem::GameLabelName(static_cast<int>(*type)) : "";
        for (int variant = 0; type && variant < game.value("variants", 0); ++variant) {
            const std::string id = label + static_cast<char>('a' + variant);
            if (MiniGameSystem::ParseLevelId(id)) {
                levels.push_back(id);
            }
        }
    }
    return levels;
}

// The shipped remote configuration with "LevelOrder" set to `levels`, in its quoted-list form.
std::filesystem::path WriteRemoteConfig(const std::filesystem::path& folder, const std::vector<std::string>& levels) {
    auto config = nlohmann::json::parse(ReadFile(std::filesystem::path(JV_CONFIG_DIR) / "remote-config.json"));
    std::string order;
    for (const std::string& id : levels) {
        order += (order.empty() ? "\"" : "\",\"") + id;
    }
    config["LevelOrder"] = order + "\"";
    const auto file = folder / "remote-config.json";
    WriteFile(file, config.dump(2));
    return file;
}

class KillRun {
public:
    KillRun(const KillSettings& settings, TempFolder& folder)
        : _settings(settings),
          _folder(folder),
          _chance(settings.seed),
          _order(PlayableLevels(folder.Path())),
          _remoteConfig(WriteRemoteConfig(folder.Path(), _order)) {}

    bool HasLevelOrder() const { return !_order.empty(); }

    void KillOnce(int round) {
        constexpr int kEndlessLevels = 100000;
        const auto output = _folder.Path() / "run.txt";
        std::uniform_int_distribution<int> delay(_settings.earliestKillMs, _settings.latestKillMs);
        const int killMs = delay(_chance);
        ChildProcess game(CampaignArguments(_settings.seed + round, kEndlessLevels), kEnvironment, output);
        ASSERT_TRUE(game.Started());
        const bool endedEarly = game.WaitFor(killMs / 1000.0);
        game.Send(SIGKILL);
        const ChildEnd end = game.Wait();
        const std::string log = game.Output();
        ASSERT_FALSE(endedEarly) << "round " << round << ": the game ended before its kill at " << killMs
                                 << " ms (status " << end.exitCode << "):\n"
                                 << log;
        Check(round, killMs, log);
        ++_kills;
    }

    void PlayOnCleanly() {
        const auto output = _folder.Path() / "last.txt";
        ChildProcess game(CampaignArguments(_settings.seed, _settings.lastRunLevels), kEnvironment, output);
        ASSERT_TRUE(game.WaitFor(_settings.lastRunSeconds)) << "the last run did not end";
        const ChildEnd end = game.Wait();
        const std::string log = game.Output();
        EXPECT_TRUE(end.exited && end.exitCode == 0) << "the last run failed:\n" << log;
        Check(-1, 0, log);
    }

    int Kills() const { return _kills; }
    int CompletedCount() const { return static_cast<int>(_completed.size()); }
    const Saved& Last() const { return _last; }

private:
    std::filesystem::path DataDir() const { return _folder.Path() / "data"; }

    std::vector<std::string> CampaignArguments(unsigned seed, int levels) const {
        return {JV_PLAYTEST_PATH, "campaign",          "--levels",        std::to_string(levels),
                "--data-dir",     DataDir().string(),  "--remote-config", _remoteConfig.string(),
                "--seed",         std::to_string(seed)};
    }

    void Check(int round, int killMs, const std::string& log) {
        const Saved saved = ReadSaved(DataDir());
        std::ostringstream where;
        where << "round " << round << " (kill at " << killMs << " ms): ";
        EXPECT_GE(saved.level, _last.level) << where.str() << "the saved level went back";
        EXPECT_GE(saved.money, _last.money) << where.str() << "the saved money went back";
        for (const Completed& level : CompletedLevels(log)) {
            const std::string& ordered = _order[static_cast<std::size_t>(level.index) % _order.size()];
            EXPECT_EQ(level.id, ordered) << where.str() << "level " << level.index << " is not the one of the order";
            EXPECT_TRUE(_completed.insert(level.index).second)
                << where.str() << "level " << level.index << " completed twice";
            EXPECT_GE(saved.level, level.index + 1) << where.str() << "completed level " << level.index << " was lost";
        }
        EXPECT_TRUE(DamagedFiles(DataDir()).empty()) << where.str() << "a kill left a damaged file";
        _last = saved;
    }

    KillSettings _settings;
    TempFolder& _folder;
    std::mt19937 _chance;
    std::vector<std::string> _order;  // the level order every run plays, from the remote configuration
    std::filesystem::path _remoteConfig;
    std::set<int> _completed;
    Saved _last;
    int _kills = 0;
};

TEST(KillTest, SavedProgressSurvivesKillsAtRandomMoments) {
    const KillSettings settings = SettingsFromEnvironment();
    TempFolder folder("jv-kill");
    KillRun run(settings, folder);
    ASSERT_TRUE(run.HasLevelOrder()) << "playtest list named no mini-game";
    for (int round = 0; round < settings.kills && !HasFailure(); ++round) {
        run.KillOnce(round);
    }
    run.PlayOnCleanly();
    std::printf("kills %d, levels completed %d, saved level %d, saved money %d\n", run.Kills(), run.CompletedCount(),
                run.Last().level, run.Last().money);
    EXPECT_GT(run.CompletedCount(), 0) << "no level was ever completed between kills";
}

}  // namespace
}  // namespace robustness

#include "playtest/Campaign.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/GameData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/LevelIDs.h"
#include "core/LevelManager.h"
#include "core/MicroGameManager.h"
#include "core/MicroGameSystemManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/UIManager.h"
#include "engine/app/Engine.h"
#include "engine/base/Lifetime.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Alert.h"
#include "playtest/GameRun.h"
#include "playtest/ScreenVisitor.h"
#include "playtest/ScriptedPlayer.h"

namespace playtest {
namespace {

using MiniGameSystem::GameDataManager;
using MiniGameSystem::LevelManager;

std::string LevelIdAt(int index) {
    const LevelManager* levels = MiniGameSystem::GameManager::LevelManager();
    if (!levels || levels->Levels().empty()) {
        return {};
    }
    const int count = static_cast<int>(levels->Levels().size());
    const auto& record = levels->Levels()[static_cast<std::size_t>(index % count)];
    return std::string(MiniGameSystem::Name(record.LevelID()));
}

int LevelCount() {
    const LevelManager* levels = MiniGameSystem::GameManager::LevelManager();
    return levels ? static_cast<int>(levels->Levels().size()) : 0;
}

std::string GameAt(int index) {
    const LevelManager* levels = MiniGameSystem::GameManager::LevelManager();
    if (!levels || levels->Levels().empty()) {
        return {};
    }
    const int count = static_cast<int>(levels->Levels().size());
    return std::string(MiniGameSystem::Name(levels->Levels()[static_cast<std::size_t>(index % count)].MiniGameType()));
}

// A person looks at a level that has just appeared for a moment before touching it.
constexpr double kSettleSeconds = 1.0;

class Campaign : public jv::Owner {
public:
    Campaign(GameRun& run, const CampaignSettings& settings) : _run(run), _settings(settings), _visitor(settings.seed) {
        LevelManager::LevelDataLoaded.Subscribe(*this, [this](bool restarted) { OnLoaded(restarted); });
        LevelManager::LevelSessionStarted.Subscribe(*this, [this] { _started = true; });
        LevelManager::LevelSessionCompleted.Subscribe(
            *this, [this](const MiniGameSystem::LevelCompletionPayload& end) { OnCompleted(end.isSuccessful); });
        MiniGameSystem::MiniGameSystemManager::MiniGameFinished.Subscribe(
            *this, [this](MiniGameSystem::MiniGameTypes, const MiniGameSystem::LevelCompletionPayload& end) {
                OnMiniGameFinished(end.isSuccessful);
            });
    }

    CampaignResult Play() {
        const double start = _run.Seconds();
        _lastProgress = start;
        while (!Done()) {
            if (_run.Seconds() - _lastProgress > _settings.stuckSeconds) {
                _result.stuck = true;
                _result.stuckOn = DescribeScreen(_run);
                _run.Shot("stuck");
                _run.Frame();
                break;
            }
            Step();
            _run.Frame();
            CheckSaved();
            NoteMicroGames();
            CountLap();
        }
        _result.seconds = _run.Seconds() - start;
        _result.money = GameDataManager::Score();
        _result.visitorTaps = static_cast<int>(_visitor.Taps().size());
        return _result;
    }

private:
    // Done once every entry is accounted for, the game has gone on to load the level after them, and a lap
    // that this level begins is counted.
    bool Done() const {
        return static_cast<int>(_result.played.size()) >= _settings.levels && _current < 0 && _lapToCount < 0;
    }

    CampaignLevel* Current() { return _current < 0 ? nullptr : &_result.played[static_cast<std::size_t>(_current)]; }

    bool MeantToLose() {
        const CampaignLevel* level = Current();
        return level && level->wanted == "lost";
    }

    // One frame's worth of a person: a choice on screen comes first, else the level is played.
    void Step() {
        const std::size_t tapsBefore = _visitor.Taps().size();
        if (_visitor.Act(_run, !MeantToLose())) {
            if (!_resultPicture.empty() && _visitor.Taps().size() > tapsBefore) {
                _run.Shot(_resultPicture);
                _resultPicture.clear();
            }
            return;
        }
        if (!_started || LevelCovered(_run) || !Current()) {
            _uncoveredSince = _run.Seconds();
            return;
        }
        if (_run.Seconds() - _uncoveredSince < kSettleSeconds) {
            return;
        }
        if (!_player) {
            _player = MakePlayer();
            _run.Shot("level-" + std::to_string(Current()->index) + "-start");
        }
        if (_player) {
            _player->Play(PlayerView(_run.App().Scene(), _run.Seconds()), _run.Finger());
        }
    }

    std::unique_ptr<ScriptedPlayer> MakePlayer() {
        const PlayerEntry* entry = FindPlayer(Current()->game);
        if (!entry) {
            return nullptr;
        }
        const Goal goal = MeantToLose() ? Goal::Lose : Goal::Win;
        return entry->make(goal, LevelManager::Session().MiniGameLevelIndex());
    }

    std::string Wanted(const std::string& game) {
        ++_playedCount;
        const PlayerEntry* entry = FindPlayer(game);
        const bool lose = _settings.loseEvery > 0 && _playedCount % _settings.loseEvery == 0;
        return lose && entry && entry->canLose ? "lost" : "won";
    }

    void OnLoaded(bool restarted) {
        if (restarted) {
            _player.reset();
            _started = false;
            if (CampaignLevel* level = Current(); level && level->wanted == "lost") {
                ++level->retries;
                level->wanted = "won";
            }
            return;
        }
        const int index = LevelManager::Session().CurrentLevelIndex();
        if (_result.played.empty()) {
            _nextIndex = std::min(index, GameDataManager::CurrentLevel());
        }
        const int count = LevelCount();
        _lapToCount = count > 0 && index % count == 0 ? index / count : -1;
        _lapIndex = index;
        AddSkippedUpTo(index);
        _player.reset();
        _started = false;
        if (static_cast<int>(_result.played.size()) >= _settings.levels) {
            _current = -1;
            return;
        }
        CampaignLevel level{.index = index, .id = LevelIdAt(index), .game = GameAt(index), .result = "running"};
        level.wanted = Wanted(level.game);
        _result.played.push_back(level);
        _current = static_cast<int>(_result.played.size()) - 1;
        _nextIndex = index + 1;
    }

    void AddSkippedUpTo(int index) {
        for (; _nextIndex < index && static_cast<int>(_result.played.size()) < _settings.levels; ++_nextIndex) {
            _result.played.push_back({.index = _nextIndex,
                                      .id = LevelIdAt(_nextIndex),
                                      .game = GameAt(_nextIndex),
                                      .wanted = "skipped",
                                      .result = "skipped"});
            std::fprintf(stderr, "playtest: level %d (%s, %s) skipped\n", _nextIndex, LevelIdAt(_nextIndex).c_str(),
                         GameAt(_nextIndex).c_str());
        }
    }

    // The result's picture is of the first screen after it that the player answers (the level-end screen,
    // a second chance), as it stands when the player has read it and taps.
    void OnMiniGameFinished(bool won) {
        if (const CampaignLevel* level = Current()) {
            _resultPicture = "level-" + std::to_string(level->index) + "-" + (won ? "won" : "lost");
        }
    }

    void OnCompleted(bool won) {
        _lastProgress = _run.Seconds();
        _started = false;
        _player.reset();
        _run.Finger().LiftOff();
        if (CampaignLevel* level = Current()) {
            level->result = won ? "won" : "lost";
            _checkSaved = true;
        }
    }

    // Run after the frame the level ended in, once every handler of the end (saving among them) has run.
    void CheckSaved() {
        CampaignLevel* level = Current();
        if (!_checkSaved || !level) {
            return;
        }
        _checkSaved = false;
        level->savedLevel = GameDataManager::CurrentLevel();
        level->money = GameDataManager::Score();
        level->fault = SavingFault(*level);
        std::fprintf(stderr, "playtest: level %d (%s, %s) %s, money %d, memory %s\n", level->index, level->id.c_str(),
                     level->game.c_str(), level->result.c_str(), level->money, MemoryNow().dump().c_str());
    }

    // What the preference file holds must be what the game holds: a later start reads the file.
    std::string SavingFault(const CampaignLevel& level) const {
        if (level.savedLevel != level.index + 1) {
            return "saved level " + std::to_string(level.savedLevel) + ", wanted " + std::to_string(level.index + 1);
        }
        if (level.money < 0) {
            return "saved money is negative";
        }
        const jv::PreferenceStore file(_run.DataDir() / jv::PreferenceStore::FileName);
        using MiniGameSystem::GameDataBase;
        const int fileLevel = file.GetInt(GameDataBase::LEVELKEY, -1);
        const int fileMoney = file.GetInt(GameDataBase::SCOREKEY, -1);
        if (fileLevel != level.savedLevel || fileMoney != level.money) {
            return "the file holds level " + std::to_string(fileLevel) + " and money " + std::to_string(fileMoney) +
                   ", the game level " + std::to_string(level.savedLevel) + " and money " + std::to_string(level.money);
        }
        return {};
    }

    // Counted once the order's first entry plays with nothing over it: the level before it is destroyed,
    // and what covers a level's start differs from lap to lap (an advertisement by its pacing, an offer by
    // keys and money), so a count taken under one compares a different scene.
    void CountLap() {
        if (_lapToCount < 0 || !_started || LevelCovered(_run)) {
            return;
        }
        const jv::Scene& scene = _run.App().Scene();
        const LapCounts lap{.lap = _lapToCount,
                            .index = _lapIndex,
                            .counts = CountLive(scene),
                            .census = _settings.census ? ObjectCensus(scene) : nlohmann::json()};
        _lapToCount = -1;
        _result.laps.push_back(lap);
        std::fprintf(stderr, "playtest: lap %d: %s\n", lap.lap, ToJson(lap.counts).dump().c_str());
    }

    // The micro games on screen belong to the level loaded last: its own, and those after its end.
    void NoteMicroGames() {
        CampaignLevel* level = Current();
        const auto* micro = MiniGameSystem::GameManager::MicroGameSystemManager();
        if (!level || !micro) {
            return;
        }
        for (const auto& open : micro->OpenMicroGames()) {
            if (!open) {
                continue;
            }
            const std::string name(MiniGameSystem::Name(open->MicroGameType()));
            if (std::find(level->microGames.begin(), level->microGames.end(), name) == level->microGames.end()) {
                level->microGames.push_back(name);
            }
        }
    }

    GameRun& _run;
    const CampaignSettings& _settings;
    ScreenVisitor _visitor;
    std::unique_ptr<ScriptedPlayer> _player;
    CampaignResult _result;
    int _current = -1;
    int _nextIndex = 0;
    int _playedCount = 0;
    int _lapToCount = -1;  // the lap whose counts are due, or -1
    int _lapIndex = 0;
    bool _started = false;
    bool _checkSaved = false;
    std::string _resultPicture;  // the name of the picture due at the next answer, or empty
    double _uncoveredSince = 0.0;
    double _lastProgress = 0.0;
};

}  // namespace

CampaignResult PlayCampaign(GameRun& run, const CampaignSettings& settings) {
    Campaign campaign(run, settings);
    return campaign.Play();
}

const std::vector<std::string>& SkippedLevelLines() {
    static const std::vector<std::string> lines = {
        "Address of minigame is not valid",
        "NO COMPATIBLE MINI GAME, ABORTING!!",
    };
    return lines;
}

}  // namespace playtest

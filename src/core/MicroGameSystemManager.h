#pragma once
// Turns micro-game types into running micro games: the open decisions (before the mini-game's activation
// for three-dimensional micro games, inside it for two-dimensional ones, and which stay open during play),
// the asynchronous load and start of a micro game, the list of open ones, and their closing when the
// mini-game finishes.
//
// Class-wide events: MicroGameStarted(micro game) when an opened one has started; MicroGameFinished(rewarded)
// when one has finished (it has left the open list and is destroyed right after); AllMicroGamesFinished when
// the closing that follows a mini-game's finish has left none open.
//
// Faults: a type without a template, or whose load fails, is logged, and the caller's onUnavailable runs
// (later, never inside the call), so that nobody waits for it. A micro game that is already closing at the
// delayed finish is still awaited. DiscardOpenMicroGames (a restart) ends every open micro game unpaid and
// drops the loads under way. Before Initialize (no micro-game list) every check answers false.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/LevelData.h"
#include "core/MicroGameManager.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace MiniGameSystem {

class MiniGameManager;

struct MicroGameCallbacks {
    std::function<void()> beforeActivation;
    std::function<void()> afterActivation;
    std::function<void()> beforeDeactivation;
    std::function<void()> afterDeactivation;
    std::function<void()> onUnavailable;  // the micro game could not be opened
};

class MicroGameSystemManager : public jv::Component {
public:
    explicit MicroGameSystemManager(std::vector<MicroGameConditionWrapper> microGameConditions = {})
        : _microGameConditions(std::move(microGameConditions)) {}

    static inline jv::Event<MicroGameManager*> MicroGameStarted;
    static inline jv::Event<bool> MicroGameFinished;
    static inline jv::Event<> AllMicroGamesFinished;

    void Initialize(const MicroGamesPrefabList& list);
    bool IsInitialized() const { return _initialized; }

    bool CheckMicroGameShouldOpenOutsideOfMinigamesActivation(MiniGameTypes miniGameType, int32_t microType,
                                                              bool restarted, const std::string& gameType,
                                                              bool miniGameHasRewardedObjects,
                                                              int32_t rewardedObjectPrize) const;
    bool CheckMicroGameShouldOpenInsideOfMinigamesActivation(MiniGameTypes miniGameType, int32_t microType,
                                                             bool restarted, const std::string& gameType,
                                                             bool miniGameHasRewardedObjects,
                                                             int32_t rewardedObjectPrize) const;
    std::vector<MicroGameTypes> GetMicroGamesThatStaysOpenDuringGame(MiniGameTypes miniGameType, bool restarted,
                                                                     const std::string& gameType,
                                                                     bool miniGameHasRewardedObjects) const;

    void InstantiateMicroGame(MiniGameManager& miniGame, int32_t type, MicroGameCallbacks callbacks = {});
    void OpenMicroGame(MiniGameManager& miniGame, int32_t type, MicroGameCallbacks callbacks = {}) {
        InstantiateMicroGame(miniGame, type, std::move(callbacks));
    }
    void OpenStayingOpenMicroGames(MiniGameManager& miniGame, bool isRestarted);
    void CloseMicroGamesOnMiniGameFinish();
    void CloseMicroGamesOnMiniGameDelayedFinish();
    void DiscardOpenMicroGames();

    const std::vector<jv::Ref<MicroGameManager>>& OpenMicroGames() const { return _openMicroGames; }

private:
    const MicroGameOpenCondition* RuleOf(int32_t microType) const;
    bool Check(bool inside, MiniGameTypes miniGameType, int32_t microType, bool restarted, const std::string& gameType,
               bool miniGameHasRewardedObjects, int32_t rewardedObjectPrize) const;
    void OnTemplateLoaded(const jv::Template* loaded, jv::Ref<MiniGameManager> miniGame, MicroGameTypes type,
                          MicroGameCallbacks callbacks, std::uint64_t attempt);
    void Unavailable(const MicroGameCallbacks& callbacks);
    void WireCallbacks(MicroGameManager& micro, const MicroGameCallbacks& callbacks);
    void OnMicroGameStarted(MicroGameManager* micro);
    void OnMicroGameFinished(MicroGameManager* micro, bool rewardedWatched);
    void AwaitClosing(MicroGameManager& micro);
    void CloseMicroGamesOnComplete(MicroGameManager* micro, bool rewardedWatched);
    static jv::Object& ShownObject(MicroGameManager& micro);

    std::vector<MicroGameConditionWrapper> _microGameConditions;
    std::vector<AssetKey> _microGames;
    std::vector<jv::Ref<MicroGameManager>> _openMicroGames;
    std::vector<jv::Ref<MicroGameManager>> _awaited;  // subscribed to CloseMicroGamesOnComplete
    bool _initialized = false;
    std::uint64_t _attempt = 0;  // grows at each discard; loads of an earlier attempt are dropped
};

}  // namespace MiniGameSystem

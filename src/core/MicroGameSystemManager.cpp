/*
 * Decides which micro games may open, loads and starts them for a mini-game, and closes them when
 * it ends. A request goes from the key list through an asynchronous load to an instance that is
 * wired, listed as open and activated; its Finished event takes it off the list and destroys it.
 * Closing has two phases, the mini-game's finish and its delayed finish, and AllMicroGamesFinished
 * tells that none is left open. Discarding also raises the attempt number, which drops loads still
 * under way. Until Initialize has run, the checks answer no.
 */
#include "core/MicroGameSystemManager.h"

#include <algorithm>

#include "core/BaseUI.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/MiniGameManager.h"
#include "core/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Tween.h"

namespace MiniGameSystem {
namespace {

// Runs `call` once, at the event's next raise, and then lets go of it.
template <class... Args>
void OnceThen(jv::Event<Args...>& event, const jv::Owner& owner, std::function<void()> call) {
    if (!call) {
        return;
    }
    event.SubscribeOnce(owner, [call = std::move(call)](Args...) { call(); });
}

}  // namespace

void MicroGameSystemManager::Initialize(const MicroGamesPrefabList& list) {
    _microGames = list.MicroGamePrefabs;
    _initialized = true;
    // One -1, meaning no micro game, for each level order entry: five levels give five. Only an
    // empty order is replaced; a configured one stays.
    const std::vector<int32_t> none(GameConfig::LevelOrder().size(), -1);
    if (GameConfig::FrontMicroGameOrder().empty()) {
        GameConfig::SetFrontMicroGameOrder(none);
    }
    if (GameConfig::EndMicroGameOrder().empty()) {
        GameConfig::SetEndMicroGameOrder(none);
    }
}

// Two lookups: the wrapper of this type, then its entry in the shared table. Null when either
// finds nothing, as for -1, so callers have to test the result.
const MicroGameOpenCondition* MicroGameSystemManager::RuleOf(int32_t microType) const {
    const auto entry =
        std::find_if(_microGameConditions.begin(), _microGameConditions.end(),
                     [microType](const auto& wrapper) { return ToInt(wrapper.microGameType) == microType; });
    return entry != _microGameConditions.end() ? entry->CanBeOpenedCondition() : nullptr;
}

// A 2D rule can say yes only when asked from inside the mini-game's activation, the others only
// from outside, so asking both ways for one type gives at most one yes.
bool MicroGameSystemManager::Check(bool inside, MiniGameTypes miniGameType, int32_t microType, bool restarted,
                                   const std::string& gameType, bool miniGameHasRewardedObjects,
                                   int32_t rewardedObjectPrize) const {
    const MicroGameOpenCondition* rule = _initialized ? RuleOf(microType) : nullptr;
    if (!rule || rule->Is2D() != inside) {
        return false;
    }
    return rule->CheckMicrogameCanBeOpened(miniGameType, restarted, gameType, miniGameHasRewardedObjects,
                                           rewardedObjectPrize);
}

bool MicroGameSystemManager::CheckMicroGameShouldOpenOutsideOfMinigamesActivation(MiniGameTypes miniGameType,
                                                                                  int32_t microType, bool restarted,
                                                                                  const std::string& gameType,
                                                                                  bool miniGameHasRewardedObjects,
                                                                                  int32_t rewardedObjectPrize) const {
    return Check(false, miniGameType, microType, restarted, gameType, miniGameHasRewardedObjects, rewardedObjectPrize);
}

bool MicroGameSystemManager::CheckMicroGameShouldOpenInsideOfMinigamesActivation(MiniGameTypes miniGameType,
                                                                                 int32_t microType, bool restarted,
                                                                                 const std::string& gameType,
                                                                                 bool miniGameHasRewardedObjects,
                                                                                 int32_t rewardedObjectPrize) const {
    return Check(true, miniGameType, microType, restarted, gameType, miniGameHasRewardedObjects, rewardedObjectPrize);
}

std::vector<MicroGameTypes> MicroGameSystemManager::GetMicroGamesThatStaysOpenDuringGame(
    MiniGameTypes miniGameType, bool restarted, const std::string& gameType, bool miniGameHasRewardedObjects) const {
    std::vector<MicroGameTypes> staying;
    if (!_initialized) {
        return staying;
    }
    for (const MicroGameConditionWrapper& wrapper : _microGameConditions) {
        const MicroGameOpenCondition* rule = wrapper.CanBeOpenedCondition();
        if (rule && rule->CheckMicrogameShouldBeOpenDuringGame(miniGameType, wrapper.microGameType, restarted, gameType,
                                                               miniGameHasRewardedObjects)) {
            staying.push_back(wrapper.microGameType);
        }
    }
    return staying;
}

// Reads the game label from the level session, so the level's record has to exist by now. The
// loads finish later, possibly after this returns and in another order.
void MicroGameSystemManager::OpenStayingOpenMicroGames(MiniGameManager& miniGame, bool isRestarted) {
    const auto staying = GetMicroGamesThatStaysOpenDuringGame(
        miniGame.GameType(), isRestarted, LevelManager::Session().GameType(), miniGame.IsRewardedObjectsValid());
    for (MicroGameTypes type : staying) {
        InstantiateMicroGame(miniGame, ToInt(type));
    }
}

void MicroGameSystemManager::InstantiateMicroGame(MiniGameManager& miniGame, int32_t type,
                                                  MicroGameCallbacks callbacks) {
    // The type is an index into the key list: with ten keys, -1 or 10 gets a default key instead
    // of reading out of range.
    const bool known = type >= 0 && type < static_cast<int32_t>(_microGames.size());
    const AssetKey key = known ? _microGames[static_cast<size_t>(type)] : AssetKey{};
    if (!key.RuntimeKeyIsValid()) {
        jv::Log::Error("Address of micro game is not valid");
        Unavailable(callbacks);
        return;
    }
    // The load carries what may change before it ends: a reference that tells whether the
    // mini-game still exists, and the attempt number. A load begun in attempt 3 that ends after a
    // restart made it 4 is dropped, and none of its callbacks run.
    jv::Assets::LoadAsync<jv::Template>(*this, key.runtimeKey,
                                        [this, miniGame = jv::Ref<MiniGameManager>(&miniGame), type, callbacks,
                                         attempt = _attempt](const jv::LoadResult<jv::Template>& result) {
                                            OnTemplateLoaded(result.asset.get(), miniGame,
                                                             static_cast<MicroGameTypes>(type), callbacks, attempt);
                                        });
}

// Tells the caller later, so that a caller may subscribe after asking.
void MicroGameSystemManager::Unavailable(const MicroGameCallbacks& callbacks) {
    if (callbacks.onUnavailable) {
        jv::Tweens::DelayedCall(*this, 0.0f, callbacks.onUnavailable).SetUnscaled();
    }
}

void MicroGameSystemManager::OnTemplateLoaded(const jv::Template* loaded, jv::Ref<MiniGameManager> miniGame,
                                              MicroGameTypes type, MicroGameCallbacks callbacks,
                                              std::uint64_t attempt) {
    if (attempt != _attempt) {
        return;  // the level restarted since this load began
    }
    if (!loaded) {
        jv::Log::Error("Loading asset from reference was not succeded!");
        Unavailable(callbacks);
        return;
    }
    jv::Object& root = loaded->Instantiate(&GetObject());
    MicroGameManager* micro = root.GetInChildren<MicroGameManager>(true);
    if (!micro || !miniGame) {
        jv::Log::Error("The micro game template has no micro game, or its mini-game has gone");
        root.Destroy();
        Unavailable(callbacks);
        return;
    }
    micro->SetMicroGameType(type);
    micro->Started.Subscribe(this, &MicroGameSystemManager::OnMicroGameStarted);
    // Subscribed before AwaitClosing can add its handler, so on Finished the micro game leaves the
    // open list before CloseMicroGamesOnComplete looks at that list.
    micro->Finished.Subscribe(this, &MicroGameSystemManager::OnMicroGameFinished);
    ISaltScripts* salt = FindSaltScripts(micro->GetObject());
    // Only a 2D micro game is switched on here; a 3D one waits for ActivateMicroGame, which opens
    // the light override first.
    if (micro->Is2DGame()) {
        if (salt) {
            salt->Enable();
        } else {
            micro->GetObject().SetActive(true);
        }
    }
    WireCallbacks(*micro, callbacks);
    jv::Object& shown = ShownObject(*micro);
    UIManager* ui = GameManager::UIManager();
    if (micro->Is2DGame() && ui) {
        ui->Set2DMicroGameUnderOverlay(shown);
    }
    shown.SetAsLastSibling();
    // Wired and listed before activation, which raises its events before returning. One that ends
    // while activating is then still removed by its Finished handler.
    _openMicroGames.push_back(micro);
    micro->ActivateMicroGame(*miniGame);
}

void MicroGameSystemManager::WireCallbacks(MicroGameManager& micro, const MicroGameCallbacks& callbacks) {
    OnceThen(micro.BeforeActivatedFinished, *this, callbacks.beforeActivation);
    OnceThen(micro.AfterActivatedFinished, *this, callbacks.afterActivation);
    OnceThen(micro.BeforeDeactivatedFinished, *this, callbacks.beforeDeactivation);
    OnceThen(micro.AfterDeactivatedFinished, *this, callbacks.afterDeactivation);
}

// Where salt scripts name a parent, that parent is what gets ordered among its siblings and
// destroyed, otherwise the micro game's own object.
jv::Object& MicroGameSystemManager::ShownObject(MicroGameManager& micro) {
    ISaltScripts* salt = FindSaltScripts(micro.GetObject());
    jv::Object* parent = salt ? salt->ParentGameObject() : nullptr;
    return parent ? *parent : micro.GetObject();
}

void MicroGameSystemManager::OnMicroGameStarted(MicroGameManager* micro) {
    micro->Started.Unsubscribe(this, &MicroGameSystemManager::OnMicroGameStarted);
    MicroGameStarted.Raise(micro);
}

void MicroGameSystemManager::OnMicroGameFinished(MicroGameManager* micro, bool rewardedWatched) {
    micro->Finished.Unsubscribe(this, &MicroGameSystemManager::OnMicroGameFinished);
    // Off the list before the event, so listeners no longer find it open; destroyed last, because
    // ShownObject still reads it.
    std::erase(_openMicroGames, jv::Ref<MicroGameManager>(micro));
    MicroGameFinished.Raise(rewardedWatched);
    ShownObject(*micro).Destroy();
}

void MicroGameSystemManager::CloseMicroGamesOnMiniGameFinish() {
    // A copy, because a micro game without a closing animation ends inside the loop and its
    // Finished handler erases it from _openMicroGames.
    const auto open = _openMicroGames;
    for (const auto& micro : open) {
        const MicroGameOpenCondition* rule = micro ? RuleOf(ToInt(micro->MicroGameType())) : nullptr;
        const bool closesLater = rule && rule->CloseOnMiniGameDelayedFinish();
        if (micro && !closesLater && !micro->IsClosing()) {
            // Awaited first: the close may raise Finished before it returns, and a later
            // subscription would miss it.
            AwaitClosing(*micro);
            micro->HandleMicroGameClosing(false);
        }
    }
}

void MicroGameSystemManager::CloseMicroGamesOnMiniGameDelayedFinish() {
    // Entries whose micro game has been destroyed would keep the list from becoming empty and hold
    // back the final event.
    std::erase_if(_openMicroGames, [](const auto& micro) { return !micro; });
    if (_openMicroGames.empty()) {
        AllMicroGamesFinished.Raise();
        return;
    }
    const auto open = _openMicroGames;
    for (const auto& micro : open) {
        if (!micro) {
            continue;
        }
        // Every open micro game is awaited, also one that was already closing on its own.
        AwaitClosing(*micro);
        const MicroGameOpenCondition* rule = RuleOf(ToInt(micro->MicroGameType()));
        if (rule && rule->CloseOnMiniGameDelayedFinish()) {
            // The base version does nothing for one already closing, which then ends by itself.
            micro->ForceMicroGameClosing(false);
        }
    }
}

void MicroGameSystemManager::AwaitClosing(MicroGameManager& micro) {
    // One still closing since the finish phase comes here again at the delayed finish and must not
    // be subscribed twice.
    if (std::find(_awaited.begin(), _awaited.end(), jv::Ref<MicroGameManager>(&micro)) != _awaited.end()) {
        return;
    }
    _awaited.push_back(&micro);
    micro.Finished.Subscribe(this, &MicroGameSystemManager::CloseMicroGamesOnComplete);
}

void MicroGameSystemManager::CloseMicroGamesOnComplete(MicroGameManager* micro, bool) {
    micro->Finished.Unsubscribe(this, &MicroGameSystemManager::CloseMicroGamesOnComplete);
    std::erase(_awaited, jv::Ref<MicroGameManager>(micro));
    // The last one to end raises the event: with A still animating and B forced closed, B's end
    // finds A in the list and raises nothing; A's end does.
    if (_openMicroGames.empty()) {
        AllMicroGamesFinished.Raise();
    }
}

void MicroGameSystemManager::DiscardOpenMicroGames() {
    // Outdates the loads still running, so OnTemplateLoaded returns before it creates anything for
    // the old run.
    ++_attempt;
    const auto open = _openMicroGames;
    // Discard raises no Finished, so the handlers that normally empty these lists do not run, and
    // neither MicroGameFinished nor AllMicroGamesFinished is raised.
    _openMicroGames.clear();
    _awaited.clear();
    for (const auto& micro : open) {
        if (micro) {
            micro->Discard();
            ShownObject(*micro).Destroy();
        }
    }
}

}  // namespace MiniGameSystem

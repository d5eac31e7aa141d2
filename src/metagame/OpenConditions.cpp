/*
 * Decides for each micro-game type whether it may be opened around a level and whether it stays
 * open during one. Two bases divide the work: the one-off rules answer only the opening question
 * and refuse the other, while the staying-open rules send both questions through a single test and
 * refuse the opening. The rule objects keep no state of their own; they read the configuration and
 * player data at the moment they are asked. MicroGameConditionList puts one rule in each table row
 * before it builds the wrappers.
 */
#include "metagame/OpenConditions.h"

#include <algorithm>
#include <memory>

#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "engine/base/Log.h"

namespace Metagame {

using namespace MiniGameSystem;

namespace {

// The match is exact, case included. An empty list gives false, so a rule built on it fails for
// every game label.
bool Listed(const std::vector<std::string>& labels, const std::string& label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// A rule whose staying-open test is "never".
class OneOffCondition : public MicroGameOpenCondition {
protected:
    bool _CheckMicrogameShouldBeOpenDuringGame(MiniGameTypes, MicroGameTypes, bool, const std::string&,
                                               bool) const override {
        return false;
    }
};

class RewardedObjectPopupRWOpenCondition final : public OneOffCondition {
public:
    bool Is2D() const override { return true; }

protected:
    // A restarted level fails even with rewarded objects present; both flags must be right.
    bool _CheckMicrogameCanBeOpened(MiniGameTypes, bool restarted, const std::string&, bool hasRewardedObjects,
                                    int32_t) const override {
        return hasRewardedObjects && !restarted;
    }
};

class WheelOfFortuneOpenCondition final : public OneOffCondition {
public:
    bool Is2D() const override { return false; }

protected:
    bool _CheckMicrogameCanBeOpened(MiniGameTypes, bool restarted, const std::string&, bool, int32_t) const override {
        return !restarted;
    }
};

class RewardedObjectPopupMoneyOpenCondition final : public OneOffCondition {
public:
    bool Is2D() const override { return true; }

protected:
    bool _CheckMicrogameCanBeOpened(MiniGameTypes, bool restarted, const std::string&, bool hasRewardedObjects,
                                    int32_t prize) const override {
        // The money lookup stands last, so player data is consulted only once the two flags have
        // passed.
        return !restarted && hasRewardedObjects && GameDataManager::DoesPlayerHaveXPrimaryMoney(prize);
    }
};

class ChestroomOpenCondition final : public OneOffCondition {
public:
    bool Is2D() const override { return false; }

protected:
    // The restart flag is ignored here, unlike in the other one-off rules: a restarted level can
    // still open this micro game if its label is listed.
    bool _CheckMicrogameCanBeOpened(MiniGameTypes, bool, const std::string& gameType, bool, int32_t) const override {
        return Listed(GameConfig::GamesHavingKeyBubble(), gameType);
    }
};

// A micro game that stays open during play and closes with the mini-game's finish. Its test decides the
// staying open; opened before or after the mini-game it would never close, so it refuses.
class StayingOpenCondition : public MicroGameOpenCondition {
public:
    bool Is2D() const override { return true; }

protected:
    // The one test a subclass supplies. Both checks below call it, possibly repeatedly during a
    // level, so an override should only read state.
    virtual bool Holds(MiniGameTypes miniGameType, const std::string& gameType, bool hasRewardedObjects) const = 0;
    virtual const char* Label() const = 0;

    bool _CheckMicrogameCanBeOpened(MiniGameTypes miniGameType, bool, const std::string& gameType,
                                    bool hasRewardedObjects, int32_t) const override {
        // The answer is false either way. The warning is limited to the case where the test holds,
        // since only then would the micro game otherwise have been opened.
        if (Holds(miniGameType, gameType, hasRewardedObjects)) {
            jv::Log::Warning("{} stays open during play and is never opened before or after a level", Label());
        }
        return false;
    }
    bool _CheckMicrogameShouldBeOpenDuringGame(MiniGameTypes miniGameType, MicroGameTypes, bool,
                                               const std::string& gameType, bool hasRewardedObjects) const override {
        return Holds(miniGameType, gameType, hasRewardedObjects);
    }
};

class ToolsetOpenCondition final : public StayingOpenCondition {
protected:
    const char* Label() const override { return "Toolset"; }
    bool Holds(MiniGameTypes miniGameType, const std::string& gameType, bool hasRewardedObjects) const override {
        // The bound is inclusive: 2 rewarded items fail and 3 pass. Without rewarded objects the
        // item count is not asked for at all.
        constexpr int32_t kToolsNeeded = 3;
        return hasRewardedObjects && GameDataManager::GetRewardedItemCount(miniGameType) >= kToolsNeeded &&
               Listed(GameConfig::GamesHavingToolset(), gameType);
    }
};

class ChestroomKeySystemOpenCondition final : public StayingOpenCondition {
protected:
    const char* Label() const override { return "ChestroomKeySystem"; }
    bool Holds(MiniGameTypes, const std::string& gameType, bool) const override {
        // This result can change within a level: collecting the key turns it from true to false,
        // even though the label stays listed.
        return Listed(GameConfig::GamesHavingKeyBubble(), gameType) && !GameDataManager::CollectedKeyThisRound();
    }
};

class ProgressOpenCondition final : public StayingOpenCondition {
protected:
    const char* Label() const override { return "ProgressionSystem"; }
    bool Holds(MiniGameTypes, const std::string&, bool) const override { return GameConfig::ProgressionCycle() != 0; }
};

// The row number must equal the MicroGameTypes value it serves, so a change to that enum has to be
// matched here. Rows sharing a class still get separate objects, and filling again replaces the
// old pointers.
void FillOpenConditions() {
    auto& table = MicroGameConditionWrapper::OpenConditions;
    table[0] = std::make_shared<RewardedObjectPopupRWOpenCondition>();
    table[1] = std::make_shared<RewardedObjectPopupRWOpenCondition>();
    table[2] = std::make_shared<WheelOfFortuneOpenCondition>();
    table[3] = std::make_shared<RewardedObjectPopupMoneyOpenCondition>();
    table[4] = std::make_shared<RewardedObjectPopupMoneyOpenCondition>();
    table[5] = std::make_shared<RewardedObjectPopupRWOpenCondition>();
    table[6] = std::make_shared<ToolsetOpenCondition>();
    table[7] = std::make_shared<ChestroomOpenCondition>();
    table[8] = std::make_shared<ChestroomKeySystemOpenCondition>();
    table[9] = std::make_shared<ProgressOpenCondition>();
}

}  // namespace

std::vector<MicroGameConditionWrapper> MicroGameConditionList() {
    FillOpenConditions();
    std::vector<MicroGameConditionWrapper> list;
    // The cast relies on the enum values running from 0 without gaps, which makes each wrapper's
    // position in the list equal to its type.
    for (int type = 0; type < kMicroGameTypeCount; ++type) {
        list.push_back({static_cast<MicroGameTypes>(type)});
    }
    return list;
}

}  // namespace Metagame

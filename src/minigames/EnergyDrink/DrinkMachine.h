#pragma once
// The drink machine with its two taps. While enabled it watches the last selected cup each frame: a cup
// within 0.05 m of a tap's filling point, across the floor (height ignored), fills from that tap, the
// orange tap being tried first. A tap fills a cup only once: a filled cup passing under it again is
// left alone.

#include "engine/scene/Component.h"
#include "minigames/EnergyDrink/EnergyDrinkTypes.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

class CupBehaviour;

struct FlavourTanker {
    static constexpr float kLeverSeconds = 0.15f;
    static constexpr float kOpenDegrees = 0.0f;
    static constexpr float kClosedDegrees = -90.0f;

    DrinkFlavour Flavour = DrinkFlavour::Orange;
    jv::Object* FillingPoint = nullptr;  // under the tap
    jv::Object* Juice = nullptr;         // the pouring juice
    jv::Object* Trigger = nullptr;       // the lever

    void Fill(CupBehaviour& cup) const;
    void Open() const;
    void Close() const;
};

struct DrinkMachineSettings {
    FlavourTanker orange;
    FlavourTanker kiwi;
};

class DrinkMachine : public jv::Component {
public:
    static constexpr float kFillDistance = 0.05f;  // metres, across the floor

    explicit DrinkMachine(DrinkMachineSettings settings) : _orange(settings.orange), _kiwi(settings.kiwi) {}

    bool Enabled = false;

    CupBehaviour* CurrentCup() const { return _currentCup; }
    void SetCurrentCup(CupBehaviour* cup) { _currentCup = cup; }
    const FlavourTanker& Tanker(DrinkFlavour flavour) const {
        return flavour == DrinkFlavour::Orange ? _orange : _kiwi;
    }

protected:
    void OnFrame() override;

private:
    static bool InReach(const FlavourTanker& tanker, const CupBehaviour& cup);

    FlavourTanker _orange;
    FlavourTanker _kiwi;
    CupBehaviour* _currentCup = nullptr;
};

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts

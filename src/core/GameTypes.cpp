/*
 * Translates between enum values and their text names through three constant tables indexed by the
 * numeric value. The Name overloads share one range-checked lookup, and ParseMiniGameType searches
 * the mini-game table in the other direction.
 */
#include "core/GameTypes.h"

namespace MiniGameSystem {
namespace {

// Position is meaning: entry 2, "SandwichMaker", names the enum value 2. Reordering the enum
// without this table shifts the names, and a respelled entry changes what ParseMiniGameType
// accepts. Too few entries still compile and leave empty names at the end.
constexpr std::array<std::string_view, kMiniGameTypeCount> kMiniGameNames = {
    "SpinningPendulum",
    "ControlPanel",
    "SandwichMaker",
    "EnergyDrink",
    "TeaCupOperator",
    "HeightPass",
    "SplashMountain",
    "BumperSmash",
    "FillWheel",
    "SledgeHammer",
    "QueueCut",
    "RollerCoaster",
    "WhacAMole",
    "KingKong",
    "DropTower",
    "CannonMan",
    "MultiElevators",
    "SlingShot",
    "GetReady",
    "BeltMaster",
    "WindTunnel",
    "SafetyHarpness",
    "FirstPersonRoller",
    "Fireman",
    "Seesawkg",
    "Tagada",
    "FunSlide",
    "BubbleBall",
    "RollerCoasterEnergy",
    "BumperCarPuzzle",
    "RingToss",
    "PopcornMaster",
    "HorrorRide",
    "CollectorShip",
    "DodgeZipline",
    "WaterSliderHandler",
    "HighSwing",
    "TrapdoorSlide",
    "LaserTag",
    "OctopusBeat",
    "BalloonPump",
    "TyperCoaster",
};

constexpr std::array<std::string_view, kMicroGameTypeCount> kMicroGameNames = {
    "RewardedObjectPopupCharacterRW",
    "MysteryBox",
    "Spinner",
    "RewardedObjectPopupItemWithMoney",
    "RewardedObjectPopupCharacterWithMoney",
    "RewardedObjectPopupItemRW",
    "Toolset",
    "Chestroom",
    "ChestroomKeySystem",
    "ProgressionSystem",
};

// Entries follow the enum's numbers, not related names: "EatSound" is 11 and "EatSound2" is 16.
constexpr std::array<std::string_view, kSoundTypeCount> kSoundNames = {
    "PopIt",
    "PopSoap",
    "SanderSoftObject",
    "SanderMidObject",
    "SanderHardObject",
    "JapanesePlaneDrag",
    "JapanesePlaneRelease",
    "PlasmaBallElectric",
    "PlasmaBallCollectStar",
    "SuccessSound",
    "Aaahhh",
    "EatSound",
    "LevelCompleted",
    "LevelFailed",
    "Slice",
    "CrashThings",
    "EatSound2",
    "FidgetSpinner",
    "EatSound3",
    "Squish",
    "HidrolikDrag",
    "Wilhelm",
};

template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t value) {
    // Negative values must be caught before the cast to size_t, which would turn them into huge
    // indexes. Out-of-range values give an empty view.
    if (value < 0 || value >= static_cast<int32_t>(N)) {
        return {};
    }
    return names[static_cast<size_t>(value)];
}

}  // namespace

std::string_view Name(MiniGameTypes type) {
    return NameAt(kMiniGameNames, ToInt(type));
}
std::string_view Name(MicroGameTypes type) {
    return NameAt(kMicroGameNames, ToInt(type));
}
std::string_view Name(SoundTypes type) {
    return NameAt(kSoundNames, ToInt(type));
}

std::optional<MiniGameTypes> ParseMiniGameType(std::string_view name) {
    for (size_t i = 0; i < kMiniGameNames.size(); ++i) {
        // The match is exact, including case: "SandwichMaker" gives value 2, "sandwichmaker" gives
        // nullopt.
        if (kMiniGameNames[i] == name) {
            return static_cast<MiniGameTypes>(i);
        }
    }
    return std::nullopt;
}

}  // namespace MiniGameSystem

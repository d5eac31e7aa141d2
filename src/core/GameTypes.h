#pragma once
// The game's shared enumerations. Every value is stored or indexed somewhere (template lists, preference
// keys, remote lists), so the numbers are part of the contract and never change. Each enumeration with a
// name table offers Name() (the member name, as stored and sent) and a Parse...() that accepts exactly
// those names, case-sensitive.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace MiniGameSystem {

// Index into the mini-game template list; equal to the label index of the game's levels.
enum class MiniGameTypes : int32_t {
    SpinningPendulum = 0,
    ControlPanel,
    SandwichMaker,
    EnergyDrink,
    TeaCupOperator,
    HeightPass,
    SplashMountain,
    BumperSmash,
    FillWheel,
    SledgeHammer,
    QueueCut,
    RollerCoaster,
    WhacAMole,
    KingKong,
    DropTower,
    CannonMan,
    MultiElevators,
    SlingShot,
    GetReady,
    BeltMaster,
    WindTunnel,
    SafetyHarpness,
    FirstPersonRoller,
    Fireman,
    Seesawkg,
    Tagada,
    FunSlide,
    BubbleBall,
    RollerCoasterEnergy,
    BumperCarPuzzle,
    RingToss,
    PopcornMaster,
    HorrorRide,
    CollectorShip,
    DodgeZipline,
    WaterSliderHandler,
    HighSwing,
    TrapdoorSlide,
    LaserTag,
    OctopusBeat,
    BalloonPump,
    TyperCoaster,
};
inline constexpr int kMiniGameTypeCount = 42;

// Index into the micro-game template list and the table of open conditions. In a level order the
// micro-game number k names the value k - 1.
enum class MicroGameTypes : int32_t {
    RewardedObjectPopupCharacterRW = 0,
    MysteryBox,
    Spinner,
    RewardedObjectPopupItemWithMoney,
    RewardedObjectPopupCharacterWithMoney,
    RewardedObjectPopupItemRW,
    Toolset,
    Chestroom,
    ChestroomKeySystem,
    ProgressionSystem,
};
inline constexpr int kMicroGameTypeCount = 10;

// Index of a clip in the sound clip list.
enum class SoundTypes : int32_t {
    PopIt = 0,
    PopSoap,
    SanderSoftObject,
    SanderMidObject,
    SanderHardObject,
    JapanesePlaneDrag,
    JapanesePlaneRelease,
    PlasmaBallElectric,
    PlasmaBallCollectStar,
    SuccessSound,
    Aaahhh,
    EatSound,
    LevelCompleted,
    LevelFailed,
    Slice,
    CrashThings,
    EatSound2,
    FidgetSpinner,
    EatSound3,
    Squish,
    HidrolikDrag,
    Wilhelm,
};
inline constexpr int kSoundTypeCount = 22;

// State of one rewarded item, saved as the integer itself.
enum class ItemStatus : int32_t { Selected = 0, Unlock = 1, Lock = 2, None = 3 };

// Haptic kinds, passed through to the haptics back end unchanged.
enum class VibrationTypes : int32_t {
    Selection = 0,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};
inline constexpr int kVibrationTypeCount = 10;

// Effects that a score report asks the game panel to play, one effect a kind.
enum class FeedbackType : int32_t {
    None = 0,
    TextFeedback = 1,
    ImageParticleFeedback = 2,
    EmojiFeedback = 3,
    ParticleFeedback = 4,
};

std::string_view Name(MiniGameTypes type);
std::string_view Name(MicroGameTypes type);
std::string_view Name(SoundTypes type);

std::optional<MiniGameTypes> ParseMiniGameType(std::string_view name);

constexpr int32_t ToInt(auto value) {
    return static_cast<int32_t>(value);
}

}  // namespace MiniGameSystem

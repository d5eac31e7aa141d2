// The meta-game in the whole game, by touch alone. A remote configuration puts the micro game under test
// in front of a level of a mini-game with rewarded items; the player then meets it as a person does:
// - the spinner's free spin pays the amount shown on the slice that has come to rest under its pointer, and
//   its mega wheel is then taken (its advertisement watched), declined, or declined after its advertisement
//   was left early or the toast said none was to be had;
// - each item offer is taken (its advertisement watched through), declined, or its advertisement is left
//   early with "Skip" or is not to be had (the toast says so), and the offer then declined; only a watched
//   advertisement rewards; an offer for money is bought or declined;
// - keys popped from their bubbles on three levels of a key-using game open the chest room over the third
//   level's running mini-game; its chests are opened by touch, three more keys are had for an advertisement
//   and used, the room ends by itself, and the mini-game then resumes and is won;
// and afterwards the money on the game panel, the money of the running level and the saved money agree
// with what was paid, and the level can still be won.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/MicroGameSystemManager.h"
#include "core/UIManager.h"
#include "engine/app/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Alert.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "playtest/Campaign.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenVisitor.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/TouchSteps.h"

namespace playtest {
namespace {

using MiniGameSystem::GameDataManager;
using MiniGameSystem::MicroGameSystemManager;
using MiniGameSystem::MicroGameTypes;

constexpr const char* kGame = "SledgeHammer";  // has a rewarded item, and a scripted player
constexpr double kOpenSeconds = 40.0;          // consent, remote values, the first load and the micro game's
constexpr double kReactionSeconds = 0.4;
constexpr double kLongestWait = 30.0;

// The number a level-order entry gives a micro game: its type's value plus one.
std::string MicroGameNumber(MicroGameTypes type) {
    return std::to_string(static_cast<int>(type) + 1);
}

// A new player's game whose first level has `front` in front of it; without advertisements, the local ad
// service finds none to show for any rewarded load. The player may start with saved money, as one who has
// won a few levels.
class MetaRun {
public:
    explicit MetaRun(MicroGameTypes front, bool withoutAdvertisements = false, int money = 0) {
        _folder = std::filesystem::temp_directory_path() / ("meta-by-touch-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "data");
        if (money > 0) {
            jv::PreferenceStore store(_folder / "data" / jv::PreferenceStore::FileName);
            store.SetInt(MiniGameSystem::GameDataBase::SCOREKEY, money);
        }
        const std::string level = MicroGameNumber(front) + LevelIdFor(kGame, 0);
        _options.dataDir = (_folder / "data").string();
        _options.remoteConfig =
            WriteRemoteConfig({{"LevelOrder", LevelOrderOf({level, LevelIdFor(kGame, 0)})}}, _folder.string());
        if (withoutAdvertisements) {
            _options.settingsFile = WriteSettings({{"rewardedAdFill", "noFill"}}, _folder.string());
        }
        _run = std::make_unique<GameRun>(_options, false);
    }
    ~MetaRun() {
        _run.reset();
        std::filesystem::remove_all(_folder);
    }
    GameRun& Run() { return *_run; }

private:
    std::filesystem::path _folder;
    CommonOptions _options;
    std::unique_ptr<GameRun> _run;
};

// What the micro games reported as they finished: whether an advertisement was watched through.
class FinishWatch : public jv::Owner {
public:
    FinishWatch() {
        MicroGameSystemManager::MicroGameFinished.Subscribe(*this,
                                                            [this](bool watched) { results.push_back(watched); });
    }
    std::vector<bool> results;
};

bool IsOpen(MicroGameTypes type) {
    const MicroGameSystemManager* micro = MiniGameSystem::GameManager::MicroGameSystemManager();
    if (!micro) {
        return false;
    }
    const auto& open = micro->OpenMicroGames();
    return std::any_of(open.begin(), open.end(), [type](const auto& m) { return m && m->MicroGameType() == type; });
}

// Frames, tapping "Continue" while the consent prompt shows, until the micro game is open and no prompt
// covers it.
bool ReachMicroGame(GameRun& run, MicroGameTypes type) {
    const double end = run.Seconds() + kOpenSeconds;
    double nextLook = 0.0;
    while (run.Seconds() < end && (!IsOpen(type) || jv::Alert::IsOpen())) {
        if (jv::Alert::IsOpen() && run.Seconds() >= nextLook && run.Finger().Idle()) {
            TapButtonLabelled(run, "Continue");
            nextLook = run.Seconds() + 1.0;
        }
        run.Frame();
    }
    return IsOpen(type) && !jv::Alert::IsOpen();
}

std::optional<ShownButton> FindShown(GameRun& run, const std::string& name) {
    for (const ShownButton& button : ShownButtons(run)) {
        if (button.name == name) {
            return button;
        }
    }
    return std::nullopt;
}

// Waits for the button to show and stay still for a reaction time, then taps it. False if it never shows.
bool TapWhenShown(GameRun& run, const std::string& name) {
    const double end = run.Seconds() + kLongestWait;
    std::optional<ShownButton> seen;
    double seenSince = 0.0;
    while (run.Seconds() < end) {
        const std::optional<ShownButton> now = FindShown(run, name);
        if (!now) {
            seen.reset();
        } else if (!seen || glm::distance(seen->centre, now->centre) > 4.0f) {
            seen = now;
            seenSince = run.Seconds();
        } else if (run.Seconds() - seenSince >= kReactionSeconds && run.Finger().Idle()) {
            run.Finger().Tap(now->centre);
            run.Advance(kReactionSeconds);
            return true;
        }
        run.Frame();
    }
    return false;
}

// The player's money as three places show it: the panel's counter, the running level and the saved total.
struct MoneySeen {
    int panel = -1;
    int level = 0;
    int saved = 0;
};

int Digits(const std::string& text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](unsigned char c) { return std::isdigit(c); });
    return digits.empty() ? -1 : std::stoi(digits);
}

MoneySeen Money(GameRun& run) {
    MoneySeen seen;
    const jv::Object* counter = FindShownObject(run, "PrimaryCounter");
    for (const jv::Text* text : counter ? counter->GetAllInChildren<jv::Text>() : std::vector<jv::Text*>{}) {
        if (text->GetObject().Name() == "Amount" && text->GetObject().ActiveInHierarchy()) {
            seen.panel = Digits(text->text);
            break;
        }
    }
    seen.level = MiniGameSystem::LevelManager::Session().Score();
    seen.saved = GameDataManager::Score();
    return seen;
}

// The amount written on the free wheel's slice nearest its pointer, as it shows on screen.
int AmountUnderThePointer(GameRun& run) {
    const PlayerView view(run.App().Scene(), run.Seconds());
    const jv::Object* wheel = view.Find("FreeWheel");
    const jv::Object* pointer = wheel ? wheel->Find("Pointer") : nullptr;
    jv::vec2 tip;
    if (!pointer || !view.ToScreen(pointer->Position(), tip)) {
        return -1;
    }
    int amount = -1;
    float nearest = std::numeric_limits<float>::max();
    jv::Scene& scene = run.App().Scene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        for (const jv::Text* label : scene.Root(i).GetAllInChildren<jv::Text>()) {
            const jv::Object& object = label->GetObject();
            // A slice's amount is the text of a label named "Amount" that follows the slice on screen.
            const bool onSlice = object.Parent() && object.Parent()->Name() == "Amount";
            if (!onSlice || !object.ActiveInHierarchy() || Digits(label->text) < 0) {
                continue;
            }
            const float distance = glm::distance(CentreOf(object), tip);
            if (distance < nearest) {
                nearest = distance;
                amount = Digits(label->text);
            }
        }
    }
    return amount;
}

// Frames until the free wheel has stood still for a while.
bool WaitForTheWheelToStop(GameRun& run) {
    // Read as it comes to rest: a moment later the won slice comes forward off the wheel.
    constexpr double kStillSeconds = 0.05;
    const PlayerView view(run.App().Scene(), run.Seconds());
    const jv::Object* wheel = view.Find("FreeWheel");
    const jv::Object* turning = wheel ? wheel->Find("Turning") : nullptr;
    if (!turning) {
        return false;
    }
    const double end = run.Seconds() + kLongestWait;
    jv::quat last = turning->Rotation();
    double stillSince = run.Seconds();
    bool turned = false;
    while (run.Seconds() < end) {
        run.Frame();
        const jv::quat now = turning->Rotation();
        if (glm::dot(now, last) < 0.999999f) {
            turned = true;
            stillSince = run.Seconds();
        } else if (turned && run.Seconds() - stillSince >= kStillSeconds) {
            return true;
        }
        last = now;
    }
    return false;
}

// Plays the level the micro game stood in front of to its end, by touch; then the panel has shown the
// level's money and the saved money grew by at least what the level paid.
void PlayOnAndCheckTheMoney(MetaRun& meta) {
    GameRun& run = meta.Run();
    const int savedBefore = Money(run).saved;
    std::optional<MoneySeen> atEnd;
    int paid = 0;
    jv::Owner listener;
    MiniGameSystem::LevelManager::LevelSessionCompleted.Subscribe(
        listener, [&](const MiniGameSystem::LevelCompletionPayload& end) {
            atEnd = Money(run);
            paid = end.endGameScore;
        });
    std::optional<MoneySeen> lastShown;  // the last frame the panel showed its counter
    const auto look = [&] {
        const MoneySeen seen = Money(run);
        if (seen.panel >= 0 && !atEnd) {
            lastShown = seen;
        }
    };
    EXPECT_EQ(PlayRunningLevel(run, look), "won");
    ASSERT_TRUE(atEnd);
    ASSERT_TRUE(lastShown);
    EXPECT_EQ(lastShown->panel, lastShown->level) << "the panel shows the level's money";
    const int saved = GameDataManager::Score();
    EXPECT_GE(saved, savedBefore + paid);
}

// Leaves the advertisement early: "Skip" is tapped as soon as a person has seen it.
void SkipTheAdvertisement(GameRun& run) {
    run.Advance(kLongestWait, [] { return GameRun::AdvertisementShowing(); });
    ASSERT_TRUE(GameRun::AdvertisementShowing());
    jv::Object* card = FindShownObject(run, "HouseAdvertisement");
    jv::Object* skip = card ? card->Find("Skip") : nullptr;
    ASSERT_NE(skip, nullptr);
    run.Advance(kReactionSeconds);
    TapObject(run, *skip);
    run.Advance(kLongestWait, [] { return !GameRun::AdvertisementShowing(); });
    ASSERT_FALSE(GameRun::AdvertisementShowing());
}

// The toast's message while it stands on screen at its full size, or empty.
std::string ToastShown(GameRun& run) {
    constexpr float kFullSize = 0.9f;
    jv::Object* toast = FindShownObject(run, "Toast");
    const jv::Text* message = toast ? toast->GetInChildren<jv::Text>() : nullptr;
    const jv::Object* pill = message ? message->GetObject().Parent() : nullptr;
    if (!pill || pill->LocalScale().x < kFullSize) {
        return {};
    }
    return message->text;
}

// After the free spin the mega wheel is offered for an advertisement.
enum class MegaWheel { Declined, Taken, WithoutAdvertisement, AdvertisementSkipped };

class SpinnerByTouch : public ::testing::TestWithParam<MegaWheel> {};

TEST_P(SpinnerByTouch, TheFreeSpinPaysTheSliceUnderThePointerThenTheMegaWheelIsOffered) {
    const MegaWheel mega = GetParam();
    MetaRun meta(MicroGameTypes::Spinner, mega == MegaWheel::WithoutAdvertisement);
    GameRun& run = meta.Run();
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    FinishWatch finished;
    ASSERT_TRUE(ReachMicroGame(run, MicroGameTypes::Spinner));
    const MoneySeen before = Money(run);

    ASSERT_TRUE(TapWhenShown(run, "Spin"));
    ASSERT_TRUE(WaitForTheWheelToStop(run));
    const int shown = AmountUnderThePointer(run);
    ASSERT_GT(shown, 0);
    run.Advance(3.0);  // the won slice comes forward and pays
    const MoneySeen after = Money(run);
    EXPECT_EQ(after.saved - before.saved, shown)
        << "saved " << before.saved << " -> " << after.saved << ", level " << before.level << " -> " << after.level;

    if (mega == MegaWheel::WithoutAdvertisement) {
        ASSERT_TRUE(TapWhenShown(run, "MegaSpin"));
        EXPECT_EQ(ToastShown(run), "No video available!");
        EXPECT_TRUE(IsOpen(MicroGameTypes::Spinner)) << "the mega wheel stays, to be declined";
    }
    if (mega == MegaWheel::AdvertisementSkipped) {
        ASSERT_TRUE(TapWhenShown(run, "MegaSpin"));
        SkipTheAdvertisement(run);
        EXPECT_TRUE(IsOpen(MicroGameTypes::Spinner)) << "a skipped advertisement gives the offer back";
    }
    ASSERT_TRUE(TapWhenShown(run, mega == MegaWheel::Taken ? "MegaSpin" : "NoThanks"));
    run.Advance(kLongestWait, [] { return !IsOpen(MicroGameTypes::Spinner); });
    EXPECT_FALSE(IsOpen(MicroGameTypes::Spinner));
    ASSERT_EQ(finished.results.size(), 1u);
    EXPECT_EQ(finished.results[0], mega == MegaWheel::Taken);
    PlayOnAndCheckTheMoney(meta);
}

std::string MegaWheelName(const ::testing::TestParamInfo<MegaWheel>& info) {
    constexpr const char* kNames[] = {"Declined", "Taken", "WithoutAdvertisement", "AdvertisementSkipped"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(MegaWheels, SpinnerByTouch,
                         ::testing::Values(MegaWheel::Declined, MegaWheel::Taken, MegaWheel::WithoutAdvertisement,
                                           MegaWheel::AdvertisementSkipped),
                         MegaWheelName);

enum class Choice { Take, Decline, SkipTheAdvertisement, NoAdvertisement, Buy, CannotAfford };

struct OfferCase {
    MicroGameTypes offer;
    Choice choice;
};

std::string CaseName(const ::testing::TestParamInfo<OfferCase>& info) {
    constexpr const char* kChoices[] = {"Taken",  "Declined",     "AdvertisementSkipped", "WithoutAdvertisement",
                                        "Bought", "NotAffordable"};
    return std::string(MiniGameSystem::Name(info.param.offer)) + kChoices[static_cast<int>(info.param.choice)];
}

// Money a player has saved after a few won levels: more than any item's price.
constexpr int kSavings = 1000;

bool IsMoneyOffer(MicroGameTypes type) {
    return type == MicroGameTypes::RewardedObjectPopupItemWithMoney ||
           type == MicroGameTypes::RewardedObjectPopupCharacterWithMoney;
}

// The price the money offer shows on its buy button.
int PriceShown(GameRun& run) {
    const jv::Object* buy = FindShownObject(run, "Buy");
    for (const jv::Text* text : buy ? buy->GetAllInChildren<jv::Text>() : std::vector<jv::Text*>{}) {
        if (Digits(text->text) >= 0) {
            return Digits(text->text);
        }
    }
    return -1;
}

class OfferByTouch : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferByTouch, OnlyAWatchedAdvertisementOrAPurchaseRewardsAndTheLevelGoesOn) {
    const OfferCase offer = GetParam();
    const bool saved = IsMoneyOffer(offer.offer) && offer.choice != Choice::CannotAfford;
    MetaRun meta(offer.offer, offer.choice == Choice::NoAdvertisement, saved ? kSavings : 0);
    GameRun& run = meta.Run();
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    FinishWatch finished;
    if (offer.choice == Choice::CannotAfford) {
        LevelWatch watch;
        ASSERT_TRUE(ReachFirstLevel(run, watch));
        EXPECT_FALSE(IsOpen(offer.offer)) << "a player without the price is not offered the item";
        EXPECT_TRUE(finished.results.empty());
        PlayOnAndCheckTheMoney(meta);
        return;
    }
    ASSERT_TRUE(ReachMicroGame(run, offer.offer));

    switch (offer.choice) {
        case Choice::Take:
            ASSERT_TRUE(TapWhenShown(run, "Watch"));
            break;
        case Choice::Decline:
            ASSERT_TRUE(TapWhenShown(run, "NoThanks"));
            break;
        case Choice::SkipTheAdvertisement:
            ASSERT_TRUE(TapWhenShown(run, "Watch"));
            SkipTheAdvertisement(run);
            ASSERT_TRUE(IsOpen(offer.offer)) << "a skipped advertisement gives the offer back";
            ASSERT_TRUE(TapWhenShown(run, "NoThanks"));
            break;
        case Choice::Buy: {
            const int price = PriceShown(run);
            ASSERT_GT(price, 0) << "the item has a price";
            ASSERT_LE(price, kSavings);
            ASSERT_TRUE(TapWhenShown(run, "Buy"));
            EXPECT_EQ(Money(run).saved, kSavings - price) << "the price is spent and saved";
            break;
        }
        case Choice::NoAdvertisement:
            ASSERT_TRUE(TapWhenShown(run, "Watch"));
            EXPECT_EQ(ToastShown(run), "No video available!");
            EXPECT_FALSE(GameRun::AdvertisementShowing());
            ASSERT_TRUE(IsOpen(offer.offer)) << "the offer stays, to be declined";
            ASSERT_TRUE(TapWhenShown(run, "NoThanks"));
            break;
        case Choice::CannotAfford:
            break;
    }
    run.Advance(kLongestWait, [&] { return !finished.results.empty(); });
    ASSERT_EQ(finished.results.size(), 1u);
    EXPECT_EQ(finished.results[0], offer.choice == Choice::Take || offer.choice == Choice::Buy)
        << "a purchase closes the offer as a watched advertisement does";
    PlayOnAndCheckTheMoney(meta);
}

INSTANTIATE_TEST_SUITE_P(
    RewardedOffers, OfferByTouch,
    ::testing::Values(OfferCase{MicroGameTypes::RewardedObjectPopupCharacterRW, Choice::Take},
                      OfferCase{MicroGameTypes::RewardedObjectPopupCharacterRW, Choice::Decline},
                      OfferCase{MicroGameTypes::RewardedObjectPopupCharacterRW, Choice::SkipTheAdvertisement},
                      OfferCase{MicroGameTypes::RewardedObjectPopupCharacterRW, Choice::NoAdvertisement},
                      OfferCase{MicroGameTypes::MysteryBox, Choice::Take},
                      OfferCase{MicroGameTypes::MysteryBox, Choice::Decline},
                      OfferCase{MicroGameTypes::MysteryBox, Choice::SkipTheAdvertisement},
                      OfferCase{MicroGameTypes::MysteryBox, Choice::NoAdvertisement},
                      OfferCase{MicroGameTypes::RewardedObjectPopupItemRW, Choice::Take},
                      OfferCase{MicroGameTypes::RewardedObjectPopupItemRW, Choice::Decline},
                      OfferCase{MicroGameTypes::RewardedObjectPopupItemRW, Choice::SkipTheAdvertisement},
                      OfferCase{MicroGameTypes::RewardedObjectPopupItemRW, Choice::NoAdvertisement},
                      OfferCase{MicroGameTypes::RewardedObjectPopupItemWithMoney, Choice::Buy},
                      OfferCase{MicroGameTypes::RewardedObjectPopupItemWithMoney, Choice::Decline},
                      OfferCase{MicroGameTypes::RewardedObjectPopupCharacterWithMoney, Choice::Buy},
                      OfferCase{MicroGameTypes::RewardedObjectPopupCharacterWithMoney, Choice::Decline},
                      OfferCase{MicroGameTypes::RewardedObjectPopupItemWithMoney, Choice::CannotAfford}),
    CaseName);

// ---- The second chance ----

constexpr const char* kLosableGame = "BalloonPump";  // has a second chance, and a player that can lose it

class SecondChanceByTouch : public ::testing::TestWithParam<Choice> {};

// Plays the running level carelessly, by touch, until the second chance is offered; false if it never is.
bool LoseUntilTheSecondChance(GameRun& run) {
    const PlayerEntry* entry = FindPlayer(kLosableGame);
    if (!entry) {
        return false;
    }
    auto player = entry->make(Goal::Lose, 0);
    const double end = run.Seconds() + 120.0;
    while (run.Seconds() < end && !MiniGameSystem::UIManager::ActivePopupType()) {
        if (!GameRun::AdvertisementShowing()) {
            player->Play(PlayerView(run.App().Scene(), run.Seconds()), run.Finger());
        }
        run.Frame();
    }
    run.Finger().LiftOff();
    return MiniGameSystem::UIManager::ActivePopupType() == MiniGameSystem::PopupTypes::SecondChanceRetryPopup;
}

// The retry popup: a watched advertisement plays the level again, which can then be won; declining it, or an
// advertisement left early or not to be had, loses the level and the game goes on to the next.
TEST_P(SecondChanceByTouch, OnlyAWatchedAdvertisementGivesTheLevelAgain) {
    const Choice choice = GetParam();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("second-chance-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    CommonOptions options;
    const std::string level = LevelIdFor(kLosableGame, 0);
    // No keys on these levels: the key system's bubble is not what is tested here.
    options.remoteConfig =
        WriteRemoteConfig({{"LevelOrder", LevelOrderOf({level, level})}, {"KeyUsingGames", ""}}, folder.string());
    if (choice == Choice::NoAdvertisement) {
        options.settingsFile = WriteSettings({{"rewardedAdFill", "noFill"}}, folder.string());
    }
    GameRun run(options, false);
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    LevelWatch watch;
    ASSERT_TRUE(ReachFirstLevel(run, watch));
    ASSERT_TRUE(LoseUntilTheSecondChance(run)) << DescribeScreen(run);

    switch (choice) {
        case Choice::Take:
            ASSERT_TRUE(TapWhenShown(run, "Watch"));
            break;
        case Choice::SkipTheAdvertisement:
            ASSERT_TRUE(TapWhenShown(run, "Watch"));
            SkipTheAdvertisement(run);
            break;
        case Choice::NoAdvertisement:
            ASSERT_TRUE(TapWhenShown(run, "Watch"));
            EXPECT_EQ(ToastShown(run), "No video available!");
            EXPECT_EQ(MiniGameSystem::UIManager::ActivePopupType(), MiniGameSystem::PopupTypes::SecondChanceRetryPopup)
                << "the popup stays, both choices open";
            ASSERT_TRUE(TapWhenShown(run, "NoThanks"));
            break;
        case Choice::Decline:
        case Choice::Buy:  // the popup sells nothing: declining is all that is left
        case Choice::CannotAfford:
            ASSERT_TRUE(TapWhenShown(run, "NoThanks"));
            break;
    }
    run.Advance(kLongestWait, [&] { return watch.Ended() > 0 || watch.Started() > 1; });
    if (choice == Choice::Take) {
        EXPECT_EQ(watch.Ended(), 0) << "the level was not lost";
        ASSERT_EQ(watch.Started(), 2) << "it starts again";
        EXPECT_EQ(MiniGameSystem::LevelManager::Session().CurrentLevelIndex(), 0);
        EXPECT_EQ(PlayRunningLevel(run), "won");
    } else {
        EXPECT_EQ(watch.Lost(), 1);
        EXPECT_EQ(watch.Won(), 0);
    }
    std::filesystem::remove_all(folder);
}

std::string SecondChanceName(const ::testing::TestParamInfo<Choice>& info) {
    constexpr const char* kNames[] = {"Taken", "Declined", "AdvertisementSkipped", "WithoutAdvertisement"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(RetryPopup, SecondChanceByTouch,
                         ::testing::Values(Choice::Take, Choice::Decline, Choice::SkipTheAdvertisement,
                                           Choice::NoAdvertisement),
                         SecondChanceName);

// ---- Keys and the chest room ----

constexpr const char* kKeyGame = "BalloonPump";  // a key-using game in the shipped configuration
constexpr int kKeyLevels = 3;
constexpr int kRoomKeys = 3;
constexpr double kKeyRunSeconds = 900.0;

// A person through three levels of a key-using game: they tap every key bubble they see, open the chests
// of the chest room with the keys it holds, watch an advertisement for three more keys and use them too,
// meet the screens between the levels (declining every offer) and otherwise play the level with its
// scripted player.
class KeyPlayer : public jv::Owner {
public:
    explicit KeyPlayer(GameRun& run) : _run(run), _visitor(9) {
        using MiniGameSystem::LevelManager;
        LevelManager::LevelSessionStarted.Subscribe(*this, [this] {
            _playing = true;
            ++_started;
            _player.reset();
        });
        LevelManager::LevelSessionCompleted.Subscribe(*this, [this](const MiniGameSystem::LevelCompletionPayload& e) {
            _playing = false;
            _won += e.isSuccessful ? 1 : 0;
            _player.reset();
            _run.Finger().LiftOff();
        });
    }

    void Step() {
        if (IsOpen(MicroGameTypes::Chestroom)) {
            InTheRoom();
            return;
        }
        if (_roomOpened && !_roomClosedAt) {
            _roomClosedAt = _run.Seconds();
            _playingWhenClosed = _playing;
        }
        if (TapKeyBubble() || _visitor.Act(_run, false)) {
            return;
        }
        PlayTheLevel();
    }

    int Won() const { return _won; }
    int Started() const { return _started; }
    int KeysTapped() const { return _keysTapped; }
    int ChestsTapped() const { return _chestsTapped; }
    bool RoomOpened() const { return _roomOpened; }
    bool RoomOpenedDuringPlay() const { return _roomOpenedDuringPlay; }
    bool PlayingWhenTheRoomClosed() const { return _playingWhenClosed; }
    int RoomOpenedOnLevel() const { return _roomLevel; }
    bool LeftTheRoomByHand() const { return _leftTheRoom; }

private:
    static std::vector<const jv::Object*> ActiveNamed(const jv::Object& root, const std::string& name) {
        std::vector<const jv::Object*> found;
        if (!root.ActiveInHierarchy()) {
            return found;
        }
        if (root.Name() == name) {
            found.push_back(&root);
        }
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            const auto below = ActiveNamed(root.Child(i), name);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    bool Ready() { return _run.Finger().Idle() && _run.Seconds() >= _nextTouch; }

    // The key bubble as a person sees it: its balloon drawn at full size over an uncovered level.
    const jv::Object* ShownKeyBubble() {
        constexpr float kWholeBalloon = 0.9f;  // its pop shrinks it away
        jv::Object* bubble = FindShownObject(_run, "KeyBubble");
        const jv::Object* balloon = bubble ? bubble->Find("Balloon") : nullptr;
        jv::Object* overlay = FindShownObject(_run, "KeyBubbleOverlay");
        const auto presses = overlay ? ActiveNamed(*overlay, "Press") : std::vector<const jv::Object*>{};
        if (!balloon || !balloon->ActiveInHierarchy() || balloon->LocalScale().x < kWholeBalloon || presses.empty() ||
            !_playing || LevelCovered(_run)) {
            return nullptr;
        }
        return presses.front();
    }

    // A person taps the bubble between the mini-game's own touches: never with the finger that is holding
    // the game's control, which would break that hold off.
    bool TapKeyBubble() {
        const jv::Object* press = ShownKeyBubble();
        if (!press) {
            _bubbleSeenAt.reset();
            return false;
        }
        if (!_bubbleSeenAt) {
            _bubbleSeenAt = _run.Seconds();
        }
        const bool betweenTouches = Ready() && !_run.Finger().IsDown();
        if (_run.Seconds() - *_bubbleSeenAt < kReactionSeconds || !betweenTouches) {
            return false;
        }
        _run.Finger().Tap(CentreOf(*press));
        ++_keysTapped;
        _nextTouch = _run.Seconds() + 1.0;
        return true;
    }

    void InTheRoom() {
        if (!_roomOpened) {
            _roomOpened = true;
            _roomOpenedDuringPlay = _playing;
            _roomLevel = _started;
            _roomSeenAt = _run.Seconds();
            _run.Finger().LiftOff();
        }
        if (_run.Seconds() - _roomSeenAt < 2.0 || !Ready()) {
            return;  // the room comes in
        }
        if (GameRun::AdvertisementShowing()) {
            return;  // the run watches it through
        }
        jv::Object* room = FindShownObject(_run, "Chestroom");
        const auto chests = room ? ActiveNamed(*room, "Press") : std::vector<const jv::Object*>{};
        const int keysHeld = _moreKeysTaken ? 2 * kRoomKeys : kRoomKeys;
        if (_chestsTapped < keysHeld && _chestsTapped < static_cast<int>(chests.size())) {
            _run.Finger().Tap(CentreOf(*chests[static_cast<std::size_t>(_chestsTapped)]));
            ++_chestsTapped;
            _lastChestAt = _run.Seconds();
            _nextTouch = _run.Seconds() + 2.0;  // the chest opens and pays
            return;
        }
        if (!_moreKeysTaken) {
            if (const auto more = FindShown(_run, "MoreKeys")) {
                _run.Finger().Tap(more->centre);
                _moreKeysTaken = true;
                _nextTouch = _run.Seconds() + 1.0;
            }
            return;
        }
        // With the extra keys used the room ends by itself; a person who still sees it leaves it.
        constexpr double kRoomEndsWithin = 5.0;
        if (_run.Seconds() - _lastChestAt < kRoomEndsWithin) {
            return;
        }
        if (const auto done = FindShown(_run, "NoThanks")) {
            _run.Finger().Tap(done->centre);
            _leftTheRoom = true;
            _nextTouch = _run.Seconds() + 1.0;
        }
    }

    void PlayTheLevel() {
        constexpr double kSettleSeconds = 1.0;  // a person looks at a new level for a moment first
        const bool covered = GameRun::AdvertisementShowing() || jv::Alert::IsOpen() ||
                             FindShownObject(_run, "LoadingScreen") != nullptr ||
                             MiniGameSystem::UIManager::ActivePopupType().has_value();
        if (!_playing || covered) {
            _uncoveredSince = _run.Seconds();
            return;
        }
        if (_run.Seconds() - _uncoveredSince < kSettleSeconds) {
            return;
        }
        if (!_player) {
            const PlayerEntry* entry = FindPlayer(kKeyGame);
            _player = entry ? entry->make(Goal::Win, 0) : nullptr;
        }
        if (_player) {
            _player->Play(PlayerView(_run.App().Scene(), _run.Seconds()), _run.Finger());
        }
    }

    GameRun& _run;
    ScreenVisitor _visitor;
    std::unique_ptr<ScriptedPlayer> _player;
    bool _playing = false;
    double _uncoveredSince = 0.0;
    int _started = 0;
    int _won = 0;
    int _keysTapped = 0;
    int _chestsTapped = 0;
    double _nextTouch = 0.0;
    std::optional<double> _bubbleSeenAt;
    bool _roomOpened = false;
    bool _moreKeysTaken = false;
    bool _leftTheRoom = false;
    double _lastChestAt = 0.0;
    bool _roomOpenedDuringPlay = false;
    int _roomLevel = 0;
    double _roomSeenAt = 0.0;
    std::optional<double> _roomClosedAt;
    bool _playingWhenClosed = false;
};

TEST(MetaGameByTouch, ThreeKeysOpenTheChestRoomOverTheRunningGameWhichThenResumesAndIsWon) {
    const std::string level = LevelIdFor(kKeyGame, 0);
    CommonOptions options;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("keys-by-touch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    options.remoteConfig = WriteRemoteConfig(
        {{"LevelOrder", LevelOrderOf(std::vector<std::string>(kKeyLevels + 1, level))}}, folder.string());
    GameRun run(options, false);
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    KeyPlayer player(run);
    int savedWhenTheRoomOpened = -1;
    const double end = run.Seconds() + kKeyRunSeconds;
    int keySystemFrames = 0;
    while (run.Seconds() < end && player.Won() < kKeyLevels) {
        keySystemFrames += IsOpen(MicroGameTypes::ChestroomKeySystem) ? 1 : 0;
        player.Step();
        run.Frame();
        if (player.RoomOpened() && savedWhenTheRoomOpened < 0) {
            savedWhenTheRoomOpened = GameDataManager::Score() + GameDataManager::SecondaryScore();
        }
    }
    std::filesystem::remove_all(folder);
    std::string shown;
    for (const ShownButton& button : ShownButtons(run)) {
        shown += " " + button.name;
    }
    EXPECT_EQ(player.Won(), kKeyLevels) << player.Started() << " started; shown:" << shown;
    EXPECT_GT(keySystemFrames, 0) << "the key system never opened";
    EXPECT_GE(player.KeysTapped(), kKeyLevels);
    ASSERT_TRUE(player.RoomOpened());
    EXPECT_EQ(player.RoomOpenedOnLevel(), kKeyLevels);
    EXPECT_TRUE(player.RoomOpenedDuringPlay()) << "the room opens over the running mini-game";
    EXPECT_TRUE(player.PlayingWhenTheRoomClosed()) << "the mini-game resumes after the room";
    EXPECT_EQ(player.ChestsTapped(), 2 * kRoomKeys) << "three keys, then three more for an advertisement";
    EXPECT_FALSE(player.LeftTheRoomByHand()) << "after the extra keys the room ends by itself";
    EXPECT_EQ(GameDataManager::KeyCount(), 0) << "the keys were used";
    EXPECT_GT(GameDataManager::Score() + GameDataManager::SecondaryScore(), savedWhenTheRoomOpened)
        << "the chests paid";
}

}  // namespace
}  // namespace playtest

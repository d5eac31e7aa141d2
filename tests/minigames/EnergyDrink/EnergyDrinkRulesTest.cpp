// EnergyDrink's rules on the running stand: which cups the machine takes, where a let-go cup goes, which
// tap fills a cup, and that a quick drag cannot carry a cup past a tap.

#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "minigames/EnergyDrink/CupBehaviour.h"
#include "minigames/EnergyDrink/CupGroup.h"
#include "minigames/EnergyDrink/CustomerBehaviour.h"
#include "minigames/EnergyDrink/DrinkMachine.h"
#include "minigames/EnergyDrink/EnergyDrink.h"
#include "minigames/EnergyDrink/EnergyDrinkGameplayManager.h"
#include "minigames/EnergyDrink/EnergyDrinkMinigameManager.h"
#include "minigames/MiniGameFlow.h"

namespace minigametest {
namespace {

namespace drink = MiniGames::EnergyDrink_Minigame;
using namespace drink::EnergyDrinkScripts;

const GameUnderTest kEnergyDrink{MiniGameTypes::EnergyDrink, "D", drink::kVariantCount, &drink::MiniGameTemplate};

class EnergyDrinkRules : public MiniGameFlow {
protected:
    void SetUp() override {
        Build(kEnergyDrink);
        for (int frame = 0; frame < 600 && !MiniGameSystemManager::CurrentMiniGameManager(); ++frame) {
            Frame();
        }
        auto* game = dynamic_cast<EnergyDrinkMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        ASSERT_NE(game, nullptr);
        gameplay = game->Gameplay();
        camera = game->MiniGameCamera();
        Frames(5);
    }

    // The front cup of a size on the shelf.
    CupBehaviour* FrontCup(CupSize size) {
        for (CupBehaviour* cup : scene->FindAll<CupBehaviour>()) {
            if (cup->Size == size && cup->Collider() && cup->Collider()->Enabled()) {
                return cup;
            }
        }
        return nullptr;
    }

    jv::vec2 OnScreen(jv::vec3 world) { return jv::vec2(camera->WorldToScreenPoint(world)); }

    void Press(CupBehaviour& cup) {
        finger = OnScreen(cup.GetObject().Position() + 0.1f * jv::kUp);
        jv::EventSystem::Instance().PointerDown(0, finger);
        Frames(1);
    }
    // Moves the finger in `frames` equal steps to where `world` shows.
    void SlideTo(jv::vec3 world, int frames) {
        const jv::vec2 step = (OnScreen(world) - finger) / static_cast<float>(frames);
        for (int i = 0; i < frames; ++i) {
            finger += step;
            jv::EventSystem::Instance().PointerMove(0, finger);
            Frames(1);
        }
    }
    void Release() {
        jv::EventSystem::Instance().PointerUp(0, finger);
        Frames(1);
    }
    float TapX(DrinkFlavour flavour) { return gameplay->Machine()->Tanker(flavour).FillingPoint->Position().x; }
    // The cup's place at the machine moved along the tray to `x`.
    static jv::vec3 AlongTray(const CupBehaviour& cup, float x) {
        jv::vec3 at = cup.GetObject().Position();
        at.x = x;
        return at;
    }

    EnergyDrinkGameplayManager* gameplay = nullptr;
    jv::Camera* camera = nullptr;
    jv::vec2 finger{0.0f};
};

TEST_F(EnergyDrinkRules, OnlyTheOrderedSizeGoesToTheMachine) {
    CupBehaviour* wrong = FrontCup(CupSize::L);  // the first order is a small cup
    const jv::vec3 shelf = wrong->GetObject().Position();
    Press(*wrong);
    Frames(30);
    EXPECT_EQ(wrong->GetObject().Position(), shelf);
    EXPECT_FALSE(wrong->RightCup());
    Release();

    CupBehaviour* right = FrontCup(CupSize::S);
    Press(*right);
    Frames(30);
    EXPECT_TRUE(right->RightCup());
    EXPECT_LT(glm::distance(right->GetObject().Position(), CupBehaviour::kMachinePosition), 1e-3f);
}

TEST_F(EnergyDrinkRules, ALetGoCupGoesBackToTheShelfAndCanBeTakenAgain) {
    CupBehaviour* cup = FrontCup(CupSize::S);
    const jv::vec3 shelf = cup->GetObject().Position();
    Press(*cup);
    Frames(30);
    Release();
    Frames(30);
    EXPECT_LT(glm::distance(cup->GetObject().Position(), shelf), 1e-3f);
    EXPECT_FALSE(cup->Filled());
    Press(*cup);
    Frames(30);
    EXPECT_LT(glm::distance(cup->GetObject().Position(), CupBehaviour::kMachinePosition), 1e-3f);
}

// Slides from where the cup arrives to past a tap, in one quick flick or slowly; the cup fills from the
// tap it meets first, whatever the speed, and is never filled again by the other.
struct FlickCase {
    DrinkFlavour toward;
    float overshoot;  // world metres past the tap
    int frames;
};

class EnergyDrinkFlicks : public EnergyDrinkRules, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(EnergyDrinkFlicks, TheCupStopsAtTheFirstTapItMeets) {
    const FlickCase flick = GetParam();
    CupBehaviour* cup = FrontCup(CupSize::S);
    Press(*cup);
    Frames(30);
    const float sign = flick.toward == DrinkFlavour::Orange ? -1.0f : 1.0f;
    SlideTo(AlongTray(*cup, TapX(flick.toward) + sign * flick.overshoot), flick.frames);
    Frames(10);
    EXPECT_TRUE(cup->Filled());
    EXPECT_EQ(cup->Flavour, flick.toward);
    Frames(120);  // filled and handed over, passing under the other tap on the way
    EXPECT_EQ(cup->Flavour, flick.toward);
}

INSTANTIATE_TEST_SUITE_P(Speeds, EnergyDrinkFlicks,
                         ::testing::Values(FlickCase{DrinkFlavour::Orange, 0.3f, 1},
                                           FlickCase{DrinkFlavour::Kiwi, 0.3f, 1},
                                           FlickCase{DrinkFlavour::Orange, 0.0f, 40},
                                           FlickCase{DrinkFlavour::Kiwi, 0.02f, 20}));

// A person holds the cup they pressed on the shelf and slides the finger to the tap they want, as it shows
// once the camera has come close: the cup pours from that tap, whichever side it is on, for every cup
// size down the queue.
class EnergyDrinkAim : public EnergyDrinkRules, public ::testing::WithParamInterface<bool> {
protected:
    // Slides the finger from where it pressed to the tap, in about a third of a second.
    void SlideToTap(const CupBehaviour& cup, DrinkFlavour flavour) {
        const jv::Object& tap = *gameplay->Machine()->Tanker(flavour).Juice->Parent();
        constexpr int kSteps = 20;
        const jv::vec2 step = (OnScreen(tap.Position()) - finger) / static_cast<float>(kSteps);
        for (int i = 0; i < kSteps && !cup.Filled(); ++i) {
            finger += step;
            jv::EventSystem::Instance().PointerMove(0, finger);
            Frames(1);
        }
    }
};

TEST_P(EnergyDrinkAim, ASlideToATapPoursFromIt) {
    const bool theOrderedTap = GetParam();
    const int customers = static_cast<int>(gameplay->Customers().size());
    for (int served = 0; served < customers; ++served) {
        const DrinkOrder order = gameplay->CurrentCustomer()->Order;
        const DrinkFlavour wanted =
            theOrderedTap ? order.Flavour
                          : (order.Flavour == DrinkFlavour::Orange ? DrinkFlavour::Kiwi : DrinkFlavour::Orange);
        CupBehaviour* cup = FrontCup(order.Size);
        ASSERT_NE(cup, nullptr);
        Press(*cup);
        Frames(30);  // the cup has come to the machine and the close-up has settled
        SlideToTap(*cup, wanted);
        Frames(10);
        ASSERT_TRUE(cup->Filled()) << "order " << served;
        EXPECT_EQ(cup->Flavour, wanted) << "order " << served;
        Release();
        Frames(60 * 4);  // handed over; the next customer has stepped up
    }
}

INSTANTIATE_TEST_SUITE_P(OrderedOrOther, EnergyDrinkAim, ::testing::Bool());

TEST_F(EnergyDrinkRules, TheWrongFlavourScoresNothingButTheCustomerIsServed) {
    CupBehaviour* cup = FrontCup(CupSize::S);  // orange is ordered
    Press(*cup);
    Frames(30);
    SlideTo(AlongTray(*cup, TapX(DrinkFlavour::Kiwi)), 10);
    Release();
    Frames(60 * 4);
    EXPECT_EQ(gameplay->CustomerPassedCount(), 1);
    EXPECT_EQ(gameplay->CurrentCustomer(), gameplay->Customers().front());
    EXPECT_EQ(gameplay->CurrentCustomer()->Order.Size, CupSize::L);
    EXPECT_FALSE(FrontCup(CupSize::S) == cup);
}

// A tiny machine with both taps within reach of one point: orange is tried first.
TEST(EnergyDrinkMachine, BetweenBothTapsOrangeFills) {
    jv::Scene scene;
    scene.MakeCurrent();
    jv::Object& root = scene.CreateObject("Machine");
    jv::Object& orangePoint = root.AddChild("Orange");
    orangePoint.SetLocalPosition({-0.03f, 0.0f, 0.0f});
    jv::Object& kiwiPoint = root.AddChild("Kiwi");
    kiwiPoint.SetLocalPosition({0.03f, 0.0f, 0.0f});
    auto& machine = root.Add<DrinkMachine>(DrinkMachineSettings{
        .orange = {.Flavour = DrinkFlavour::Orange, .FillingPoint = &orangePoint},
        .kiwi = {.Flavour = DrinkFlavour::Kiwi, .FillingPoint = &kiwiPoint},
    });
    jv::Object& cupObject = root.AddChild("Cup");
    cupObject.SetLocalPosition({0.0f, 0.3f, 0.0f});  // height does not count
    auto& cup = cupObject.Add<CupBehaviour>(CupSettings{});
    machine.SetCurrentCup(&cup);
    scene.RunFrame();
    EXPECT_FALSE(cup.Filled());  // the machine is off until the game starts
    machine.Enabled = true;
    scene.RunFrame();
    EXPECT_TRUE(cup.Filled());
    EXPECT_EQ(cup.Flavour, DrinkFlavour::Orange);
}

}  // namespace
}  // namespace minigametest

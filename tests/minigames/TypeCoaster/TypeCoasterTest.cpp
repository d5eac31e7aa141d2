/*
 * Runs the typing coaster through the whole level flow and checks its rules, from the first key to
 * a win or a fallen cart. The fixture looks up the manager, level and keyboard anew on each call,
 * so its helpers follow the flow from level to level but need the game's manager to be current.
 * Some tests hand the game to a scripted player with a goal; others press single keys through
 * Type, which runs a frame after each. Tests that type by hand begin with Start, which waits for
 * the manager, while the others call Build and let play or their own loop bring the game up.
 */
#include <gtest/gtest.h>

#include "components/Keyboard.h"
#include "components/KeyboardFunction.h"
#include "engine/animation/SplineFollower.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"
#include "minigames/TypeCoaster/TypeCoaster.h"
#include "minigames/TypeCoaster/TypeCoasterCartBehaviour.h"
#include "minigames/TypeCoaster/TypeCoasterLetterBehaviour.h"
#include "minigames/TypeCoaster/TypeCoasterLevelManager.h"
#include "minigames/TypeCoaster/TypeCoasterMinigameManager.h"
#include "minigames/TypeCoaster/TypeCoasterWordBehaviour.h"

namespace minigametest {
namespace {

namespace typer = MiniGames::TypeCoaster_Minigame;
using namespace typer::TypeCoasterScripts;

// The 3 becomes `variants`, the bound of the loop that plays one level per variant.
const GameUnderTest kTypeCoaster{MiniGameTypes::TyperCoaster, "AP", 3, &typer::MiniGameTemplate};

class TypeCoasterFlow : public MiniGameFlow {
protected:
    TypeCoasterMinigameManager* Game() const {
        // Null while no manager is current, and also when the current one is of another type; the
        // waiting loops rely on this.
        return dynamic_cast<TypeCoasterMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
    }
    // Needs a current manager with a level, since both pointers are followed directly. A reference
    // kept from here belongs to that one level.
    TypeCoasterLevelManager& Level() const { return *Game()->CurrentLevel(); }
    VirtualKeyboard::Keyboard& Keys() const { return *scene->FindFirst<VirtualKeyboard::Keyboard>(); }
    // Types as the keyboard reports a key: the facade's handler for a touched key.
    void Type(char c) {
        Keys().KeyboardUpdateOnTouchScreen(std::string(1, c));
        Frame();
    }
    void TypeWord(const std::string& word) {
        for (char c : word) {
            Type(c);
        }
    }
    // Builds the flow and waits until the first level runs.
    void Start() {
        Build(kTypeCoaster);
        // Stops at the first frame that has a manager; the cap of 120 turns a game that never
        // appears into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 120 && !Game(); ++frame) {
            Frame();
        }
        Frames(5);
        // A fatal assertion returns from the function it stands in, so this helper has to stay
        // void.
        ASSERT_NE(Game(), nullptr);
    }
    float CartSpeed() const { return Level().CartBehaviour().SplineFollowSpeed(); }
};

TEST_F(TypeCoasterFlow, APersonWinsEveryVariantOnEverySeed) {
    WinEveryVariantOnSeeds(kTypeCoaster, "TyperCoaster", 90.0, true);
}

TEST_F(TypeCoasterFlow, StoppingAfterTheFirstLetterDropsTheCartInEveryVariant) {
    Build(kTypeCoaster);
    for (int variant = 0; variant < kTypeCoaster.variants; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayLevel("TyperCoaster", playtest::Goal::Lose, 60.0), Result::Lost);
        NextLevel();
    }
}

TEST_F(TypeCoasterFlow, WithoutAKeyTheCartWaits) {
    Build(kTypeCoaster);
    // Running means that 15 idle seconds brought neither a win nor a loss.
    EXPECT_EQ(PlayLevel("TyperCoaster", playtest::Goal::Idle, 15.0), Result::Running);
    EXPECT_FALSE(Level().IsStarted);
    EXPECT_FLOAT_EQ(CartSpeed(), 0.0f);
    EXPECT_TRUE(Game()->GetObject().Find("Canvas/TypeToStart")->ActiveSelf());
}

TEST_F(TypeCoasterFlow, LettersFloatOverTheirTilesThroughTheGamesOwnCamera) {
    // Build, not Start: the decoy has to be in the scene before the wait below lets the game's
    // manager appear.
    Build(kTypeCoaster);
    // Another camera of the application, tagged main and enabled first, as the home scene's is.
    jv::Object& decoy = scene->CreateObject("Decoy");
    decoy.SetTag("MainCamera");
    decoy.SetLocalPosition({0.0f, 50.0f, -200.0f});
    decoy.Add<jv::Camera>();
    for (int frame = 0; frame < 120 && !Game(); ++frame) {
        Frame();
    }
    Frames(30);
    ASSERT_NE(Game(), nullptr);
    const TypeCoasterLetterBehaviour& tile = *Level().Tiles()[0];
    const jv::RectTransform& label = *tile.Label()->GetObject().Get<jv::RectTransform>();
    // The expected point comes from the tile's world position through the game's own camera.
    // Labels placed through the decoy, far off at z -200, would be projected from a different
    // viewpoint.
    const jv::vec3 onScreen = Game()->MiniGameCamera()->WorldToScreenPoint(tile.GetObject().Position());
    EXPECT_GT(tile.Label()->layout.fontSize, 0.0f);
    EXPECT_NEAR(label.ScreenRect().Centre().x, onScreen.x, 40.0f);
    // The vertical tolerance is twice the horizontal one because the label floats above its tile
    // rather than on it.
    EXPECT_NEAR(label.ScreenRect().Centre().y, onScreen.y, 80.0f);
}

// The riders sit between the camera and the track just ahead: no letter is drawn over their faces while a
// person plays a whole level.
TEST_F(TypeCoasterFlow, NoLetterIsDrawnOverTheRidersFaces) {
    constexpr float kHeadAboveSeat = 0.9f;  // metres: a seated rider's face, at the cart's rider scale
    constexpr float kFaceRadius = 0.2f;     // metres: the eyes, nose and mouth, well inside the head
    Build(kTypeCoaster);
    auto player = playtest::FindPlayer("TyperCoaster")->make(playtest::Goal::Win, 0);
    int facesSeen = 0;
    int shownLetters = 0;
    // At most 1800 frames, 30 seconds at 60 a second; the loop ends sooner once the level is won
    // or lost.
    for (int frame = 0; frame < 60 * 30 && result == Result::Running; ++frame) {
        player->Play(playtest::PlayerView(*scene, seconds), *finger);
        finger->Update(static_cast<float>(seconds), static_cast<float>(1.0 / 60.0));
        Frame();
        // The manager is not there yet in the first frames, so there is no camera or cart to
        // measure.
        if (!Game()) {
            continue;
        }
        const jv::Camera& camera = *Game()->MiniGameCamera();
        for (const char* name : {"RiderLeft", "RiderRight"}) {
            const jv::Object* rider = Level().CartBehaviour().GetObject().Find(std::string("Cart/Seats/") + name);
            ASSERT_NE(rider, nullptr);
            // Measured along the rider's own up direction, so the point stays on the face when the
            // cart tilts.
            const jv::vec3 centre = rider->Position() + rider->Up() * kHeadAboveSeat;
            const jv::vec2 face(camera.WorldToScreenPoint(centre));
            // A second point, one face radius to the camera's right, gives the radius on screen,
            // which shrinks as the rider gets further away.
            const jv::vec2 edge(camera.WorldToScreenPoint(centre + camera.GetObject().Right() * kFaceRadius));
            const float faceRadius = glm::distance(face, edge);
            ++facesSeen;
            for (const TypeCoasterLetterBehaviour* tile : Level().Tiles()) {
                // A label of size zero or with nothing but spaces draws no glyph, so it cannot
                // hide a face.
                if (tile->Label()->layout.fontSize <= 0.0f ||
                    tile->Label()->text.find_first_not_of(" ") == std::string::npos) {
                    continue;
                }
                ++shownLetters;
                const jv::UiRect rect = tile->Label()->GetObject().Get<jv::RectTransform>()->ScreenRect();
                // With a font size of 100 and a face radius of 20, half is 55: a letter whose
                // centre is 60 away on either axis does not cover the face.
                const float half = tile->Label()->layout.fontSize * 0.35f + faceRadius;  // the glyph, not its box
                const bool covers =
                    std::abs(face.x - rect.Centre().x) < half && std::abs(face.y - rect.Centre().y) < half;
                ASSERT_FALSE(covers) << name << " under " << tile->Label()->text << " at " << seconds << " s";
            }
        }
    }
    // Both counts guard against an empty pass, where the loop ends without having compared a
    // letter with a face.
    EXPECT_GT(facesSeen, 0);
    EXPECT_GT(shownLetters, 0);
}

TEST_F(TypeCoasterFlow, TheFirstKeyStartsTheCartAndCountsAsALetter) {
    Start();
    const std::string first = Level().Words().front();
    Type(first[0]);
    EXPECT_TRUE(Level().IsStarted);
    EXPECT_FLOAT_EQ(CartSpeed(), TypeCoasterMinigameManager::kStartSpeed);
    // The key that starts the cart is also judged as a letter: the first tile is revealed and the
    // keyboard already expects the second.
    EXPECT_TRUE(Level().Tiles()[0]->IsRevealed());
    EXPECT_FALSE(Game()->GetObject().Find("Canvas/TypeToStart")->ActiveSelf());
    EXPECT_EQ(Keys().Function()->ExpectedLetter(), std::string(1, first[1]));
}

TEST_F(TypeCoasterFlow, TypingIsCaseInsensitiveAndAWrongKeyOnlyShakes) {
    Start();
    const std::string first = Level().Words().front();
    TypeCoasterLetterBehaviour& tile = *Level().Tiles()[0];
    Frames(30);  // the word has faded in
    // Not a letter, so it serves as a wrong key whichever word the level begins with.
    Type('#');
    EXPECT_FALSE(tile.IsRevealed());
    EXPECT_EQ(tile.Label()->colour, jv::Colour(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(jv::Tweens::IsTweening(tile.GetObject())) << "it shakes";
    Type('#');  // while it still shakes: nothing more
    // Neither wrong key moved the word on; the same first letter is still wanted.
    EXPECT_EQ(Level().CurrentWord()->CurrentLetterIndex(), 0);
    // Time for the shake to end and the red to give way to white again.
    Frames(20);
    EXPECT_EQ(tile.Label()->colour, jv::Colour(1.0f));
    Type(static_cast<char>(std::toupper(first[0])));
    EXPECT_TRUE(tile.IsRevealed());
}

TEST_F(TypeCoasterFlow, TheBlankIsRevealedWithItsWordAndTheNextWordListensAtOnce) {
    Start();
    const std::vector<std::string>& words = Level().Words();
    // Tiles lie in one row with a blank after the word: for a three-letter word the letters are
    // tiles 0 to 2, the blank is 3 and the next word starts at 4.
    const std::size_t blank = words[0].size();
    TypeWord(words[0].substr(0, words[0].size() - 1));
    EXPECT_FALSE(Level().Tiles()[blank]->IsRevealed());
    Type(words[0].back());
    EXPECT_TRUE(Level().Tiles()[blank]->IsRevealed());
    // No extra frames are run here, so the next word must accept its first letter straight after
    // the last one of the word before.
    EXPECT_EQ(Level().WordIndex(), 1);
    Type(words[1][0]);
    EXPECT_TRUE(Level().Tiles()[blank + 1]->IsRevealed());
}

TEST_F(TypeCoasterFlow, AfterTheLastWordTheRestIsRevealedAndLaterKeysReachNoWord) {
    Start();
    for (const std::string& word : Level().Words()) {
        TypeWord(word);
    }
    EXPECT_EQ(Level().CurrentWord(), nullptr);
    EXPECT_FLOAT_EQ(CartSpeed(), TypeCoasterLevelManager::kFinalSpeed);
    // Goes over the whole row, blanks included, not just the tiles that were typed.
    for (const TypeCoasterLetterBehaviour* tile : Level().Tiles()) {
        EXPECT_TRUE(tile->IsRevealed());
    }
    // There is no word to receive this key; the test passes if handling it and running one frame
    // does no harm.
    Type('q');
}

TEST_F(TypeCoasterFlow, AFallenCartStaysDownAndTheEndReportsNoWin) {
    Start();
    Type(Level().Words().front()[0]);
    TypeCoasterCartBehaviour& cart = Level().CartBehaviour();
    // The time limit makes a cart that never falls fail the assertion below instead of looping for
    // ever.
    while (!cart.IsFinished() && seconds < 30.0) {
        Frame();
    }
    ASSERT_TRUE(cart.IsFinished());
    // No longer kinematic, so the physics moves the body from here on.
    EXPECT_FALSE(cart.GetObject().Get<jv::Rigidbody>()->IsKinematic());
    const float height = cart.GetObject().Position().y;
    Frames(60);
    EXPECT_LT(cart.GetObject().Position().y, height - 0.5f) << "the cart falls and is not put back on the rails";
    // Calls the success ending directly on the fallen cart: even then the retry popup must come up
    // and the result must not be a win.
    cart.CompleteSuccess();
    Frames(60);
    EXPECT_TRUE(popups[PopupTypes::SecondChanceRetryPopup]->GetObject().ActiveSelf());
    EXPECT_NE(result, Result::Won);
}

TEST_F(TypeCoasterFlow, StartPlayAndEndPictures) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kTypeCoaster);
    ShootRun(shooter, "TyperCoaster", playtest::Goal::Win,
             {{0.1, "typecoaster-start"},
              {6.0, "typecoaster-play", true},
              {17.0, "typecoaster-run-out"},
              {60.0, "typecoaster-won"}});
}

}  // namespace
}  // namespace minigametest

/*
 * Brings the meta screens to chosen moments and saves each moment as PNG files in three window
 * shapes, for a person to look at. A test makes the output folder, starts the level, then
 * alternates between letting game time pass and calling Shoot, which draws the current state at
 * each size and has Save cut out and write the picture. The display and both renderers are shared
 * by the tests of this binary through Context, while the frame and the folder belong to the single
 * fixture. Apart from the tour's list of names, the checks are guards and the success of the
 * writing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MetaFixture.h"
#include "engine/base/Screen.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/platform/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"
#include "metagame/ItemOffers.h"
#include "metagame/KeySystem.h"
#include "metagame/ScreenTour.h"
#include "metagame/Spinner.h"

namespace meta_test {
namespace {

// One display for every size (meshes and textures live in the context that made them): each picture is
// drawn in the bottom-left corner of the largest drawable and cut out.
class MetaPictures : public MetaTest {
protected:
    // Has to cover each entry of Sizes in both directions: 720 is the width of 3x4 and 1050 the
    // height of 9x21. With a taller entry the first row in Save would come out negative.
    static constexpr glm::ivec2 kLargest{720, 1050};

    // One call writes three files, such as spinner-9x16.png. A frame runs after each change of
    // size so the layout can follow it, which also means that a call moves the game on by three
    // frames.
    void Shoot(const std::string& name) {
        for (const auto& [ratio, size] : Sizes()) {
            jv::Screen::SetWindowSize(size);
            Frames(1);
            jv::SceneDrawer::Build(frame);
            renderer.Render(frame, size);
            renderer.BeginOverlay();
            uiRenderer.DrawCanvases(size);
            renderer.EndFrame();
            Save(size, name + "-" + ratio + ".png");
        }
        // The steps between two pictures run at this one size and not at the 720x960 of the last
        // picture.
        jv::Screen::SetWindowSize({1080, 1920});
    }

    // Pixel sizes that match the ratio in the file name: 450/1050 is 9/21, 540/960 is 9/16 and
    // 720/960 is 3/4.
    static std::vector<std::pair<std::string, glm::ivec2>> Sizes() {
        return {{"9x21", {450, 1050}}, {"9x16", {540, 960}}, {"3x4", {720, 960}}};
    }

    // Copies the picture row by row out of the whole drawable, four bytes to a pixel. Whole rows
    // cannot be taken in one piece, because a picture may be narrower than the drawable.
    void Save(glm::ivec2 size, const std::string& file) {
        const std::vector<std::uint8_t> all = display->ReadPixels();
        const glm::ivec2 whole = display->DrawableSize();
        std::vector<std::uint8_t> cut(static_cast<std::size_t>(size.x * size.y * 4));
        for (int row = 0; row < size.y; ++row) {
            // The picture lies at the bottom, so the rows above it are skipped. For 540x960 in
            // 720x1050 the first row is 1050 - 960 = 90 and the first byte 90 * 720 * 4 = 259200.
            const std::size_t from = static_cast<std::size_t>((whole.y - size.y + row) * whole.x) * 4;
            std::copy_n(all.begin() + static_cast<std::ptrdiff_t>(from), size.x * 4,
                        cut.begin() + static_cast<std::ptrdiff_t>(row * size.x * 4));
        }
        EXPECT_TRUE(jv::WritePng((folder / file).string(), size, cut));
    }

    // The art kit's shared meshes keep their buffers in the context that drew them first, so every picture
    // of this binary uses one display, kept to the end.
    struct Drawing {
        // Members are destroyed in reverse order, so both renderers go before the display whose
        // context they draw in. Keep the display first.
        std::unique_ptr<jv::Display> display;
        std::unique_ptr<jv::Renderer> renderer;
        std::unique_ptr<jv::UiRenderer> ui;
    };
    // The first call opens the display and later calls return the same one. The renderers are made
    // only after the display has opened; otherwise the pointers stay null and the reason in why is
    // dropped.
    static Drawing& Context() {
        static Drawing drawing = [] {
            Drawing made;
            std::string why;
            made.display = jv::Display::Open({.size = kLargest, .resizable = false}, why);
            if (made.display) {
                made.renderer = std::make_unique<jv::Renderer>();
                made.ui = std::make_unique<jv::UiRenderer>();
            }
            return made;
        }();
        return drawing;
    }

    jv::Display* display = Context().display.get();
    jv::Renderer& renderer = *Context().renderer;
    jv::UiRenderer& uiRenderer = *Context().ui;
    jv::RenderFrame frame;
    // JV_SHOTS names the output folder; without it the pictures land in metagame_shots below the
    // working directory.
    std::filesystem::path folder = std::getenv("JV_SHOTS") ? std::getenv("JV_SHOTS") : "metagame_shots";
};

// Draws only the spinner, at four moments. Counted from the press of the free spin they are about
// 3.0, 3.6 and 6.6 seconds, after one picture taken before the press.
TEST_F(MetaPictures, SpinnerChestRoomAndOffers) {
    ASSERT_NE(display, nullptr);
    std::filesystem::create_directories(folder);
    Start();
    micro->OpenMicroGame(*Running(), ToInt(MicroGameTypes::Spinner));
    Seconds(1.0f);
    Shoot("spinner");
    Press(Find<Metagame::WheelOfFortuneManager>()->Settings().freeSpinButton);
    Seconds(3.0f);
    Shoot("spinner-stopped");
    Seconds(0.6f);
    Shoot("spinner-won");
    Seconds(3.0f);
    Shoot("spinner-mega");
}

TEST_F(MetaPictures, ChestRoomKeysAndBubbles) {
    ASSERT_NE(display, nullptr);
    std::filesystem::create_directories(folder);
    Start();
    micro->OpenMicroGame(*Running(), ToInt(MicroGameTypes::ChestroomKeySystem));
    // Opened by hand so that it appears in the same picture as the key system, and closed again
    // before the chest room is drawn.
    ui->OpenOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    Seconds(1.5f);
    Shoot("key-system");
    ui->CloseOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    micro->OpenMicroGame(*Running(), ToInt(MicroGameTypes::Chestroom));
    Seconds(1.0f);
    Shoot("chest-room");
    auto* room = Find<Metagame::ChestroomMicroGame>();
    ASSERT_NE(room, nullptr);
    // Calls the click handler directly, so no pointer position is needed. The settings hold the
    // chests under another type, hence the cast; an entry that is not a ChestBehaviour is passed
    // over and stays closed in the picture.
    for (int i = 0; i < 2; ++i) {
        if (auto* chest =
                dynamic_cast<Metagame::ChestBehaviour*>(room->Settings().chests[static_cast<std::size_t>(i)])) {
            chest->OnPointerClick();
        }
    }
    Seconds(1.0f);
    Shoot("chest-room-opened");
}

TEST_F(MetaPictures, Offers) {
    ASSERT_NE(display, nullptr);
    std::filesystem::create_directories(folder);
    Start();
    const std::pair<MicroGameTypes, const char*> offers[] = {
        {MicroGameTypes::RewardedObjectPopupItemRW, "item-offer"},
        {MicroGameTypes::RewardedObjectPopupItemWithMoney, "item-offer-money"},
        {MicroGameTypes::MysteryBox, "mystery-box"},
        {MicroGameTypes::Toolset, "toolset"},
    };
    for (const auto& [type, name] : offers) {
        micro->OpenMicroGame(*Running(), ToInt(type));
        Seconds(0.8f);
        Shoot(name);
        // Removes the offer and lets two frames pass, so that the next picture does not show two
        // micro games at once.
        micro->DiscardOpenMicroGames();
        Frames(2);
    }
    // The box opened: the item's picture and its name.
    micro->OpenMicroGame(*Running(), ToInt(MicroGameTypes::MysteryBox));
    Seconds(0.8f);
    auto* box = Find<Metagame::ItemOfferBase>();
    ASSERT_NE(box, nullptr);
    Tap(box->ButtonSettings().rewardedButton);
    sdk.FinishAd(true);
    Seconds(0.5f);
    Shoot("mystery-box-opened");
    micro->DiscardOpenMicroGames();
    Frames(2);
    GameConfig::SetProgressionCycle(5);
    micro->OpenMicroGame(*Running(), ToInt(MicroGameTypes::ProgressionSystem));
    Seconds(0.8f);
    Shoot("road");
}

// OpenEveryScreen does the walking and calls back for two things, letting time pass and taking a
// picture. It returns the names of its stops, which are checked here for number, first and last
// entry.
TEST_F(MetaPictures, TheTourOpensEveryScreenAndMicroGame) {
    ASSERT_NE(display, nullptr);
    std::filesystem::create_directories(folder);
    Start();
    const std::vector<std::string> names =
        Metagame::OpenEveryScreen({.advance = [this](double seconds) { Seconds(static_cast<float>(seconds)); },
                                   .shot = [this](const std::string& name) { Shoot("tour-" + name); }});
    // The middle term grows with the micro game types, so a new type needs no change here, while a
    // new stop of another kind does.
    EXPECT_EQ(names.size(), 9u + kMicroGameTypeCount + 1u) << "no no-connection popup without its checker";
    EXPECT_EQ(names.front(), "panel");
    EXPECT_EQ(names.back(), "level-end");
    EXPECT_EQ(std::count(names.begin(), names.end(), "micro-Chestroom"), 1);
}

TEST_F(MetaPictures, LevelCompleteOnItsPrizeStage) {
    ASSERT_NE(display, nullptr);
    std::filesystem::create_directories(folder);
    // gtest has already run SetUp by now, so the fixture is taken down and set up again with the
    // new variant in place. gtest's own TearDown later ends this second setup.
    levelEnd = screens::LevelEndVariant::LevelComplete;
    TearDown();
    SetUp();
    Start();
    Running()->FinishMiniGame(true, 0.0f);
    Seconds(3.0f);
    Shoot("level-complete");
}

}  // namespace
}  // namespace meta_test

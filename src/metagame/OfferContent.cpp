// The two-dimensional offers: the rewarded item offers (character or item, for an advertisement or for
// money), the mystery box, the toolset and the progression road.

#include <array>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "metagame/ContentKit.h"
#include "metagame/ItemOffers.h"
#include "metagame/MetagameContent.h"
#include "metagame/ProgressionRoad.h"

namespace Metagame {

using art::At;
using art::Filling;
using art::TextRole;
using namespace content;

namespace {

constexpr float kPictureSize = 260.0f;

// The root every 2D micro game is built on: a stretched holder (the ISaltScripts parent) with the micro
// game's own object and its content below.
struct OfferRoot {
    // The micro game component sits on managerObject, while content is handed to it as the main
    // object and carries the motions.
    jv::Object* managerObject = nullptr;
    jv::Object* content = nullptr;
};

// Nests root, managerObject and "Main" in that order. MicroGameWithContent takes the parent of its
// own object as the holder to show and hide, so the component must go on managerObject and not on
// root or content.
OfferRoot AddOfferRoot(jv::Object& root, const std::string& name) {
    root.Add<jv::RectTransform>(Filling());
    jv::Object& managerObject = jv::CreateStretched(root, name);
    jv::Object& content = jv::CreateStretched(managerObject, "Main");
    return {&managerObject, &content};
}

// "Start" pops the card in; "Open" reveals the item and reports "FinishWatched"; "Close" pops out and
// reports "FinishUnwatched".
art::MotionPlayer& AddOfferMotions(jv::Object& content, jv::Object& card, jv::Object& picture) {
    // Seconds from "Open" to its event. The shrink starts at kReveal - kPop and lasts kPop, so it
    // ends just as "FinishWatched" is reported. Changing kPop keeps the two aligned as long as it
    // stays below kReveal.
    constexpr float kReveal = 0.9f;
    auto& motion = content.Add<art::MotionPlayer>();
    DefinePopIn(motion, "Start", card);
    // The motions hold references to the card and the picture, which is sound because these live
    // in the same tree as the player.
    motion.Define("Open", [&card, &picture](art::MotionPlayer& p) {
        // A pop-in may still be scaling the card when the reward arrives; it is stopped so that it
        // does not compete with the shrink.
        p.StopAll();
        p.Track(jv::Tweens::PunchScale(picture, jv::vec3(0.4f), 0.6f));
        p.Track(jv::Tweens::Scale(card, jv::vec3(0.0f), kPop).SetEase(jv::Ease::InBack).SetDelay(kReveal - kPop));
        p.EventAfter(kReveal, "FinishWatched");
    });
    DefinePopOut(motion, "Close", card, "FinishUnwatched");
    return motion;
}

// What the offers' name lines call each picture that the mini-games offer.
const PictureNames kRewardedPictureNames{
    {"\U0001F36D", "Candy Hammer"},
    {"\U0001F920", "Cowboy Rider"},
    {"\U0001F9D2", "Second Rider"},
    {"\U0001F9F3", "Travellers"},
};

// The line under an offered picture that names it in words (the picture's key is the glyph itself).
jv::Text& AddPictureName(jv::Object& card) {
    // Built empty, since the offered picture is known only at run time; the micro game receives
    // this text through its settings.
    jv::Text& name = art::AddText(card, "Name", At(kCentre, {0, -150}, {700, 80}), "", TextRole::Level, jv::kInk);
    name.look = {.colour = jv::kInk};
    // Names differ in length, so the text is fitted to its 700 by 80 box.
    name.layout.bestFit = true;
    return name;
}

// The title and the flag are captured by value because the builder runs later, when the caller's
// arguments may be gone. The final false makes the tree inactive, so nothing shows before the
// micro game is enabled.
jv::Template ItemOfferTemplate(const std::string& title, bool forMoney) {
    return jv::Template(
        "ItemOffer",
        [title, forMoney](jv::Object& root) {
            OfferRoot offer = AddOfferRoot(root, "ItemOffer");
            art::AddVeil(*offer.content, 0.6f);
            jv::Object& card = AddOfferCard(*offer.content, title, {820, 900});
            art::AddRays(card, At(kCentre, {0, 90}, {640, 640}), 10);
            jv::Text& picture = art::AddIcon(card, "Picture", At(kCentre, {0, 90}, {340, 340}), "", kPictureSize);
            jv::Text& name = AddPictureName(card);
            // Watch and Buy are both built, at the same place and size, whatever forMoney says. In
            // this builder the flag only decides whether the panel keeps its money counters.
            art::ButtonWidget watch = art::AddButton(card, "Watch", At(kBottom, {0, 130}, {620, 170}),
                                                     jv::ButtonLooks::Reward(), "\u25B6 GET IT");
            art::ButtonWidget buy = art::AddButton(card, "Buy", At(kBottom, {0, 130}, {620, 170}),
                                                   jv::ButtonLooks::Orange(), "\U0001F4B5 ");
            // The label is passed on as moneyText, so its text can be changed after the build.
            jv::Text& price = *buy.label;
            art::AddIcon(*buy.object, "Money", At({0.0f, 0.5f}, {80, 4}, {100, 100}), "\U0001F4B5", 72);
            // Placed under the content and not the card, so the card's scaling in the motions
            // leaves it alone.
            art::ButtonWidget noThanks = art::AddLinkButton(
                *offer.content, "NoThanks", At(kBottom, {0, kLowestButtonY + 60}, {420, 90}), "No thanks");
            art::MotionPlayer& motion = AddOfferMotions(*offer.content, card, picture.GetObject());
            // Added last, because the settings need pointers to the finished widgets. The name
            // table is a constant at namespace scope and therefore outlives every popup that
            // points to it.
            offer.managerObject->Add<RewardedObjectPopup>(
                ItemOfferSettings{.buttons = {.base = {.is2DGame = true},
                                              .rewardedButton = watch.button,
                                              .buyMoneyButton = buy.button,
                                              .noThanksButton = noThanks.button,
                                              .hideGamePanel = true,
                                              .showMoneyInPanel = forMoney},
                                  .mainObject = offer.content,
                                  .animator = &motion,
                                  .changeableShowRewardedObjectImage = &picture,
                                  .changeableShowRewardedObjectName = &name,
                                  .moneyText = &price,
                                  .pictureNames = &kRewardedPictureNames});
        },
        false);
}

// ---- Toolset ----

struct ToolCell {
    // The parts of one cell that the toolset needs after the build. The pointers do not own
    // anything; the object tree does.
    jv::Image* frame = nullptr;
    jv::Text* picture = nullptr;
    jv::Object* lock = nullptr;
    jv::Object* tag = nullptr;
    jv::Button* button = nullptr;
};

// Expects an index from 0 to 2. Subtracting 1 centres the middle cell, giving x offsets of -210, 0
// and 210. Cells are 190 wide, so 20 remains between neighbours, and the row spans -305 to 305
// inside the 700 wide strip. A fourth cell would need a wider strip and another centring.
ToolCell AddToolCell(jv::Object& strip, int index) {
    constexpr float kCell = 190.0f;
    constexpr float kGap = 210.0f;
    ToolCell cell;
    jv::Object& object =
        jv::CreateElement(strip, "Tool", At(kCentre, {kGap * static_cast<float>(index - 1), 0}, {kCell, kCell}));
    object.Add<jv::Panel>(jv::PanelLook{.top = jv::kInk, .bottom = jv::kInk, .radius = 36});
    cell.button = &object.Add<jv::Button>();
    art::KeepColour(*cell.button, jv::Colour(1.0f));
    // The face is 16 smaller than the cell, 174 against 190, so the dark panel behind it shows as
    // a border of 8 on each side.
    jv::Object& face = jv::CreateElement(object, "Face", At(kCentre, {0, 0}, {kCell - 16, kCell - 16}));
    // The face takes no raycasts, so it does not catch presses meant for the button on the cell
    // below it.
    cell.frame = &face.Add<jv::Image>(jv::ImageSettings{.cornerRadius = 30, .raycastTarget = false});
    cell.picture = &art::AddIcon(object, "Picture", Filling(), "", 120);
    cell.lock = &art::AddIcon(object, "Lock", At({1.0f, 1.0f}, {-20, -20}, {80, 80}), "\U0001F512", 64).GetObject();
    jv::Object& tag = jv::CreateElement(object, "Tag", At(kBottom, {0, -10}, {170, 56}));
    tag.Add<jv::Panel>(jv::PanelLook{.top = jv::Rgb(0x33205E), .bottom = jv::Rgb(0x241A80), .radius = 28});
    // The label is fixed at build time by position: the third cell offers the advertisement, the
    // first two are bought.
    art::AddText(tag, "Label", Filling(), index == 2 ? "\u25B6 FREE" : "BUY", TextRole::Counter);
    cell.tag = &tag;
    return cell;
}

// Unlike the offers, the toolset has no veil, no card and no "No thanks" button; a strip of three
// cells sits near the bottom with two buttons under it.
void BuildToolset(jv::Object& root) {
    OfferRoot offer = AddOfferRoot(root, "Toolset");
    jv::Object& strip = jv::CreateElement(*offer.content, "Strip", At(kBottom, {0, kLowestButtonY + 290}, {700, 230}));
    strip.Add<jv::Panel>(
        jv::PanelLook{.top = jv::Rgb(0x9B5CFF, 0.9f), .bottom = jv::Rgb(0x6555CC, 0.9f), .radius = 48, .outline = 6});
    ToolsetSettings settings{
        .mainObject = offer.content, .regularColor = jv::Rgb(0xFFF8EC), .selectedColor = jv::Rgb(0x9BF046)};
    // The five arrays are parallel: slot i of each belongs to cell i. A cell's picture, lock, tag,
    // frame and button must therefore be stored under the same index, or a press would act on
    // another cell's parts.
    for (int i = 0; i < 3; ++i) {
        const ToolCell cell = AddToolCell(strip, i);
        const auto at = static_cast<std::size_t>(i);
        settings.rewardedObjectImages[at] = cell.picture;
        settings.locks[at] = cell.lock;
        settings.tags[at] = cell.tag;
        settings.selectedFrameRenderers[at] = cell.frame;
        settings.selectionButtons[at] = cell.button;
    }
    // Buy and Watch stand side by side: centred at -170 and 170 and 300 wide, they cover -320 to
    // -20 and 20 to 320, leaving 40 between them.
    art::ButtonWidget buy = art::AddButton(*offer.content, "Buy", At(kBottom, {-170, kLowestButtonY + 70}, {300, 110}),
                                           jv::ButtonLooks::Orange(), "", TextRole::Level);
    // The button's own label is left empty, and two texts fill the same area instead, one in the
    // normal colour and one in red. The settings take each both as a text, for the price, and as
    // an object, for switching it on or off.
    jv::Object& available = art::AddText(*buy.object, "Available", Filling(), "", TextRole::Level).GetObject();
    jv::Object& locked =
        art::AddText(*buy.object, "Locked", Filling(), "", TextRole::Level, jv::Rgb(0xFF6F7F)).GetObject();
    settings.coinItemPriceAvailable = available.Get<jv::Text>();
    settings.coinItemPriceLocked = locked.Get<jv::Text>();
    settings.priceTagAvailable = &available;
    settings.priceTagLocked = &locked;
    art::ButtonWidget watch =
        art::AddButton(*offer.content, "Watch", At(kBottom, {170, kLowestButtonY + 70}, {300, 110}),
                       jv::ButtonLooks::Reward(), "\u25B6 GET", TextRole::Level);
    auto& motion = offer.content->Add<art::MotionPlayer>();
    // The opening and closing scale only the strip; the two buttons are its siblings and do not
    // move with it.
    DefinePopIn(motion, "Open", strip);
    DefinePopOut(motion, "Close", strip, "Closed");
    // Both triggers play the same short punch. They neither stop other motions nor report an
    // event, so nothing should wait for their end.
    for (const char* trigger : {"GetRewarded", "BuyPaid"}) {
        motion.Define(
            trigger, [&strip](art::MotionPlayer& p) { p.Track(jv::Tweens::PunchScale(strip, jv::vec3(0.12f), 0.4f)); });
    }
    // The x offset of 210 puts the sparkle over the third cell, the one labelled as free.
    jv::Text& sparkle = art::AddIcon(strip, "Sparkle", At(kCentre, {210, 60}, {200, 200}), "\u2728", 150);
    sparkle.GetObject().SetActive(false);
    // A player of its own lets the sparkle run independently of the strip's motions.
    auto& sparkleMotion = sparkle.GetObject().Add<art::MotionPlayer>();
    DefinePopIn(sparkleMotion, "Play", sparkle.GetObject());
    settings.animator = &motion;
    settings.rewardedAnimator = &sparkleMotion;
    // With stayOpen set, the default StaysOpenAfter keeps the toolset up after a purchase or a
    // reward. The "No thanks" button is left null, which WireButtons skips.
    settings.buttons = {
        .base = {.is2DGame = true}, .stayOpen = true, .rewardedButton = watch.button, .buyMoneyButton = buy.button};
    offer.managerObject->Add<ToolsetMicroGame>(std::move(settings));
}

// ---- Mystery box ----

void BuildMysteryBox(jv::Object& root) {
    OfferRoot offer = AddOfferRoot(root, "MysteryBox");
    art::AddVeil(*offer.content, 0.6f);
    jv::Object& card = AddOfferCard(*offer.content, "MYSTERY BOX", {820, 900});
    art::AddRays(card, At(kCentre, {0, 90}, {640, 640}), 12);
    jv::Text& box = art::AddIcon(card, "Box", At(kCentre, {0, 90}, {340, 340}), "\U0001F381", kPictureSize);
    // Runs on unscaled time, so the box keeps pulsing while the game's time scale is zero.
    art::Pulse(box.GetObject(), 0.06f, 0.9f).SetUnscaled();
    // The prize takes the same rectangle as the box and stays hidden with its name until "Open"
    // swaps them, so the offer does not give the prize away.
    jv::Text& picture = art::AddIcon(card, "Picture", At(kCentre, {0, 90}, {340, 340}), "", kPictureSize);
    picture.GetObject().SetActive(false);
    jv::Text& name = AddPictureName(card);
    name.GetObject().SetActive(false);
    art::ButtonWidget watch =
        art::AddButton(card, "Watch", At(kBottom, {0, 130}, {620, 170}), jv::ButtonLooks::Reward(), "\u25B6 OPEN");
    art::ButtonWidget noThanks =
        art::AddLinkButton(*offer.content, "NoThanks", At(kBottom, {0, kLowestButtonY + 60}, {420, 90}), "No thanks");
    auto& motion = offer.content->Add<art::MotionPlayer>();
    DefinePopIn(motion, "Start", card);
    motion.Define("Open", [&box, &picture, &name, &card](art::MotionPlayer& p) {
        // Ends a pop-in that may still be running on the card before the delayed shrink takes over
        // its scale.
        p.StopAll();
        box.GetObject().SetActive(false);
        picture.GetObject().SetActive(true);
        name.GetObject().SetActive(true);
        p.Track(art::PopIn(picture.GetObject(), 0.0f, 0.45f));
        // The card stays for 1.2 seconds so the prize can be seen, then shrinks for kPop. The
        // event uses the same sum, so "FinishWatched" comes as the card vanishes; change both
        // delays together.
        p.Track(jv::Tweens::Scale(card, jv::vec3(0.0f), kPop).SetEase(jv::Ease::InBack).SetDelay(1.2f));
        p.EventAfter(1.2f + kPop, "FinishWatched");
    });
    DefinePopOut(motion, "Close", card, "FinishUnwatched");
    // No buy button or price text is given: this offer is opened by an advertisement or declined.
    offer.managerObject->Add<MysteryBox>(ItemOfferSettings{.buttons = {.base = {.is2DGame = true},
                                                                       .rewardedButton = watch.button,
                                                                       .noThanksButton = noThanks.button,
                                                                       .hideGamePanel = true},
                                                           .mainObject = offer.content,
                                                           .animator = &motion,
                                                           .changeableShowRewardedObjectImage = &picture,
                                                           .changeableShowRewardedObjectName = &name,
                                                           .pictureNames = &kRewardedPictureNames});
}

// ---- Progression road ----

jv::Template RoadPoint(bool end) {
    // One builder serves both kinds of road point. The flag is captured by value because the
    // template is built later, after this call has returned.
    return jv::Template(end ? "EndPoint" : "Point", [end](jv::Object& root) {
        const float size = end ? 110.0f : 70.0f;
        root.Add<jv::RectTransform>(At(kCentre, {0, 0}, {size, size}));
        // A radius of half the size turns the square panel into a disc: 35 for an ordinary point
        // of 70, 55 for an end point of 110.
        auto& disc = root.Add<jv::Panel>(
            jv::PanelLook{.top = jv::Rgb(0x9B5CFF), .bottom = jv::Rgb(0x6555CC), .radius = size * 0.5f, .outline = 6});
        // The tick scales with the disc: 70 * 0.56 gives 39.2 for an ordinary point.
        constexpr float kTickShare = 0.56f;  // of the disc
        jv::Object& tick =
            art::AddShapeIcon(root, "Mark", Filling(), art::IconShape::Tick, size * kTickShare).GetObject();
        tick.SetActive(false);
        auto& motion = root.Add<art::MotionPlayer>();
        // The finished look, shared by both motions. Each motion keeps its own copy of the lambda,
        // so it outlives this builder; the panel and the tick it refers to belong to the same
        // tree.
        const auto done = [&disc, &tick, end] {
            disc.look.top = jv::Rgb(0x9BF046);
            disc.look.bottom = jv::Rgb(0x35C23A);
            // An end point carries a badge in the middle, so its tick stays hidden even when
            // reached.
            tick.SetActive(!end);
        };
        // Sets the finished look at once, with no animation and no "Closed" event, so a caller
        // must not wait for one here.
        motion.Define("StartOpened", [done](art::MotionPlayer&) { done(); });
        motion.Define("Open", [done, &root](art::MotionPlayer& p) {
            done();
            p.Track(jv::Tweens::PunchScale(root, jv::vec3(0.5f), 0.6f));
            // The punch lasts 0.6 seconds; the event follows 0.1 later, once the point has
            // settled.
            p.EventAfter(0.7f, "Closed");
        });
        // The end point's component also gets the badge text, which is built empty and filled in
        // later.
        if (end) {
            jv::Text& badge = art::AddIcon(root, "Badge", Filling(), "", 80);
            root.Add<ProgressionSystemBarEndPoint>(&motion, &badge);
        } else {
            root.Add<ProgressionSystemProgressionPoint>(&motion);
        }
    });
}

jv::Template RoadBadge() {
    return jv::Template("Badge", [](jv::Object& root) {
        root.Add<jv::RectTransform>(At(kCentre, {0, 100}, {600, 600}));
        art::AddRays(root, Filling(), 12);
        jv::Text& image = art::AddIcon(root, "Image", Filling(), "", 360);
        art::AddText(root, "Label", At(kBottom, {0, -40}, {600, 110}), "NEW BADGE!", TextRole::Title);
        auto& motion = root.Add<art::MotionPlayer>();
        motion.Define("Open", [&root](art::MotionPlayer& p) {
            // A previous "Open" leaves the root at scale zero, so the full size is restored before
            // the badge pops in again.
            root.SetLocalScale(jv::vec3(1.0f));
            p.Track(art::PopIn(root, 0.0f, 0.45f));
            p.Track(jv::Tweens::Scale(root, jv::vec3(0.0f), kPop).SetEase(jv::Ease::InBack).SetDelay(1.6f));
            // The shrink begins at 1.6 seconds and takes kPop, so "Closed" is reported when the
            // badge is gone.
            p.EventAfter(1.6f + kPop, "Closed");
        });
        root.Add<ProgressionSystemAchievement>(&motion, &image);
    });
}

void BuildRoad(jv::Object& root) {
    OfferRoot offer = AddOfferRoot(root, "ProgressionRoad");
    // Hung from the top edge, 70 below the height reserved for the game panel, so the road does
    // not cover the panel's controls.
    jv::Object& strip = jv::CreateElement(*offer.content, "Road", At(kTop, {0, -art::kPanelHeight - 70}, {860, 120}));
    strip.Add<jv::Panel>(
        jv::PanelLook{.top = jv::Rgb(0x33205E, 0.85f), .bottom = jv::Rgb(0x241A80, 0.85f), .radius = 60});
    jv::Object& row = jv::CreateStretched(strip, "Points");
    // Side padding leaves 800 of the strip's 860. Seven points, an end point and the seven gaps
    // need 490 + 110 + 168 = 768; one more point would need 862 and no longer fit.
    row.Add<jv::RowLayout>(
        jv::LinearLayoutSettings{.padding = {.left = 30, .right = 30}, .spacing = 24, .childAlignment = {0.5f, 0.5f}});
    // The bar receives templates instead of finished points, so the number of points is not fixed
    // here.
    auto& bar =
        row.Add<ProgressionSystemBar>(ProgressionBarSettings{.point = RoadPoint(false), .endPoint = RoadPoint(true)});
    jv::Object& uiObject = jv::CreateStretched(*offer.content, "RoadUI");
    auto& ui =
        uiObject.Add<ProgressionSystemUI>(ProgressionUISettings{.achievement = RoadBadge(), .progressionBar = &bar});
    // No button is set, so the shared button flow has nothing to wire for the road.
    ProgressionSettings settings;
    settings.buttons.base.is2DGame = true;  // the default cube map and a 30 m shadow distance are the defaults
    settings.progressionUI = &ui;
    settings.sprites = {"\U0001F949", "\U0001F948", "\U0001F947", "\U0001F3C6"};
    offer.managerObject->Add<ProgressionSystemMicroGame>(std::move(settings));
}

}  // namespace

// The four offers share one builder and differ only in the title and the money flag; a change to
// ItemOfferTemplate reaches them all.
jv::Template MakeCharacterOfferTemplate() {
    return ItemOfferTemplate("NEW FRIEND!", false);
}
jv::Template MakeItemOfferTemplate() {
    return ItemOfferTemplate("NEW ITEM!", false);
}
jv::Template MakeItemOfferForMoneyTemplate() {
    return ItemOfferTemplate("NEW ITEM!", true);
}
jv::Template MakeCharacterOfferForMoneyTemplate() {
    return ItemOfferTemplate("NEW FRIEND!", true);
}
jv::Template MakeMysteryBoxTemplate() {
    return jv::Template("MysteryBox", BuildMysteryBox, false);
}
jv::Template MakeToolsetTemplate() {
    return jv::Template("Toolset", BuildToolset, false);
}
jv::Template MakeProgressionRoadTemplate() {
    return jv::Template("ProgressionRoad", BuildRoad, false);
}

}  // namespace Metagame

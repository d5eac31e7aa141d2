/*
 * Shows advertisements for the park's rides in two independent forms: a card over the whole screen
 * and a banner strip along the bottom. Show builds the card and keeps its state in `_card`; after
 * that Tick has to be called each frame, as it alone moves the card, updates its countdown and
 * reports `opened`. Everything timed is worked out from the unscaled time since `shownAt`, so it
 * runs on while game time is frozen. The buttons and a lost root all end in Finish, which clears
 * `_card` before calling the listeners. The banner needs no Tick and lives from ShowBanner to
 * HideBanner.
 */
#include "art/widgets/HouseAdScreen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UiFactory.h"

namespace art {
namespace {

constexpr float kPopSeconds = 0.35f;
constexpr float kPulseAmount = 0.05f;
constexpr float kPulsePeriod = 0.9f;       // seconds
constexpr float kRaysTurnSpeed = 14.0f;    // degrees a second
constexpr float kCardCornerY = -120.0f;    // the cross and the countdown, from the screen's top right
constexpr float kAdTagFromRight = 300.0f;  // the banner's tag, left of its button

const jv::vec2 kTopRight{1.0f, 1.0f};
const jv::vec2 kTop{0.5f, 1.0f};
const jv::vec2 kBottom{0.5f, 0.0f};
const jv::vec2 kCentre{0.5f, 0.5f};

// Scale from 0 to 1 with an overshoot, over `t` from 0 to 1.
float PopScale(float t) {
    constexpr float kBack = 1.70158f;
    // u runs from -1 to 0, which makes the result 0 at the start and 1 at the end. Halfway it is
    // already about 1.09, and it peaks near 1.1 at t = 0.58 before settling. The clamp holds it at
    // 1 for as long as the card stays up.
    const float u = std::clamp(t, 0.0f, 1.0f) - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}

// Called on each Tick with a text that changes about once a second, so the comparison spares the
// label needless updates. A null label is ignored.
void SetTextIfChanged(jv::Text* text, const std::string& value) {
    if (text && text->text != value) {
        text->SetText(value);
    }
}

// Lets the per-frame code state the wanted visibility each time: only a real change reaches the
// object, and a null one is skipped.
void SetActiveIfAlive(jv::Object* object, bool active) {
    if (object && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

// The small "AD" tag every advertisement carries.
void AddAdTag(jv::Object& parent, jv::RectSettings rect, float textSize) {
    jv::Object& tag = AddCard(parent, "AdTag", rect,
                              {.top = jv::kInk, .bottom = jv::kInk, .radius = rect.sizeDelta.y * 0.3f, .outline = 0});
    jv::Text& label = AddText(tag, "Label", Filling(), "AD", TextRole::Counter, jv::Rgb(0xFFF8EC));
    label.look = {.colour = jv::Rgb(0xFFF8EC)};
    label.layout.fontSize = textSize;
}

// Anchor and pivot both sit on the left edge at half height, so `position.x` is where the
// element's left side begins, whatever its width.
jv::RectSettings LeftAligned(jv::vec2 position, jv::vec2 size) {
    return {.anchorMin = {0, 0.5f},
            .anchorMax = {0, 0.5f},
            .pivot = {0, 0.5f},
            .anchoredPosition = position,
            .sizeDelta = size};
}

}  // namespace

RideAdLook RideAdLookFor(const std::string& ride) {
    // Built on the first call and kept. A ride without an entry gets the park's general look
    // below, so a new ride works before it is listed here.
    static const std::map<std::string, RideAdLook> kLooks{
        {"RollerCoaster", {"Roller Coaster", "\U0001F3A2", jv::Rgb(0x2F9BFF), jv::Rgb(0x9B5CFF)}},
        {"SplashMountain", {"Splash Mountain", "\U0001F30A", jv::Rgb(0x1FD1C1), jv::Rgb(0x2F9BFF)}},
        {"HighSwingRide", {"High Swing", "\U0001F3A0", jv::Rgb(0xFF9330), jv::Rgb(0xFF4757)}},
        {"Tagada", {"Tagada", "\U0001F300", jv::Rgb(0xFF6FB5), jv::Rgb(0x9B5CFF)}},
        {"TeaCupOperator", {"Tea Cups", "\u2615", jv::Rgb(0xFFD22E), jv::Rgb(0xFF9330)}},
        {"WindTunnel", {"Wind Tunnel", "\U0001F32A", jv::Rgb(0x4FD65A), jv::Rgb(0x1FD1C1)}},
    };
    const auto found = kLooks.find(ride);
    if (found != kLooks.end()) {
        return found->second;
    }
    return {"Joyvanta Park", "\U0001F3AA", jv::Rgb(0xFF4757), jv::Rgb(0x9B5CFF)};
}

HouseAdScreen::~HouseAdScreen() {
    HideBanner();
    // Goes past Finish on purpose of order: the card is removed without `clicked` or `closed`
    // being called. The handle is asked first because the root may already be gone.
    if (jv::Object* root = _card.root.Get()) {
        root->Destroy();
    }
}

bool HouseAdScreen::Show(const HouseAdRequest& request, HouseAdCallbacks callbacks) {
    // On false nothing has changed and none of the callbacks will be called, so the caller must
    // not wait for `closed`.
    if (Showing() || !jv::Scene::HasCurrent()) {
        return false;
    }
    jv::Object& root = jv::CreateCanvas(jv::Scene::Current(), "HouseAdvertisement",
                                        {.sortOrder = kCardSortOrder, .takesInputWhileFrozen = true});
    _card = ShownCard{};
    _card.root = root;
    // The request has to be stored before BuildCard, which reads the headline and the rewarded
    // flag from `_card`, and `shownAt` before Tick, which measures from it.
    _card.request = request;
    _card.shownAt = jv::Time::UnscaledNow();
    _card.callbacks = std::move(callbacks);
    BuildCard(root, RideAdLookFor(request.ride));
    Animate(0.0);
    Tick();  // shows the first state; `opened` waits for the next frame's Tick
    return true;
}

void HouseAdScreen::BuildCard(jv::Object& root, const RideAdLook& look) {
    AddVeil(root, 0.9f);
    jv::Object& card = AddCard(root, "Card", At(kCentre, {0, -20}, {940, 1480}), CardLook(look.top, look.bottom));
    // Handles are kept for the parts that Animate and the countdown change later; the rest of the
    // card is built and left alone.
    _card.panel = card;
    AddAdTag(card, At({0, 1}, {90, -54}, {112, 64}), 44);
    _card.rays = AddRays(card, At(kTop, {0, -450}, {860, 860}), 14);
    AddGlow(card, At(kTop, {0, -450}, {520, 520}));
    AddIcon(card, "Icon", At(kTop, {0, -450}, {520, 520}), look.icon, 380);
    AddRibbon(card, "Title", At(kCentre, {0, -150}, {812, 156}), look.title);
    jv::Text& headline =
        AddText(card, "Headline", At(kCentre, {0, -300}, {860, 90}), _card.request.headline, TextRole::Hint);
    headline.layout.bestFit = true;
    headline.layout.maxSize = RoleSize(TextRole::Level);
    AddStarRow(card, "Stars", At(kCentre, {0, -410}, {520, 90}), 5, 80);
    ButtonWidget invite =
        AddButton(card, "Invite", At(kBottom, {0, 170}, {620, 170}), jv::ButtonLooks::Reward(), "Play now!");
    _card.invite = invite.object;
    // The invitation works from the start: a click ends the card as clicked even before
    // `closableAfterSeconds` has passed.
    invite.button->Clicked.Subscribe(*this, [this] { Finish(true); });

    jv::Object& badge = AddCard(root, "Countdown", At(kTopRight, {-95, kCardCornerY}, {110, 110}),
                                {.top = jv::Rgb(0xFFF8EC), .bottom = jv::Rgb(0xE2E6FF), .radius = 55, .outline = 6});
    _card.countdownBadge = badge;
    _card.countdown = &AddText(badge, "Seconds", Filling(), "", TextRole::Level, jv::kInk);
    _card.countdown->look = {.colour = jv::kInk};
    // The cross has the same place and size as the countdown badge, so only one of them may be
    // active at a time. It starts hidden, and ShowCountdown swaps them.
    _card.close = AddRoundButton(root, "Close", At(kTopRight, {-95, kCardCornerY}, {110, 110}),
                                 jv::ButtonLooks::Orange(), IconShape::Cross);
    _card.close.object->SetActive(false);
    _card.close.button->Clicked.Subscribe(*this, [this] { Finish(); });
    if (_card.request.rewarded) {
        BuildRewardBar(root);
    }
}

void HouseAdScreen::BuildRewardBar(jv::Object& root) {
    // A rewarded card counts in its top line instead. ShowReward doesn't touch the badge, so it
    // stays hidden for the card's whole life.
    _card.countdownBadge->SetActive(false);
    _card.rewardLine = &AddText(root, "RewardLine", At(kTop, {0, -95}, {600, 80}), "", TextRole::Level);
    BarWidget bar = AddProgressBar(root, "RewardBar", At(kTop, {0, -175}, {560, 52}));
    _card.rewardFill = bar.fill;
    _card.skip = AddLinkButton(root, "Skip", At({0, 1}, {100, kCardCornerY}, {160, 100}), kSkipLabel);
    // Hidden until ShowReward finds that the card may be left but the reward isn't earned yet.
    _card.skip.object->SetActive(false);
    _card.skip.button->Clicked.Subscribe(*this, [this] { Finish(); });
}

void HouseAdScreen::Tick() {
    if (!Showing()) {
        return;
    }
    // The root can vanish from outside, for instance with its scene. Finishing here still gives
    // the listener its `closed` and frees the screen for the next Show.
    if (!_card.root) {
        Finish();
        return;
    }
    const double elapsed = jv::Time::UnscaledNow() - _card.shownAt;
    if (_card.callbacks.opened && elapsed > 0.0) {
        // Taken out of `_card` before the call, so it runs once even if the listener ends the
        // card. A moved-from function has no defined content, hence the explicit null.
        const std::function<void()> opened = std::move(_card.callbacks.opened);
        _card.callbacks.opened = nullptr;
        opened();
        // The listener may have closed the card, and then there is nothing left to animate.
        if (!Showing()) {
            return;
        }
    }
    Animate(elapsed);
    if (_card.request.rewarded) {
        ShowReward(elapsed);
    } else {
        ShowCountdown(elapsed);
    }
}

// Each pose follows from the elapsed time alone, not from the pose before, so uneven frames don't
// alter the motion. Parts that no longer exist are skipped.
void HouseAdScreen::Animate(double elapsed) {
    const float seconds = static_cast<float>(elapsed);
    if (jv::Object* panel = _card.panel.Get()) {
        panel->SetLocalScale(jv::vec3(PopScale(seconds / kPopSeconds)));
    }
    if (jv::Object* rays = _card.rays.Get()) {
        rays->SetLocalEuler({0, 0, kRaysTurnSpeed * seconds});
    }
    if (jv::Object* invite = _card.invite.Get()) {
        // One full swing each 0.9 seconds, between 0.95 and 1.05 of the button's size.
        const float pulse = std::sin(2.0f * std::numbers::pi_v<float> * seconds / kPulsePeriod);
        invite->SetLocalScale(jv::vec3(1.0f + kPulseAmount * pulse));
    }
}

void HouseAdScreen::ShowCountdown(double elapsed) {
    const double left = _card.request.closableAfterSeconds - elapsed;
    const bool closable = left <= 0.0;
    SetActiveIfAlive(_card.countdownBadge.Get(), !closable);
    SetActiveIfAlive(_card.close.object, closable);
    if (!closable) {
        // Rounded up, so with 5 seconds to wait and 1.2 gone the badge reads 4, and it gives way
        // to the cross without ever reading 0.
        SetTextIfChanged(_card.countdown, std::to_string(static_cast<int>(std::ceil(left))));
    }
}

// Two times count here: one lets the player leave early, the other earns the reward. With 5 and 10
// seconds, at 4 the bar is 0.4 full and there is no way out; at 6 the skip link appears; at 10 it
// makes way for the cross. If the reward comes first, the cross appears then and the skip link
// never does.
void HouseAdScreen::ShowReward(double elapsed) {
    const double reward = _card.request.rewardAfterSeconds;
    const double left = reward - elapsed;
    const bool earned = left <= 0.0;
    const bool mayLeave = elapsed >= _card.request.closableAfterSeconds;
    SetActiveIfAlive(_card.skip.object, mayLeave && !earned);
    SetActiveIfAlive(_card.close.object, earned);
    if (_card.rewardFill) {
        // A reward time of zero or less counts as earned at once, so the bar is full and nothing
        // is divided by zero.
        _card.rewardFill->fillAmount = reward > 0.0 ? static_cast<float>(std::clamp(elapsed / reward, 0.0, 1.0)) : 1.0f;
    }
    const std::string line =
        earned ? "Reward earned!" : "Reward in " + std::to_string(static_cast<int>(std::ceil(left)));
    SetTextIfChanged(_card.rewardLine, line);
}

// The card goes before anyone hears of it, so a listener may show the next one.
void HouseAdScreen::Finish(bool clicked) {
    if (!Showing()) {
        return;
    }
    // Time and callbacks are taken out first, since resetting `_card` below wipes both.
    const double seconds = jv::Time::UnscaledNow() - _card.shownAt;
    const HouseAdCallbacks callbacks = std::move(_card.callbacks);
    if (jv::Object* root = _card.root.Get()) {
        root->SetActive(false);
        root->Destroy();
    }
    _card = ShownCard{};
    // A card closed before its first frame was still on screen: it opens before it closes.
    if (callbacks.opened) {
        callbacks.opened();
    }
    if (clicked && callbacks.clicked) {
        callbacks.clicked();
    }
    // The order is always `opened`, `clicked`, `closed`. Unlike the other two, `closed` isn't
    // tested before the call, so each request must supply it.
    callbacks.closed(seconds);
}

void HouseAdScreen::ShowBanner(const std::string& ride, float heightPixels, std::function<void()> clicked) {
    // Stored before the early return, so a banner that is reused still gets the new listener.
    // HideBanner must leave this field alone, as it is called below, after the store.
    _bannerClicked = std::move(clicked);
    // The same ride's strip is only shown again; `heightPixels` counts just when a strip is built.
    if (_banner && _bannerRide == ride) {
        _banner->SetActive(true);
        return;
    }
    HideBanner();
    if (!jv::Scene::HasCurrent()) {
        return;
    }
    const RideAdLook look = RideAdLookFor(ride);
    jv::Object& root = jv::CreateCanvas(jv::Scene::Current(), "HouseBanner", {.sortOrder = kBannerSortOrder});
    const jv::RectSettings strip{
        .anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {0, heightPixels}};
    jv::Object& band = AddCard(root, "Strip", strip, {.top = look.top, .bottom = look.bottom, .radius = 0});
    jv::Object& edge = jv::CreateElement(band, "Edge", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .sizeDelta = {0, 6}});
    edge.Add<jv::Image>(jv::ImageSettings{.colour = jv::kInk, .raycastTarget = false});
    AddIcon(band, "Icon", At({0, 0.5f}, {84, 0}, {112, 112}), look.icon, 88);
    jv::Text& title = AddText(band, "Title", LeftAligned({150, 18}, {560, 64}), look.title, TextRole::Counter);
    title.layout.fontSize = 56;
    title.layout.horizontal = jv::HorizontalAlign::Left;
    jv::Text& line = AddText(band, "Line", LeftAligned({152, -30}, {560, 44}), "Free to play in the park!",
                             TextRole::Counter, jv::Rgb(0xFFF8EC));
    line.layout.fontSize = 36;
    line.layout.horizontal = jv::HorizontalAlign::Left;
    ButtonWidget play =
        AddButton(band, "Play", At({1, 0.5f}, {-140, 0}, {220, 96}), jv::ButtonLooks::Reward(), "Play", TextRole::Hint);
    // Looks the listener up at the moment of the click rather than capturing it, which is what
    // lets a reused strip call the latest one.
    play.button->Clicked.Subscribe(*this, [this] {
        if (_bannerClicked) {
            _bannerClicked();
        }
    });
    AddAdTag(band, At({1, 0.5f}, {-kAdTagFromRight, 0}, {64, 36}), 28);
    _banner = root;
    _bannerRide = ride;
}

// Does no harm without a banner. Clearing the ride along with the handle makes the next ShowBanner
// build a fresh strip.
void HouseAdScreen::HideBanner() {
    if (jv::Object* banner = _banner.Get()) {
        banner->SetActive(false);
        banner->Destroy();
    }
    _banner.Reset();
    _bannerRide.clear();
}

}  // namespace art

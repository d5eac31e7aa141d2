#pragma once
// The park's house advertisements drawn with the look: a full-screen card for another ride of the park,
// and a strip for the banner at the bottom of the screen.
//
// HouseAdScreen keeps at most one full-screen card and one banner, each on a canvas of its own: the card
// over everything the game draws (its screens, alerts and the testers' console too: an advertisement
// fills the screen and takes all input), the banner over the game's screens.
// - The card shows the ride's icon, name and a line, and a button inviting to play it. It takes every
//   touch while it shows: a veil covers the whole screen.
// - A tap on the invitation ("Play now!") is a click: the card reports `clicked`, then closes at once.
// - An interstitial counts down the seconds until its close control (the round cross) appears.
// - A rewarded card shows how long is left until the reward, with a bar and a "Skip" link that leaves at
//   once; when the time is up the line reads "Reward earned!", the link goes and the cross appears.
// - Show returns at once. The first Tick after it reports `opened`; a tap on the cross, on "Skip" or on
//   the invitation removes the card and reports `closed` with the real seconds since Show. A card whose
//   canvas is gone (the scene was cleared) reports `closed` at the next Tick. Exactly one `closed` follows
//   each Show.
//
// It moves only when ticked: the caller calls Tick once a frame, also while the game is frozen, when no
// frame callback or tween runs. Times are the engine's unscaled seconds. The canvases go into the scene
// that is current at Show. Main thread only.

#include <functional>
#include <string>

#include "art/widgets/Widgets.h"
#include "engine/base/Lifetime.h"

namespace art {

struct HouseAdRequest {
    std::string ride;                 // a ride of the park: "RollerCoaster", "TeaCupOperator" ...
    std::string headline;             // the line on the card
    bool rewarded = false;            // a rewarded card (else an interstitial)
    double closableAfterSeconds = 0;  // until the cross appears, seconds
    double rewardAfterSeconds = 0;    // rewarded: on screen until the reward is earned, seconds
};

// What a ride's advertisement looks like: its name, icon and colours.
struct RideAdLook {
    std::string title;
    std::string icon;
    jv::Colour top;
    jv::Colour bottom;
};
RideAdLook RideAdLookFor(const std::string& ride);

struct HouseAdCallbacks {
    std::function<void()> opened;
    std::function<void()> clicked;
    std::function<void(double secondsOnScreen)> closed;
};

class HouseAdScreen : public jv::Owner {
public:
    // Over alerts (32000 up), the console (32766) and its lists and windows (32767).
    static constexpr int kCardSortOrder = 40000;
    static constexpr int kBannerSortOrder = 2000;  // over the game's screens
    static constexpr const char* kSkipLabel = "Skip";

    HouseAdScreen() = default;
    ~HouseAdScreen();
    HouseAdScreen(const HouseAdScreen&) = delete;
    HouseAdScreen& operator=(const HouseAdScreen&) = delete;

    // False, with nothing shown, when no scene is current or a card already shows.
    bool Show(const HouseAdRequest& request, HouseAdCallbacks callbacks);
    void Tick();
    bool Showing() const { return static_cast<bool>(_card.callbacks.closed); }
    // The card's canvas while it shows (for tests and tools), else null.
    jv::Object* Card() const { return _card.root.Get(); }

    // The banner fills the bottom `heightPixels` of the screen until HideBanner; a new ride replaces it.
    // A tap on its "Play" calls `clicked`, and the banner stays.
    void ShowBanner(const std::string& ride, float heightPixels, std::function<void()> clicked = {});
    void HideBanner();
    jv::Object* Banner() const { return _banner.Get(); }

private:
    struct ShownCard {
        jv::Ref<jv::Object> root;
        jv::Ref<jv::Object> panel;
        jv::Ref<jv::Object> rays;
        jv::Ref<jv::Object> invite;
        jv::Ref<jv::Object> countdownBadge;
        jv::Text* countdown = nullptr;
        jv::Text* rewardLine = nullptr;
        jv::Image* rewardFill = nullptr;
        ButtonWidget close;
        ButtonWidget skip;
        HouseAdRequest request;
        double shownAt = 0;  // unscaled seconds
        HouseAdCallbacks callbacks;
    };

    void BuildCard(jv::Object& root, const RideAdLook& look);
    void BuildRewardBar(jv::Object& root);
    void Animate(double elapsed);
    void ShowCountdown(double elapsed);
    void ShowReward(double elapsed);
    void Finish(bool clicked = false);

    ShownCard _card;
    jv::Ref<jv::Object> _banner;
    std::string _bannerRide;
    std::function<void()> _bannerClicked;
};

}  // namespace art

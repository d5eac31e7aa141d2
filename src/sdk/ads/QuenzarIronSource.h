#pragma once
// The ad-mediation wrapper: the SDK's only way to interstitial, rewarded and banner advertisements.
//
// Contract (the game reaches it through the facade's "MediationQ_" keys):
// - Until the mediation client has started, placeholders answer: they log "Called Before SDK
//   Initialization : ..." at error level, the readiness queries answer false and the gap getters the
//   configured gaps.
// - An interstitial request passes the gap timer (restarted by every close, and by a rewarded close when
//   configured) and the client's readiness; a refused one sends only its opportunity events. The gapless
//   request skips the gap.
// - A rewarded request passes a 1 s repeat guard and the client's availability; IsRewardedAdReady answers
//   false while the guard runs, so a caller that asks first always gets a result. Every rewarded show that
//   starts ends in exactly one "MediationRVHandle_OnRewardedResulted" (placement, rewarded), with the gap
//   restarted before it.
// - Failed loads are retried after the request-gap table's delays (1, 2, 4 ... 64, 64 s), reset by a load.
// - The banner sits at the bottom over a box of the configured colour (BannerBackgroundBox, made with the
//   component when a scene is current, asks BannerBackgroundFor each late frame).
//
// Main thread only; the client answers on the main thread.

#include <memory>
#include <optional>

#include "sdk/ads/MediationClient.h"
#include "sdk/config/SDKConfig.h"

namespace com::quenzar::sdk {

struct BannerBackground {
    float x = 0;  // pixels, from the left
    float y = 0;  // pixels, from the top
    float width = 0;
    float height = 0;
    Color color;
};

class QuenzarIronSource {
public:
    static constexpr float kRewardedGuardSeconds = 1;
    static constexpr float kBannerHeightDp = 50;

    static void SetClient(std::shared_ptr<MediationClient> client);  // by the application

    // Start-up hooks.
    static void EarlyBinder();  // after the code is loaded
    static void Init();         // before the first scene loads
    static void AfterSceneLoad() {}

    // The GUI pass, every GUI frame: the box to draw behind the banner, if any. The first pass that
    // draws also fixes the banner heights that "MediationQ_GetBannerHeight" answers.
    static std::optional<BannerBackground> BannerBackgroundFor(float screenWidth, float resolutionHeight,
                                                               bool hasFocus);

    static void OnApplicationPause(bool paused);
    // Asks the client to check its integration; the client reports in the log. Without a client the
    // request is logged as an error.
    static void ValidateIntegration();
    static bool Started();
    static void ResetForTests();
};

}  // namespace com::quenzar::sdk

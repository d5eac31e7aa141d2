#pragma once
// Attribution and ad-revenue tracking: every ad start becomes an attribution event and an analytics
// event; revenue sums into per-kind lifetime-value estimates whose total is reported step by step as
// conversion-estimate events ("TL_conv_est_0f005"), never the same point twice in the life of an install;
// opportunities are reported with their outcome; the mediator's life cycle is mirrored into the second
// provider's ad events. All figures are user properties, so they persist.
//
// A banner's revenue is reported once as impression revenue (by the revenue report, not again by the
// banner start it triggers). The last reported estimate is loaded at start, before any sum is made.

#include <cstdint>
#include <string>

namespace com::quenzar::sdk {

class QuenzarAppTracking {
public:
    enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };

    static constexpr const char* LAST_SENT_EST_LTV = "_lastSentEstLTV";
    static constexpr const char* EVENT_PREFIX = "TL_conv_est_";

    static void InitializeFacebookILRD();  // after the code is loaded
    static void InitGAnalyticsTracking();  // after the code is loaded
    static void Init();                    // before the first scene loads

    // The estimate on its band's grid, and the band's step.
    static double ProcessDouble(double value);
    static double IncreaseAmount(double value);

    static void ConversionInitialize() {}
    static void OnUserLTVChanged() {}
    static void SkAdNetworkUpdateConversionValue() {}
    static void UpdateUserTrackingStatus() {}

    static void ResetForTests();
};

}  // namespace com::quenzar::sdk

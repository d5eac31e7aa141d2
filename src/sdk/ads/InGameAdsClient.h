#pragma once
// What the SDK asks of the in-game 3D advertising client. The application key is a secret of the
// deployment and is never logged.

#include <string>

#include "sdk/core/Value.h"

namespace com::quenzar::sdk {

struct InGameAdsStart {
    std::string appKey;
    std::string appId;
    bool gpuTextureUpdates = false;
    bool engineImageLoader = true;
    int logLevel = 4;  // 0 in debug mode
};

class InGameAdsClient {
public:
    virtual ~InGameAdsClient() = default;
    virtual void SetPrivacyConsent(bool granted) = 0;
    virtual void Initialize(const InGameAdsStart& start) = 0;
    // The camera its ad surfaces are seen through, or empty for none.
    virtual void SetManualCamera(const Value& camera) = 0;
    // Turns the statistics of the given animated ad surfaces on or off, adding them where missing.
    virtual void ToggleStats(const Value& surfaces, bool on) = 0;
};

}  // namespace com::quenzar::sdk

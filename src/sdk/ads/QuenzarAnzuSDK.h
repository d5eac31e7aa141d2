#pragma once
// In-game 3D advertising: starts its client once consent is given (when the application identifier and
// key are both set), and lets the game name the camera through which the ad surfaces are seen.

#include <memory>
#include <string>

#include "sdk/ads/InGameAdsClient.h"

namespace com::quenzar::sdk {

class AnzuWrapper {
public:
    static void SetClient(std::shared_ptr<InGameAdsClient> client);  // by the application
    static void Initialize(const std::string& appId, const std::string& appKey, bool debug);
    static void ChangeCam(const Value& camera);
    static void ToggleStats(const Value& surfaces, bool on);
    static bool Initialized();
    static void ResetForTests();
};

class QuenzarAnzuSDK {
public:
    static void Binder();  // after the first scene has loaded
};

}  // namespace com::quenzar::sdk

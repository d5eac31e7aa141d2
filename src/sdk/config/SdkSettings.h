#pragma once
// The SDK's part of the deployment settings file: the keys and tokens of the configuration table and
// the addresses and figures of the local services. Nothing leaves the machine unless an address is set.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace com::quenzar::sdk {

struct SdkServiceSettings {
    std::string remoteConfig = "config/remote-config.json";  // a file, or an http(s):// address
    double remoteConfigFetchSeconds = 0.5;                   // how long the local fetch of a file takes, seconds
    std::string countryServiceUrl;           // HTTPS address answering the country as text; empty: no lookup
    std::string storeReviewUrl;              // the store page the review opens; empty: the review reports an error
    double impressionRevenue = 0;            // revenue of one house-ad impression, US dollars
    std::int64_t journalMaxBytes = 1 << 20;  // size at which a service journal is rotated, bytes
    // What the local ad service's rewarded loads answer: "fill", "noFill" (nothing to show) or "failure".
    std::string rewardedAdFill = "fill";
};

class SdkSettings {
public:
    // Reads the file's "sdk" object: applies its "config" to SDKConfig and returns its "services".
    // Throws std::runtime_error with a one-line reason when the file cannot be read or parsed, or a service
    // setting holds a value of the wrong type.
    static SdkServiceSettings LoadFile(const std::filesystem::path& file);
    static SdkServiceSettings Apply(const nlohmann::json& settings);

    static const SdkServiceSettings& Services();
    static void SetServices(SdkServiceSettings services);
};

}  // namespace com::quenzar::sdk

#pragma once
// The SDK's own records of one advertisement, one advertisement failure and one impression, made from
// the mediation client's records by QuenzarIronSourceAdapter and sent as the data of the ad bus events.
// Records travel on the bus as shared pointers: whoever keeps one shares it with everyone else.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/MediationClient.h"
#include "sdk/core/Value.h"

namespace com::quenzar::sdk {

enum class QuenzarAdType : std::int32_t { BANNER = 0, REWARDED = 1, INTERSTITIAL = 2 };
enum class QuenzarAdErrorType : std::int32_t { Custom = 0, NoFill = 1, NoConnection = 2 };

const char* QuenzarAdTypeName(QuenzarAdType type);

class QuenzarAdInfo {
public:
    static constexpr const char* UNDEFINED_VALUE = "Undefined";
    static constexpr const char* MEDIATION_NAME = "ironsource";
    static constexpr const char* CURRENCY_TYPE = "USD";

    static std::shared_ptr<QuenzarAdInfo> New(QuenzarAdType type);

    // Copies everything but AdType and ImpressionSource.
    void Set(const QuenzarAdInfo& other);
    DictionaryPtr ToDictionary() const;
    std::string Currency() const { return CURRENCY_TYPE; }
    std::string MediationName() const { return MEDIATION_NAME; }
    void Dispose() {}

    QuenzarAdType AdType = QuenzarAdType::BANNER;
    std::string AuctionID = UNDEFINED_VALUE;
    std::string AdUnit = UNDEFINED_VALUE;
    std::string Country = UNDEFINED_VALUE;
    std::string AB = UNDEFINED_VALUE;
    std::string SegmentName = UNDEFINED_VALUE;
    std::string AdNetwork = UNDEFINED_VALUE;
    std::string InstanceName = UNDEFINED_VALUE;
    std::string InstanceId = UNDEFINED_VALUE;
    std::optional<double> Revenue;
    std::string Precision = UNDEFINED_VALUE;
    std::optional<double> LifetimeRevenue;
    std::string EncryptedCPM = UNDEFINED_VALUE;
    std::string ImpressionSource = UNDEFINED_VALUE;
    std::string AdPlacement = UNDEFINED_VALUE;
    std::string RewardName = UNDEFINED_VALUE;
    std::int32_t RewardAmount = 0;
};

class QuenzarAdError {
public:
    static constexpr const char* UNDEFINED_VALUE = "Undefined";

    QuenzarAdError(QuenzarAdType adType, QuenzarAdErrorType errorType);
    void Dispose() {}

    QuenzarAdErrorType AdErrorType;
    std::shared_ptr<QuenzarAdInfo> AdInfo;
    std::string Error = UNDEFINED_VALUE;
    std::string Description = UNDEFINED_VALUE;
};

class QuenzarAdImpressionData {
public:
    static constexpr const char* UNDEFINED_VALUE = "Undefined";
    static constexpr const char* MEDIATION_NAME = "ironsource";
    static constexpr const char* CURRENCY_TYPE = "USD";

    void Set(const QuenzarAdImpressionData& other);  // every field but AdType

    QuenzarAdType AdType = QuenzarAdType::BANNER;
    std::string AuctionId;
    std::string AdUnit;
    std::string Country;
    std::string AB_group;
    std::string SegmentName;
    std::string Placement;
    std::string AdNetwork;
    std::string InstanceName;
    std::string InstanceId;
    std::optional<double> Revenue;
    std::string Precision;
    std::optional<double> LifetimeRevenue;
    std::string EncryptedCPM;
    std::optional<std::int32_t> ConversionValue;
    std::string AllData;
};

using AdInfoPtr = std::shared_ptr<QuenzarAdInfo>;
using AdErrorPtr = std::shared_ptr<QuenzarAdError>;
using AdImpressionPtr = std::shared_ptr<QuenzarAdImpressionData>;

class QuenzarIronSourceAdapter {
public:
    // Revenues are copied only when the client's are present; ImpressionSource is never touched.
    static void Set(QuenzarAdInfo& target, const MediationAdInfo& info);
    static void Set(QuenzarAdInfo& target, const MediationPlacement& placement);
    static void Set(QuenzarAdError& target, const MediationError& error);
    static void Set(QuenzarAdImpressionData& target, const MediationImpressionData& data);
    static AdImpressionPtr ConvertToQuenzarAdImpressionData(const MediationImpressionData& data);
};

}  // namespace com::quenzar::sdk

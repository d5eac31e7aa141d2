/*
 * Makes the SDK's ad, error and impression records and fills them from the mediation client's
 * records. An ad record gets its type at creation, and the adapter's Set overloads then write the
 * client's values into it without changing that type. The overloads for ad info and for a
 * placement write different fields, so both can be applied to one record in either order.
 * ToDictionary flattens an ad record into named values.
 */
#include "sdk/ads/QuenzarAdRecords.h"

namespace com::quenzar::sdk {

const char* QuenzarAdTypeName(QuenzarAdType type) {
    switch (type) {
        case QuenzarAdType::BANNER:
            return "BANNER";
        case QuenzarAdType::REWARDED:
            return "REWARDED";
        case QuenzarAdType::INTERSTITIAL:
            return "INTERSTITIAL";
    }
    // Reached only by a number outside the three enumerators, for instance one cast from an
    // integer; it is then named as a banner.
    return "BANNER";
}

std::shared_ptr<QuenzarAdInfo> QuenzarAdInfo::New(QuenzarAdType type) {
    auto info = std::make_shared<QuenzarAdInfo>();
    info->AdType = type;
    return info;
}

void QuenzarAdInfo::Set(const QuenzarAdInfo& other) {
    // The assignment below replaces the whole object, so the two fields that must survive are
    // saved first and put back afterwards. A field added to the class is copied without a change
    // here.
    const QuenzarAdType type = AdType;
    const std::string source = ImpressionSource;
    *this = other;
    AdType = type;
    ImpressionSource = source;
}

DictionaryPtr QuenzarAdInfo::ToDictionary() const {
    auto out = MakeDictionary({{"AdType", AdType},
                               {"Currency", Currency()},
                               {"MediationName", MediationName()},
                               {"AuctionID", AuctionID},
                               {"AdUnit", AdUnit},
                               {"Country", Country},
                               {"AB", AB},
                               {"SegmentName", SegmentName},
                               {"AdNetwork", AdNetwork},
                               {"InstanceName", InstanceName},
                               {"InstanceId", InstanceId}});
    // An absent revenue leaves its key out, while a revenue of 0 is still written, so readers must
    // test for the key.
    if (Revenue) {
        out->Add("Revenue", *Revenue);
    }
    out->Add("Precision", Precision);
    if (LifetimeRevenue) {
        out->Add("LifetimeRevenue", *LifetimeRevenue);
    }
    out->Add("EncryptedCPM", EncryptedCPM);
    out->Add("AdPlacement", AdPlacement);
    out->Add("RewardName", RewardName);
    out->Add("RewardAmount", RewardAmount);
    return out;
}

// AdInfo is filled here, so callers can write ad details through it straight after construction.
QuenzarAdError::QuenzarAdError(QuenzarAdType adType, QuenzarAdErrorType errorType)
    : AdErrorType(errorType), AdInfo(QuenzarAdInfo::New(adType)) {}

void QuenzarAdImpressionData::Set(const QuenzarAdImpressionData& other) {
    const QuenzarAdType type = AdType;
    *this = other;
    AdType = type;
}

void QuenzarIronSourceAdapter::Set(QuenzarAdInfo& target, const MediationAdInfo& info) {
    target.AuctionID = info.auctionId;
    target.AdUnit = info.adUnit;
    target.Country = info.country;
    target.AB = info.ab;
    target.SegmentName = info.segmentName;
    target.AdNetwork = info.adNetwork;
    target.InstanceName = info.instanceName;
    target.InstanceId = info.instanceId;
    // When the client gives no amount, the target keeps the one it already had; a new record stays
    // without one.
    if (info.revenue) {
        target.Revenue = info.revenue;
    }
    target.Precision = info.precision;
    if (info.lifetimeRevenue) {
        target.LifetimeRevenue = info.lifetimeRevenue;
    }
    target.EncryptedCPM = info.encryptedCpm;
}

void QuenzarIronSourceAdapter::Set(QuenzarAdInfo& target, const MediationPlacement& placement) {
    target.AdPlacement = placement.placementName;
    target.RewardName = placement.rewardName;
    target.RewardAmount = placement.rewardAmount;
}

void QuenzarIronSourceAdapter::Set(QuenzarAdError& target, const MediationError& error) {
    // The code is kept as decimal text, so 7 becomes "7"; the error's category was already fixed
    // by the constructor.
    target.Error = std::to_string(error.code);
    target.Description = error.description;
}

void QuenzarIronSourceAdapter::Set(QuenzarAdImpressionData& target, const MediationImpressionData& data) {
    target.AuctionId = data.auctionId;
    target.AdUnit = data.adUnit;
    target.Country = data.country;
    target.AB_group = data.ab;
    target.SegmentName = data.segmentName;
    target.Placement = data.placement;
    target.AdNetwork = data.adNetwork;
    target.InstanceName = data.instanceName;
    target.InstanceId = data.instanceId;
    // The optional numbers are assigned as they are here, so an absent one clears the target's old
    // value.
    target.Revenue = data.revenue;
    target.Precision = data.precision;
    target.LifetimeRevenue = data.lifetimeRevenue;
    target.EncryptedCPM = data.encryptedCpm;
    target.ConversionValue = data.conversionValue;
    target.AllData = data.allData;
}

AdImpressionPtr QuenzarIronSourceAdapter::ConvertToQuenzarAdImpressionData(const MediationImpressionData& data) {
    auto record = std::make_shared<QuenzarAdImpressionData>();
    Set(*record, data);
    return record;
}

}  // namespace com::quenzar::sdk

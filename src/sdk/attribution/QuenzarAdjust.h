#pragma once
// The attribution client's door, and the return-on-ad-spend goal tokens.
//
// QuenzarAdjust waits each frame until the tracking-permission question is settled, sends
// "InternalAppTracking_ATTResulted", starts the client, reports the consent status (once "0" on an
// install without consent, "1" when it is given), waits for the first attribution, copies it into four
// user properties and sends "InternalAppTracking_AppTrackerInitialized". AppTrackingEvent is the SDK's
// record of one attribution event.
//
// QuenzarRoasGoalTracking sends each goal token of STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS once in the life
// of an install, when the summed estimate "TL_estLTV_ALL" first exceeds its threshold.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/QuenzarAdRecords.h"
#include "sdk/attribution/AttributionClient.h"
#include "sdk/core/Value.h"

namespace com::quenzar::sdk {

class AppTrackingEvent {
public:
    explicit AppTrackingEvent(std::string token) : _eventToken(std::move(token)) {}

    void setRevenue(double amount, std::string currency) {
        _revenue = amount;
        _currency = std::move(currency);
    }
    void addCallbackParameter(const std::string& key, const std::string& value);
    void addCallbackParameters(const std::vector<std::pair<std::string, std::string>>& parameters);
    void addPartnerParameter(const std::string& key, const std::string& value);
    void setTransactionId(std::string id) { _transactionId = std::move(id); }
    void setCallbackId(std::string id) { _callbackId = std::move(id); }

    const std::string& eventToken() const { return _eventToken; }
    const std::string& currency() const { return _currency; }
    std::optional<double> revenue() const { return _revenue; }
    const std::vector<std::string>& callbackList() const { return _callbackList; }
    const std::vector<std::string>& partnerList() const { return _partnerList; }
    const std::string& transactionId() const { return _transactionId; }
    const std::string& callbackId() const { return _callbackId; }

private:
    std::string _eventToken;
    std::string _currency;
    std::optional<double> _revenue;
    std::vector<std::string> _callbackList;  // key, value, key, value ...
    std::vector<std::string> _partnerList;
    std::string _transactionId;
    std::string _callbackId;
};

class QuenzarAdjust {
public:
    static void SetClient(std::shared_ptr<AttributionClient> client);  // by the application
    static void Initialize();                                          // before the first scene loads

    // The values in their text forms; errors are logged and the event dropped.
    static void TrackEvent(const std::string& token, const Dictionary& parameters);
    static void TrackEvent(const AppTrackingEvent& event, const Dictionary* additional = nullptr);
    static void TrackRevenue(const QuenzarAdImpressionData& data);
    static void TrackRevenue(const QuenzarAdInfo& info);
    static void RetrieveIfInformationIsGatherable(std::function<void(bool)> action);
    static void TrackUCS(bool consent);
    static void UpdateConversionValue(std::uint8_t) {}
    static void RequestATT(const std::function<void(int)>& done) { done(-1); }

    static void ResetForTests();
};

class QuenzarRoasGoalTracking {
public:
    static void Initialize();  // before the first scene loads; throws on a malformed goal text
    static void ResetForTests();
};

}  // namespace com::quenzar::sdk

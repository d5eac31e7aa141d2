#pragma once
// What the SDK asks of the attribution service's client. Callbacks come on the main thread in a later
// frame. The app token is a secret of the deployment and is never logged.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace com::quenzar::sdk {

struct Attribution {
    std::string trackerToken;
    std::string trackerName;
    std::string adid;
    std::string campaign;
};

struct AttributionEventFailure {
    std::string adid;
    std::string timestamp;
    std::string message;
    std::string callbackId;
    std::string eventToken;
};

struct AttributionConfig {
    std::string appToken;
    bool production = true;
    bool errorsOnly = true;  // the client's log level
    std::function<void(const Attribution&)> attributionChanged;
    std::function<void(const AttributionEventFailure&)> eventFailure;
};

struct AttributionClientEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
    std::string transactionId;
    std::string callbackId;
};

struct AttributionAdRevenue {
    std::string source;
    std::optional<double> revenue;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

class AttributionClient {
public:
    virtual ~AttributionClient() = default;
    // 0 while the tracking-permission question is open; any other value once settled (-1 here).
    virtual int AuthorizationStatus() const = 0;
    virtual void RequestAuthorization(std::function<void(int)> done) = 0;
    virtual void Start(AttributionConfig config) = 0;
    virtual std::optional<Attribution> CurrentAttribution() const = 0;
    virtual void GetAdvertisingId(std::function<void(const std::string&)> done) = 0;
    virtual void TrackEvent(const AttributionClientEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace com::quenzar::sdk

#pragma once
// What the SDK asks of the second analytics provider's client. Calls return at once; the client sends or
// records in its own time.

#include <optional>
#include <string>

#include "sdk/core/Value.h"

namespace com::quenzar::sdk {

enum class GAAdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class GAAdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class GAAdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };

const char* GAAdActionName(GAAdAction action);
const char* GAAdTypeName(GAAdType type);
const char* GAAdErrorName(GAAdError error);

class GameAnalyticsClient {
public:
    virtual ~GameAnalyticsClient() = default;
    // The keys are secrets of the deployment: a client never writes them anywhere.
    virtual void Initialize(const std::string& gameKey, const std::string& secretKey) = 0;
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    // A design event with custom fields (values are whole numbers, decimals or texts, or empty).
    virtual void NewDesignEvent(const std::string& name, const Dictionary& fields) = 0;
    virtual void NewAdEvent(GAAdAction action, GAAdType type, const std::string& network, const std::string& placement,
                            std::optional<GAAdError> error) = 0;
    // An impression's revenue, as the mediator reports it.
    virtual void ImpressionRevenue(const std::string& network, const std::string& adUnit,
                                   std::optional<double> revenue) = 0;
};

}  // namespace com::quenzar::sdk

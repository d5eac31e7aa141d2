/*
 * Listen puts one handler on the SDK bus that unpacks the event tuple and appends it to a vector
 * in arrival order. The query methods then scan that vector by name, so a test can ask how often
 * an event came or what its latest parameters were.
 */
#pragma once
// Records every analytics event put on the bus, before the fan-out, as (name, parameters, options).

#include <string>
#include <tuple>
#include <vector>

#include "sdk/core/QuenzarSDK.h"

namespace sdktest {

using namespace com::quenzar::sdk;

struct CapturedEvent {
    std::string name;
    DictionaryPtr parameters;
    DictionaryPtr options;
};

class AnalyticsCapture {
public:
    void Listen() {
        // The handler keeps this, so the object must stay in place for as long as the bus can call
        // it.
        QuenzarSDK::AddListener("InternalAnalytic_EventOccured", DataCallback::Make(this, [this](const Value& v) {
                                    const auto& [name, parameters, options] =
                                        v.As<std::tuple<std::string, DictionaryPtr, DictionaryPtr>>();
                                    events.push_back({name, parameters, options});
                                }));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) {
            names.push_back(event.name);
        }
        return names;
    }
    // Searches from the newest entry back, so a repeated name gives its latest event, and an
    // absent one null. The pointer leads into events, so the next captured event may invalidate
    // it.
    const CapturedEvent* Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name == name) {
                return &*it;
            }
        }
        return nullptr;
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& event : events) {
            count += event.name == name ? 1 : 0;
        }
        return count;
    }
    std::vector<CapturedEvent> events;
};

}  // namespace sdktest

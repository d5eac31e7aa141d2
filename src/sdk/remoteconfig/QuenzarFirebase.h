#pragma once
// The first analytics provider and remote configuration.
//
// QuenzarFirebase queues analytics events and user properties until its client is ready, sends events
// with typed parameters, fetches and activates remote values within 12 s of foreground time, and binds
// the remote getters of the facade. QuenzarRemoteConfig applies the SDK's own remote keys on each
// activation and sends "RConf_FetchingCompleted" twice: with the success flag, then without data.
//
// When the client cannot start, the completion pair is still sent (false, then no data) with the
// cached or built-in values, so that the game, which waits for it, starts.

#include <memory>

#include "sdk/remoteconfig/FirebaseClient.h"

namespace com::quenzar::sdk {

class QuenzarFirebase {
public:
    static constexpr float kFetchTimeOutSeconds = 12;

    // The client the module drives; registered by the application before the start-up phases.
    static void SetClient(std::shared_ptr<FirebaseClient> client);

    // Start-up hooks.
    static void BindAnalyticsEarly();     // after the code is loaded
    static void BindFireStoreEarly();     // after the code is loaded
    static void BindRemoteConfigEarly();  // after the code is loaded
    static void InitializeApp();          // before the first scene loads

    // Sets how much the client writes to the log; without a client the request is logged as an error.
    static void SetLogLevel(FirebaseLogLevel level);

    static void ResetForTests();
};

class QuenzarRemoteConfig {
public:
    static void Initialize();  // after the code is loaded
};

class QuenzarFacebook {
public:
    static void InitializeApp() {}  // before the first scene loads; nothing to start
};

}  // namespace com::quenzar::sdk

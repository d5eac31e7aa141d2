#pragma once
// Whether the game's outside services can be reached, for the no-connection popup.
//
// The services' addresses come from the deployment's settings. When every one is local (loopback, or none
// configured, as with the local services), the game is always online and nothing touches the network.
// With a remote address, "online" means the machine has a route to it: the name is resolved and a UDP
// socket is connected to it, which asks the kernel for a route without sending a single packet. Name
// resolution can block, so the probe runs on a worker thread; IsOnline never waits and answers with the
// last result (online until a first probe says otherwise), starting a new probe when the last is older
// than the recheck interval.
//
// IsOnline is for the main thread; the probe is a seam that tests replace. A probe still resolving when the
// Reachability ends is left to finish on its own, so quitting never waits for a slow name server.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jv {

struct ReachabilitySettings {
    std::vector<std::string> addresses;       // URLs or host names of the outside services
    std::chrono::milliseconds recheck{2000};  // how old a result may be before a new probe starts
};

// The host of an address ("api.example.com" for "https://api.example.com:8443/x"), without brackets.
std::string HostOf(const std::string& address);
// Loopback names and addresses, and the empty host.
bool IsLocalHost(const std::string& host);
// Blocking: whether the kernel has a route to the host (resolving it first).
bool HasRouteTo(const std::string& host);

class Reachability {
public:
    using Probe = std::function<bool(const std::string& host)>;

    explicit Reachability(ReachabilitySettings settings, Probe probe = HasRouteTo);
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    bool IsOnline();
    bool HasRemoteAddresses() const { return !_remoteHosts.empty(); }

private:
    struct Shared {
        std::vector<std::string> remoteHosts;
        Probe probe;
        std::atomic<bool> online{true};
        std::atomic<bool> probing{false};
    };

    void StartProbe();

    std::vector<std::string> _remoteHosts;
    std::chrono::milliseconds _recheck;
    std::shared_ptr<Shared> _shared;
    std::chrono::steady_clock::time_point _lastStart{};
};

}  // namespace jv

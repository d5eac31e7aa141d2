/*
 * Reduces configured addresses to bare hosts, drops the local ones and asks the kernel for a route
 * to the rest. The constructor fills the state shared with the worker before the first probe
 * starts; the host list and probe function are not written again. From then on the two threads
 * exchange just two atomics, the last answer and a running flag. IsOnline starts another probe
 * when none is running and the last start is old enough.
 */
#include "engine/platform/Reachability.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

namespace jv {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsLoopbackNumber(const std::string& host) {
    in_addr v4{};
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        // The top byte in host order decides: 0x7F000001 shifted right by 24 gives 127, so it
        // counts as loopback.
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    return ::inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

bool ConnectsTo(const addrinfo& address) {
    int fd = ::socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    bool routed = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    ::close(fd);
    return routed;
}

}  // namespace

std::string HostOf(const std::string& address) {
    std::string rest = address;
    if (auto scheme = rest.find("://"); scheme != std::string::npos) {
        rest = rest.substr(scheme + 3);
    }
    // The path goes before the search for '@', so an '@' in a path or query is not taken for the
    // end of user info.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = rest.rfind('@'); at != std::string::npos) {
        rest = rest.substr(at + 1);
    }
    if (!rest.empty() && rest.front() == '[') {
        // For "[::1]:443" the bracket closes at index 4, so three characters from index 1 give
        // "::1".
        return Lower(rest.substr(1, rest.find(']') - 1));
    }
    // One colon is a port; more than one is a bare IPv6 address.
    if (std::count(rest.begin(), rest.end(), ':') == 1) {
        rest = rest.substr(0, rest.find(':'));
    }
    return Lower(rest);
}

bool IsLocalHost(const std::string& host) {
    return host.empty() || host == "localhost" || host.ends_with(".localhost") || IsLoopbackNumber(host);
}

bool HasRouteTo(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    // Any port does: a UDP connect only chooses a route.
    if (::getaddrinfo(host.c_str(), "443", &hints, &found) != 0) {
        return false;
    }
    bool routed = false;
    for (addrinfo* address = found; address != nullptr && !routed; address = address->ai_next) {
        routed = ConnectsTo(*address);
    }
    ::freeaddrinfo(found);
    return routed;
}

Reachability::Reachability(ReachabilitySettings settings, Probe probe)
    : _recheck(settings.recheck), _shared(std::make_shared<Shared>()) {
    for (const auto& address : settings.addresses) {
        std::string host = HostOf(address);
        if (!IsLocalHost(host)) {
            _remoteHosts.push_back(host);
        }
    }
    _shared->remoteHosts = _remoteHosts;
    _shared->probe = std::move(probe);
    if (HasRemoteAddresses()) {
        StartProbe();
    }
}

bool Reachability::IsOnline() {
    if (!HasRemoteAddresses()) {
        return true;
    }
    if (!_shared->probing && std::chrono::steady_clock::now() - _lastStart >= _recheck) {
        StartProbe();
    }
    return _shared->online;
}

void Reachability::StartProbe() {
    _shared->probing = true;
    _lastStart = std::chrono::steady_clock::now();
    // The thread holds its own reference to the shared state and never touches this object, so it
    // may outlive it.
    std::thread([shared = _shared] {
        const auto& hosts = shared->remoteHosts;
        // One host without a route makes the answer false. It is stored before probing clears, so
        // a newer probe's result cannot be overwritten by this one.
        shared->online = std::all_of(hosts.begin(), hosts.end(), shared->probe);
        shared->probing = false;
    }).detach();
}

}  // namespace jv

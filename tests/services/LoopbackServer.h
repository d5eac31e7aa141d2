/*
 * Binds and listens in the constructor, then runs a blocking accept loop on its own thread, so
 * Url() works as soon as the object exists and early clients wait in the backlog. The loop takes
 * one client at a time: count it, read once, wait at the gate, answer, close. The gate is `_held`,
 * shared between threads under `_mutex`, while `_stopping` and `_requests` are atomics.
 * Destruction opens the gate and ends the loop before joining the thread.
 */
#pragma once
// A one-connection-at-a-time HTTP server on 127.0.0.1 for tests: answers every GET with a fixed body,
// optionally held back until Release(), or with an endless body.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace sdktest {

class LoopbackServer {
public:
    enum class Mode { Answer, Endless };

    LoopbackServer(std::string body, Mode mode = Mode::Answer, bool holdBack = false)
        : _body(std::move(body)), _mode(mode), _held(holdBack) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The zeroed address leaves the port at 0, so the system picks a free one; getsockname
        // then reads it back for Url().
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listener, 4);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, because Serve() uses the listener and the other members at once.
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Set before Release(), so an endless answer woken from the gate sees it and sends no
        // chunk.
        _stopping = true;
        Release();
        ::shutdown(_listener, SHUT_RDWR);
        ::close(_listener);
        _thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    // Opens the gate for good: later requests are not held either.
    void Release() {
        std::lock_guard lock(_mutex);
        _held = false;
        _release.notify_all();
    }
    int Requests() const { return _requests.load(); }

    // An address on which nothing listens.
    static std::string RefusingUrl() {
        int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

private:
    void Serve() {
        while (!_stopping) {
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            // Counts accepted connections, before anything is read from them.
            ++_requests;
            char request[2048];
            (void)::recv(client, request, sizeof request, 0);
            {
                std::unique_lock lock(_mutex);
                // While this waits, no further client is accepted.
                _release.wait(lock, [&] { return !_held; });
            }
            if (_mode == Mode::Endless) {
                SendEndless(client);
            } else {
                const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                           std::to_string(_body.size()) + "\r\nConnection: close\r\n\r\n" + _body;
                (void)::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }
    void SendEndless(int client) {
        const std::string head =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"a\":\"";
        (void)::send(client, head.data(), head.size(), MSG_NOSIGNAL);
        // The opening text is 6 bytes of body, so a client limited to 256 KiB is past its limit
        // after four of these chunks.
        const std::string chunk(64 * 1024, 'x');
        while (!_stopping && ::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
        }
    }

    std::string _body;
    Mode _mode;
    bool _held;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _requests{0};
    std::mutex _mutex;
    std::condition_variable _release;
    std::thread _thread;
};

}  // namespace sdktest

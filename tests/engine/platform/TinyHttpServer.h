#pragma once
// A one-thread HTTP/1.0 server on 127.0.0.1 for the client's tests. Each connection gets the answer that
// the test set: a body after an optional delay, or a body far larger than asked. It reads the request line
// only; that is all a GET needs.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace jv::test {

class TinyHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body = "hello";
        std::chrono::milliseconds delay{0};  // before the status line is sent
        bool sendLength = true;              // announce the body's length in a header
    };

    explicit TinyHttpServer(Answer answer) : _answer(std::move(answer)) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        ::listen(_listener, 8);
        _thread = std::thread([this] { Serve(); });
    }

    ~TinyHttpServer() {
        _stopping = true;
        ::shutdown(_listener, SHUT_RDWR);
        ::close(_listener);
        _thread.join();
    }

    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    int Requests() const { return _requests; }

    // A port on which nothing listens: connecting to it is refused.
    static int ClosedPort() {
        TinyHttpServer probe(Answer{});
        return probe._port;
    }

private:
    void Serve() {
        while (!_stopping) {
            int connection = ::accept(_listener, nullptr, nullptr);
            if (connection < 0) {
                return;
            }
            ++_requests;
            Reply(connection);
            ::close(connection);
        }
    }

    void Reply(int connection) {
        char buffer[1024];
        ::recv(connection, buffer, sizeof(buffer), 0);
        auto waitUntil = std::chrono::steady_clock::now() + _answer.delay;
        while (!_stopping && std::chrono::steady_clock::now() < waitUntil) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::string reply = "HTTP/1.0 " + std::to_string(_answer.status) + " X\r\nContent-Type: text/plain\r\n";
        if (_answer.sendLength) {
            reply += "Content-Length: " + std::to_string(_answer.body.size()) + "\r\n";
        }
        reply += "\r\n" + _answer.body;
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    Answer _answer;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
};

}  // namespace jv::test

#pragma once
// Asynchronous HTTP(S) GET requests for the game's outside services.
//
// `Get` returns at once; the request runs on the client's worker thread and its completion runs on the
// main thread, in a later frame, through the MainThreadQueue that the loop drains. Every request ends in
// exactly one completion (success, failure or time-out) unless it is cancelled, its owner ends, or the
// client is destroyed first: then its completion never runs. HTTPS requests check the server's certificate and host
// name; every request has a time-out and a limit on the size of the answer. Only http and https addresses are accepted,
// and redirects are not followed (a 3xx answer is returned as it came).
//
// The transport is a seam: tests inject one that delays or fails without a network.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/platform/MainThreadQueue.h"

namespace jv {

enum class HttpError {
    None,
    InvalidAddress,    // not an http or https address
    ConnectionFailed,  // no route, name not found, or the connection was refused
    Timeout,
    TooLarge,     // the answer exceeded maxResponseBytes
    Certificate,  // the server's certificate did not check out
    ErrorStatus,  // the server answered with a status outside 200-299
    Other,
};

struct HttpSettings {
    std::chrono::milliseconds timeout{10000};        // whole request, connection included
    std::chrono::milliseconds connectTimeout{5000};  // connection only
    std::size_t maxResponseBytes = 1024 * 1024;      // bytes of body; more fails with TooLarge
};

struct HttpResponse {
    HttpError error = HttpError::None;
    long status = 0;      // HTTP status, 0 when no answer came
    std::string body;     // as received; kept for error statuses too
    std::string message;  // one line saying what went wrong, empty on success

    bool Ok() const { return error == HttpError::None; }
};

// Performs one request synchronously on the worker thread. `cancelled` turns true when the request should
// stop early; a transport checks it while waiting.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpResponse Get(const std::string& url, const HttpSettings& settings,
                             const std::atomic<bool>& cancelled) = 0;
};

std::unique_ptr<HttpTransport> MakeCurlTransport();

class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(MainThreadQueue& queue, HttpSettings settings = {},
                        std::unique_ptr<HttpTransport> transport = MakeCurlTransport());
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Cancels what is pending and waits for the worker; no completion runs afterwards.
    ~HttpClient();

    // Main thread. The completion runs on the main thread in a later frame, while `owner` lives.
    RequestId Get(const Owner& owner, std::string url, Completion completion);
    // Main thread. The completion of a cancelled request never runs. Unknown ids are ignored.
    void Cancel(RequestId id);

    std::size_t PendingCount() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace jv

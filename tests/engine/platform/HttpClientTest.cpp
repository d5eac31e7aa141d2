/*
 * Runs HttpClient against small local servers and a hand-gated transport to check delivery,
 * failures and cancellation. Answers arrive through a MainThreadQueue that has to be drained, so
 * the tests play the main loop themselves: Loop drains until a condition holds or its time limit
 * passes. Fetch wraps that for a single request. Loop is declared before the client throughout, so
 * the queue is still alive when the client is destroyed.
 */
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/platform/TinyHttpServer.h"
#include "engine/platform/TinyTlsServer.h"

namespace jv {
namespace {

using namespace std::chrono_literals;
using test::TinyHttpServer;

// Plays the loop: one drain a frame until the answer came or too many frames passed.
struct Loop {
    MainThreadQueue queue;
    int frames = 0;

    // The condition is checked before the first drain, so one that already holds costs no frame.
    // Running out of time is not reported, so callers have to check their result afterwards.
    template <class Done>
    void RunUntil(Done done, std::chrono::milliseconds limit = 5s) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
            queue.Drain();
            ++frames;
        }
    }
};

// An empty optional means no callback came within the limit. A request that failed still yields a
// response, with its error set.
std::optional<HttpResponse> Fetch(Loop& loop, const std::string& url, HttpSettings settings = {}) {
    HttpClient client(loop.queue, settings);
    std::optional<HttpResponse> result;
    client.Get(Owner::Forever(), url, [&](const HttpResponse& response) { result = response; });
    loop.RunUntil([&] { return result.has_value(); });
    return result;
}

TEST(HttpClient, GetDeliversTheBodyOnTheMainThreadInALaterFrame) {
    TinyHttpServer server({.body = "DE"});
    Loop loop;
    MainThreadQueue& queue = loop.queue;
    HttpClient client(queue);
    std::optional<HttpResponse> result;
    std::thread::id deliveredOn;
    client.Get(Owner::Forever(), server.Url(), [&](const HttpResponse& response) {
        result = response;
        deliveredOn = std::this_thread::get_id();
    });
    // Even once the worker is done, the drain of the frame that started the request must not deliver it.
    while (queue.PendingCount() == 0) {
        // Watches the count without draining, so the Drain below is the first since Get and is
        // sure to find an entry waiting.
        std::this_thread::sleep_for(1ms);
    }
    queue.Drain();
    EXPECT_FALSE(result.has_value());
    loop.RunUntil([&] { return result.has_value(); });
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Ok()) << result->message;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "DE");
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

// One row pairs a server's behaviour with the client's limits and the error they must produce
// together. The name only labels failed checks.
struct FailureCase {
    const char* name;
    TinyHttpServer::Answer answer;
    HttpSettings settings;
    HttpError expected;
};

TEST(HttpClient, FailuresAreReportedAsSuch) {
    // The numbers leave a wide margin: a 3 s delay against a 200 ms time-out, and 5000 bytes
    // against a limit of 1000. With sendLength off, the excess can only be noticed while the body
    // is arriving. The 503 is a complete answer, yet still has to count as an error.
    const FailureCase cases[] = {
        {"time-out", {.delay = 3s}, {.timeout = 200ms}, HttpError::Timeout},
        {"announced size over limit",
         {.body = std::string(5000, 'x')},
         {.maxResponseBytes = 1000},
         HttpError::TooLarge},
        {"unannounced size over limit",
         {.body = std::string(5000, 'x'), .sendLength = false},
         {.maxResponseBytes = 1000},
         HttpError::TooLarge},
        {"error status", {.status = 503, .body = "busy"}, {}, HttpError::ErrorStatus},
    };
    for (const auto& c : cases) {
        TinyHttpServer server(c.answer);
        Loop loop;
        auto result = Fetch(loop, server.Url(), c.settings);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(result->error, c.expected) << c.name << ": " << result->message;
        EXPECT_FALSE(result->message.empty()) << c.name;
    }
}

TEST(HttpClient, RefusedConnectionAndBadAddressesFail) {
    Loop loop;
    int port = TinyHttpServer::ClosedPort();
    auto refused = Fetch(loop, "http://127.0.0.1:" + std::to_string(port) + "/");
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->error, HttpError::ConnectionFailed) << refused->message;

    // Two foreign schemes, a missing scheme and an empty string. Each is still reported through
    // the callback, so a caller handles bad addresses in the same place as network errors.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "127.0.0.1/", ""}) {
        auto result = Fetch(loop, url);
        ASSERT_TRUE(result.has_value()) << url;
        EXPECT_EQ(result->error, HttpError::InvalidAddress) << url;
    }
}

TEST(HttpClient, HttpsRefusesAnUntrustedCertificate) {
    test::TinyTlsServer server;
    Loop loop;
    auto result = Fetch(loop, server.Url());
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error, HttpError::Certificate) << result->message;
    EXPECT_TRUE(result->body.empty());
}

// A transport that answers only when the test lets it, to hold a request in flight.
class GatedTransport final : public HttpTransport {
public:
    // Keeps a reference to the flag, so the flag has to outlive the transport and the client that
    // owns it.
    explicit GatedTransport(std::atomic<bool>& open) : _open(open) {}
    HttpResponse Get(const std::string&, const HttpSettings&, const std::atomic<bool>& cancelled) override {
        // Cancellation also ends the wait, or a closed gate would block the worker forever. The
        // answer returned is a normal 200 even then, so dropping it is left to the client.
        while (!_open && !cancelled) {
            std::this_thread::sleep_for(1ms);
        }
        return {.status = 200, .body = "late"};
    }

private:
    std::atomic<bool>& _open;
};

TEST(HttpClient, CancelledOrOrphanedRequestsNeverComplete) {
    std::atomic<bool> open{false};
    Loop loop;
    int calls = 0;
    {
        HttpClient client(loop.queue, {}, std::make_unique<GatedTransport>(open));
        auto shortLived = std::make_unique<Owner>();
        // All requests share this counter, so a callback from any of them shows up in the total.
        auto count = [&](const HttpResponse&) { ++calls; };
        auto cancelled = client.Get(Owner::Forever(), "https://example.invalid/", count);
        client.Get(*shortLived, "https://example.invalid/", count);
        client.Get(Owner::Forever(), "https://example.invalid/", count);
        shortLived.reset();
        client.Cancel(cancelled);
        client.Cancel(cancelled);  // twice is harmless
        // The gate opens only after one request was orphaned and another cancelled, so neither
        // could have been answered before that.
        open = true;
        loop.RunUntil([&] { return client.PendingCount() == 0; });
        // Three requests were started, one lost its owner and one was cancelled, which leaves a
        // single callback.
        EXPECT_EQ(calls, 1);

        open = false;
        client.Get(Owner::Forever(), "https://example.invalid/", count);
        // The client dies with this request in flight; its destructor must not hang on the gate.
    }
    open = true;
    // The condition never holds, so this drains for the full 50 ms. A callback that outlived its
    // client would raise the count to 2.
    loop.RunUntil([] { return false; }, 50ms);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace jv

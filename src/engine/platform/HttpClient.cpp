/*
 * Runs HTTP GETs one at a time on a worker thread and brings each answer back to the main thread.
 * Get records the completion in a map that only the main thread touches and queues a job under the
 * mutex. The worker pops the job, calls the transport and posts the response, which Deliver
 * matches to the map by id. A cancel flag shared by the map entry and the job lets the main thread
 * stop work already queued or running.
 */
#include "engine/platform/HttpClient.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/platform/OpenLink.h"

namespace jv {

struct HttpClient::State {
    struct Job {
        RequestId id;
        std::string url;
        std::shared_ptr<std::atomic<bool>> cancelled;
        MainThreadQueue::Ticket startedAt;
    };

    MainThreadQueue& queue;
    HttpSettings settings;
    std::unique_ptr<HttpTransport> transport;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread worker;

    struct Pending {
        std::shared_ptr<std::atomic<bool>> cancelled;
        LifeId owner;
        Completion completion;
    };

    // Main thread only: requests whose completion may still run.
    std::unordered_map<RequestId, Pending> pending;
    RequestId nextId = 1;

    State(MainThreadQueue& q, HttpSettings s, std::unique_ptr<HttpTransport> t)
        : queue(q), settings(s), transport(std::move(t)) {}

    // Runs on the main thread when the queue is drained; the client may be gone by then.
    static void Deliver(const std::weak_ptr<State>& weak, RequestId id, const HttpResponse& response) {
        auto state = weak.lock();
        if (!state) {
            return;
        }
        auto found = state->pending.find(id);
        if (found == state->pending.end()) {
            return;
        }
        // Taken out of the map before the call, since the completion may itself call Get or Cancel
        // and change the map.
        Pending request = std::move(found->second);
        state->pending.erase(found);
        if (request.owner.IsAlive()) {
            request.completion(response);
        }
    }

    static void PostResult(const std::shared_ptr<State>& state, RequestId id, HttpResponse response,
                           MainThreadQueue::Ticket startedAt) {
        std::weak_ptr<State> weak = state;
        state->queue.Post([weak, id, response = std::move(response)] { Deliver(weak, id, response); }, startedAt);
    }

    static void RunWorker(const std::shared_ptr<State>& state) {
        std::unique_lock lock(state->mutex);
        while (true) {
            state->wake.wait(lock, [&] { return state->stopping || !state->jobs.empty(); });
            if (state->stopping) {
                return;
            }
            Job job = std::move(state->jobs.front());
            state->jobs.pop_front();
            // Nothing is posted for a skipped job: Cancel has already erased its entry, so no
            // completion waits for an answer.
            if (job.cancelled->load()) {
                continue;
            }
            // The lock is released for the transfer, so Get can add jobs and the destructor can
            // set the stop flag meanwhile.
            lock.unlock();
            HttpResponse response = state->transport->Get(job.url, state->settings, *job.cancelled);
            PostResult(state, job.id, std::move(response), job.startedAt);
            lock.lock();
        }
    }
};

namespace {

bool IsHttpAddress(const std::string& url) {
    std::string scheme = LinkScheme(url);
    return (scheme == "http" || scheme == "https") && url.find("://") == scheme.size();
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue, HttpSettings settings, std::unique_ptr<HttpTransport> transport)
    : _state(std::make_shared<State>(queue, settings, std::move(transport))) {
    _state->worker = std::thread([state = _state] { State::RunWorker(state); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(_state->mutex);
        // Set under the mutex so the worker cannot miss the wake between testing the flag and
        // going to sleep. The cancel flags let a running transport stop early, which shortens the
        // join.
        _state->stopping = true;
        for (auto& [id, request] : _state->pending) {
            request.cancelled->store(true);
        }
    }
    _state->wake.notify_all();
    _state->worker.join();
    _state->pending.clear();
}

HttpClient::RequestId HttpClient::Get(const Owner& owner, std::string url, Completion completion) {
    RequestId id = _state->nextId++;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    _state->pending.emplace(id, State::Pending{cancelled, owner.Life(), std::move(completion)});
    // The ticket is taken here, not when the answer arrives. With 5 drains begun, the drain
    // numbered 5 passes the result over and number 6 may run it.
    MainThreadQueue::Ticket now = _state->queue.Now();
    if (!IsHttpAddress(url)) {
        State::PostResult(_state, id, {.error = HttpError::InvalidAddress, .message = "not an http(s) address: " + url},
                          now);
        return id;
    }
    {
        std::lock_guard lock(_state->mutex);
        _state->jobs.push_back({id, std::move(url), std::move(cancelled), now});
    }
    _state->wake.notify_one();
    return id;
}

void HttpClient::Cancel(RequestId id) {
    auto found = _state->pending.find(id);
    if (found == _state->pending.end()) {
        return;
    }
    found->second.cancelled->store(true);
    _state->pending.erase(found);
}

// A request whose owner has ended still counts until its answer is delivered.
std::size_t HttpClient::PendingCount() const {
    return _state->pending.size();
}

}  // namespace jv

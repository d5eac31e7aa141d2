// The libcurl transport behind HttpClient: one easy handle a request, on the client's worker thread.

#include <curl/curl.h>

#include <mutex>

#include "engine/platform/HttpClient.h"

namespace jv {
namespace {

// State of one request, shared between Get and the two callbacks through curl's user pointers. It
// must outlive curl_easy_perform, and cancelled must be set because OnProgress dereferences it
// unchecked.
struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancelled = nullptr;
};

// Called for each piece of the body as it arrives. With a limit of 100 and 90 bytes held, a piece
// of 10 still fits, while a piece of 20 is refused whole.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.limit) {
        transfer.tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A nonzero result makes curl abort the transfer, which is how a request is cancelled while it
// runs. ErrorOf has no case for that code, so a cancelled request comes out as Other.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

HttpError ErrorOf(CURLcode code, const Transfer& transfer) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::TooLarge;
        case CURLE_WRITE_ERROR:
            // curl gives the same code for every refused write, so the flag set by OnBody tells an
            // oversized body from other causes.
            return transfer.tooLarge ? HttpError::TooLarge : HttpError::Other;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::ConnectionFailed;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            return HttpError::Certificate;
        default:
            return HttpError::Other;
    }
}

void Configure(CURL* curl, const std::string& url, const HttpSettings& settings, Transfer& transfer) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed: a 302 comes back as it is, and Get reports it as ErrorStatus.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals cannot reach a worker thread safely
    // This limit covers the whole request, connecting included, and the next one only the
    // connecting phase.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    // Lets curl refuse a response by its declared length before reading the body. OnBody counts
    // the bytes that arrive, which also covers a response that declares no length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxResponseBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // curl calls the progress function only when this option is off, so cancelling depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

class CurlTransport final : public HttpTransport {
public:
    CurlTransport() {
        // The flag is static, so curl's global setup runs once however many transports are made.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    HttpResponse Get(const std::string& url, const HttpSettings& settings,
                     const std::atomic<bool>& cancelled) override {
        CURL* curl = curl_easy_init();
        if (curl == nullptr) {
            return {.error = HttpError::Other, .message = "cannot start a request"};
        }
        Transfer transfer{.limit = settings.maxResponseBytes, .cancelled = &cancelled};
        Configure(curl, url, settings, transfer);
        CURLcode code = curl_easy_perform(curl);
        HttpResponse response;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        curl_easy_cleanup(curl);
        response.error = ErrorOf(code, transfer);
        // A body cut short by a failure is dropped. One that came with an error status, such as
        // 404, is kept, since the status is checked only after this.
        if (response.error == HttpError::None) {
            response.body = std::move(transfer.body);
        }
        if (response.error != HttpError::None) {
            response.message = url + ": " + curl_easy_strerror(code);
        } else if (response.status < 200 || response.status > 299) {
            response.error = HttpError::ErrorStatus;
            response.message = url + ": status " + std::to_string(response.status);
        }
        return response;
    }
};

}  // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport() {
    return std::make_unique<CurlTransport>();
}

}  // namespace jv

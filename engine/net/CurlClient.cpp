/*
 * Fetches over HTTP with curl's multi interface, on one worker thread. The main thread files each
 * completion under a number and queues a Transfer; the worker starts it, drives it along with the
 * others and has it report its result. The report is posted back to the main thread, which looks
 * up the number and runs the completion. Only the queue of waiting transfers is shared between the
 * threads, under a mutex. The report holds the completions weakly, so results that arrive after
 * the client is gone are dropped.
 */
#include "net/CurlClient.h"

#include "base/MainQueue.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr const char* allowedSchemes = "http,https";
constexpr long maxRedirects = 5;
constexpr int longestSleepMs = 1000;

/// One request on its way. It reports its response on the worker thread.
class Transfer {
public:
    Transfer(HttpRequest request, std::function<void(HttpResponse)> report)
        : request_(std::move(request)), report_(std::move(report))
    {
    }

    CURL* start()
    {
        handle_.reset(curl_easy_init());
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
        set(CURLOPT_WRITEDATA, &body_);
        // Curl keeps this pointer and does not copy the body, so request_ must stay unchanged
        // until the transfer is over.
        if (request_.isPost)
            set(CURLOPT_POSTFIELDS, request_.body.c_str());
        limitWhereItGoes();
        limitHowLongItTakes();
        trustExtraCertificates();
        return handle_.get();
    }

    void finish(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        // Any answer from the server counts as a success here, so a 404 arrives with its status
        // and body. A failed transfer gives status 0 and drops what had arrived of the body.
        report_(result == CURLE_OK ? HttpResponse{static_cast<int>(status), std::move(body_)}
                                   : HttpResponse{});
    }

private:
    template <class T>
    void set(CURLoption option, T value)
    {
        // The function is variadic and converts nothing, so the value must already have the type
        // that the option expects: numbers are passed as long, hence the 1L.
        curl_easy_setopt(handle_.get(), option, value);
    }

    void limitWhereItGoes()
    {
        set(CURLOPT_PROTOCOLS_STR, allowedSchemes);
        set(CURLOPT_REDIR_PROTOCOLS_STR, allowedSchemes);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_PROXY, ""); // straight to the server, as the WebSockets go
    }

    void limitHowLongItTakes()
    {
        // Neither limit bounds the whole transfer: a body that keeps arriving may take far longer
        // than this.
        const long seconds = static_cast<long>(request_.timeout.count());
        set(CURLOPT_CONNECTTIMEOUT, seconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, seconds);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // giving up does not wait for a name lookup that hangs
    }

    /// The file takes the place of the system's bundle; the system's folder of certificates stays.
    void trustExtraCertificates()
    {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(request_.extraCaFile, ignored))
            set(CURLOPT_CAINFO, request_.extraCaFile.c_str());
    }

    static std::size_t onData(char* data, std::size_t, std::size_t size, void* target)
    {
        std::string& body = *static_cast<std::string*>(target);
        // Subtracting cannot wrap, as the body never grows past the limit. With 8,388,000 bytes of
        // 8,388,608 held, a chunk of 608 fits and one of 609 fails the transfer.
        if (size > HttpResponse::maxBodySize - body.size())
            return CURL_WRITEFUNC_ERROR;
        body.append(data, size);
        return size;
    }

    HttpRequest request_;
    std::function<void(HttpResponse)> report_;
    std::string body_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{nullptr, curl_easy_cleanup};
};

} // namespace

class CurlClient::Worker {
public:
    Worker()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, because run() uses multi_ at once.
        thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
    }

    ~Worker()
    {
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        // The worker has been joined, so running_ can be used without it. Each handle leaves the
        // multi handle before its Transfer cleans it up. Transfers still waiting have no handle
        // yet and may be destroyed later.
        for (const auto& [handle, transfer] : running_)
            curl_multi_remove_handle(multi_, handle);
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void add(std::unique_ptr<Transfer> transfer)
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

private:
    void run(std::stop_token stop)
    {
        while (!stop.stop_requested()) {
            startWaiting();
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            reportFinished();
            // A wakeup that comes before this call is not lost but makes it return at once, so a
            // transfer added since startWaiting does not sit out the sleep.
            curl_multi_poll(multi_, nullptr, 0, longestSleepMs, nullptr);
        }
    }

    std::vector<std::unique_ptr<Transfer>> takeWaiting()
    {
        const std::scoped_lock lock(mutex_);
        // Taking the whole list keeps the lock short: transfers are started without it, and add()
        // does not wait for that.
        return std::exchange(waiting_, {});
    }

    void startWaiting()
    {
        for (auto& transfer : takeWaiting()) {
            CURL* handle = transfer->start();
            // A handle that cannot be added still reports a failure, so its completion is not left
            // waiting.
            if (curl_multi_add_handle(multi_, handle) == CURLM_OK)
                running_[handle] = std::move(transfer);
            else
                transfer->finish(CURLE_FAILED_INIT);
        }
    }

    void reportFinished()
    {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
            // The extracted node keeps the Transfer, and with it the handle, alive until the end
            // of this round. The result is read before the handle is removed, since removing it
            // invalidates the message.
            const auto finished = running_.extract(message->easy_handle);
            finished.mapped()->finish(message->data.result);
            curl_multi_remove_handle(multi_, finished.key());
        }
    }

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::jthread thread_;
};

CurlClient::CurlClient() : completions_(std::make_shared<Completions>()), worker_(std::make_unique<Worker>())
{
}

// Defined here because Worker is incomplete in the header, and destroying the unique_ptr needs the
// whole type.
CurlClient::~CurlClient() = default;

void CurlClient::send(HttpRequest request, Completion completion)
{
    // The entry is taken out of the map before it is called, so a completion may itself send
    // another request.
    const std::uint64_t id = nextId_++;
    (*completions_)[id] = std::move(completion);

    auto report = [id, completions = std::weak_ptr(completions_)](HttpResponse response) {
        postToMainThread([id, completions, response = std::move(response)] {
            if (const auto waiting = completions.lock())
                waiting->extract(id).mapped()(response);
        });
    };
    worker_->add(std::make_unique<Transfer>(std::move(request), std::move(report)));
}

} // namespace engine

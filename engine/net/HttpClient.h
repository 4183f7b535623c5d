#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

struct HttpRequest {
    /// Only http and https are fetched, redirects included.
    std::string url;
    bool isPost = false;
    /// The form that a POST carries.
    std::string body;
    /// Certificates to trust beside the system's own; a file that is not there adds none.
    std::filesystem::path extraCaFile;
    /// How long connecting may take, and after that how long the server may stay silent.
    std::chrono::seconds timeout{10};
};

struct HttpResponse {
    /// A longer body fails the transfer.
    static constexpr std::size_t maxBodySize = 8 << 20;

    /// 0 when the transfer failed, as it does for a certificate that does not verify.
    int status = 0;
    std::string body;
};

/// Fetches without ever making a frame wait.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// `completion` runs once, on the main thread, in a later frame.
    virtual void send(HttpRequest request, Completion completion) = 0;
};

HttpClient& httpClient();

/// Puts `client` in the place of the real one; null restores that.
void setHttpClient(HttpClient* client);

} // namespace engine

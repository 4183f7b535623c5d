/*
 * Turns each call into one engine request and sorts the answer into success or failure by its
 * status alone.
 */
#include "core/net/HttpController.h"

#include "core/AppConfig.h"
#include "core/utils/TextUtils.h"
#include "net/HttpClient.h"

namespace {

constexpr int STATUS_OK = 200;

} // namespace

void HttpController::httpRequest(const std::string& url, REQUEST_TYPE type, const std::string& body,
                                 Callback callback, FailureCallback onFailure)
{
    // The certificate's path is asked for on every request, so a newly loaded configuration counts
    // from the next one.
    engine::HttpRequest request{
        .url = url, .isPost = type != GET, .extraCaFile = AppConfig::getInstance()->caPath()};
    if (request.isPost)
        request.body = upToFirstNul(body);

    auto httpResponse = [callback = std::move(callback),
                         onFailure = std::move(onFailure)](const engine::HttpResponse& response) {
        // Either callback may be left empty, and calling an empty `std::function` throws, hence
        // the checks.
        if (response.status != STATUS_OK) {
            if (onFailure)
                onFailure();
        } else if (callback) {
            callback(response.body);
        }
    };
    engine::httpClient().send(std::move(request), std::move(httpResponse));
}

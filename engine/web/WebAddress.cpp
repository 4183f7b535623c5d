/*
 * Recognises web addresses by their prefix and resolves links with libcurl's URL functions.
 */
#include "web/WebAddress.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

bool isWebAddress(const std::string& address)
{
    return address.starts_with("http://") || address.starts_with("https://");
}

std::string resolveWebAddress(const std::string& base, const std::string& reference)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* resolved = nullptr;
    // Setting a relative reference on a handle that already holds a URL resolves it against that
    // URL: "b.html" on a page at "/x/a.html" leads to "/x/b.html".
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &resolved, 0) != CURLUE_OK)
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(resolved, curl_free);
    return resolved;
}

} // namespace engine

#include "net/HttpClient.h"

#include "base/Service.h"
#include "net/CurlClient.h"

namespace engine {
namespace {

CurlClient* real = nullptr;
HttpClient* replacement = nullptr;

} // namespace

HttpClient& httpClient()
{
    return replacement ? *replacement : *lazyService(real);
}

void setHttpClient(HttpClient* client)
{
    replacement = client;
}

} // namespace engine

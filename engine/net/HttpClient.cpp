/*
 * Forwards both functions to one ReplaceableService, so that they act on the same state.
 */
#include "net/HttpClient.h"

#include "base/Service.h"
#include "net/CurlClient.h"

namespace engine {
namespace {

ReplaceableService<HttpClient, CurlClient> service;

} // namespace

HttpClient& httpClient()
{
    return service.get();
}

void setHttpClient(HttpClient* client)
{
    service.replace(client);
}

} // namespace engine

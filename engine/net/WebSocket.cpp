/*
 * Forwards both accessors to one ReplaceableService, so that they act on the same state;
 * liveSocketCount is defined elsewhere.
 */
#include "net/WebSocket.h"

#include "base/Service.h"
#include "net/BeastClient.h"

namespace engine {
namespace {

ReplaceableService<WebSocketClient, BeastClient> service;

} // namespace

WebSocketClient& webSocketClient()
{
    return service.get();
}

void setWebSocketClient(WebSocketClient* client)
{
    service.replace(client);
}

} // namespace engine

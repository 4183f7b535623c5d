#include "net/WebSocket.h"

#include "base/Service.h"
#include "net/BeastClient.h"

namespace engine {
namespace {

BeastClient* real = nullptr;
WebSocketClient* replacement = nullptr;

} // namespace

WebSocketClient& webSocketClient()
{
    return replacement ? *replacement : *lazyService(real);
}

void setWebSocketClient(WebSocketClient* client)
{
    replacement = client;
}

} // namespace engine

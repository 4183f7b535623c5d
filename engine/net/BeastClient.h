#pragma once

#include "net/WebSocket.h"

namespace engine {

class NetworkThread;

/// Runs all connections on one thread, which lasts as long as the client or any of its sockets.
class BeastClient : public WebSocketClient {
public:
    BeastClient();

    std::unique_ptr<WebSocket> open(const std::string& url, WebSocket::Events events) override;

private:
    std::shared_ptr<NetworkThread> thread_;
};

} // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One connection. Destroying it closes it, after what was sent, and no event follows;
/// its own events may do so.
class WebSocket {
public:
    /// Each runs on the main thread; any may be empty.
    struct Events {
        std::function<void()> onOpen;
        std::function<void(std::string_view message)> onMessage;
        /// The connection could not be made, broke, or was closed by the server.
        std::function<void()> onClose;
    };

    virtual ~WebSocket() = default;

    /// Sends one binary message. It is lost unless the connection is open.
    virtual void send(std::string message) = 0;
};

/// Makes connections without ever making a frame wait.
class WebSocketClient {
public:
    virtual ~WebSocketClient() = default;

    /// `url` is "ws://host:port" or a bare "host:port". The events begin in a later frame.
    virtual std::unique_ptr<WebSocket> open(const std::string& url, WebSocket::Events events) = 0;
};

WebSocketClient& webSocketClient();

/// Puts `client` in the place of the real one; null restores that.
void setWebSocketClient(WebSocketClient* client);

/// How many real connections are opening, open or still closing, for leak checks.
int liveSocketCount();

} // namespace engine

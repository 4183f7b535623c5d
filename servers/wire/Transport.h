#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace standin {

struct Certificate;

struct HttpRequest {
    std::string method;
    std::string path;
    /// What follows the path's "?", still encoded.
    std::string query;
    std::string body;
};

struct HttpResponse {
    unsigned status = 200;
    std::string contentType;
    std::string body;

    static HttpResponse notFound() { return {404, "text/plain", "Not found"}; }
};

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

/// Names one WebSocket connection; never used again for another.
enum class PeerId : std::uint64_t { NONE };

struct WebSocketHandler {
    std::function<void(PeerId, std::string_view message)> onMessage;
    /// Runs once for each connection, whichever side ended it.
    std::function<void(PeerId)> onClosed;
};

/// What a client in the same process must know to tell that nothing is on its way.
struct Traffic {
    /// WebSocket connections, from their first byte to their end.
    std::size_t connections = 0;
    std::uint64_t messagesReceived = 0;
    /// Whether some peer has yet to read a message. A ping follows each burst, and its pong is the receipt.
    bool isDelivering = false;
};

/// The sockets of one loopback address. Handlers run only inside `poll`.
///
/// The constructor and each `serve...` throw, with words for the user, if they cannot have what they ask for.
class Transport {
public:
    explicit Transport(const std::string& address);
    ~Transport();

    void serveHttp(std::uint16_t port, HttpHandler handler);
    void serveHttps(std::uint16_t port, const Certificate& certificate, HttpHandler handler);
    void serveWebSocket(std::uint16_t port, WebSocketHandler handler);

    /// Queues one binary message. Does nothing for a peer that has gone.
    void send(PeerId peer, std::string message);
    /// Ends a connection once its queued messages are out.
    void close(PeerId peer);

    /// Does all that can be done now, after waiting at most `patience` for something to do.
    void poll(std::chrono::milliseconds patience);
    Traffic traffic() const;

private:
    struct Sockets;
    std::unique_ptr<Sockets> sockets_;
};

} // namespace standin

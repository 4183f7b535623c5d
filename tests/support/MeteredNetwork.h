#pragma once

#include "net/HttpClient.h"
#include "net/WebSocket.h"

#include <cstdint>

/// For as long as it lives, passes the game's traffic on to the real network and keeps count of it.
class MeteredNetwork final : engine::HttpClient, engine::WebSocketClient {
public:
    MeteredNetwork();
    ~MeteredNetwork() override;

    /// Whether a transfer has yet to end, or a connection to open.
    bool isWaiting() const { return transfers_.use_count() > 1 || opening_.use_count() > 1; }
    /// The connections that are opening or open.
    std::size_t connections() const { return connections_.use_count() - 1; }
    std::uint64_t messagesSent() const { return messagesSent_; }

    /// Stops waiting for the transfers under way, whose answers a restart has dropped.
    void forgetTransfers() { transfers_ = std::make_shared<char>(); }

private:
    class Socket;
    /// Counts its copies.
    using Tally = std::shared_ptr<void>;

    void send(engine::HttpRequest request, Completion completion) override;
    std::unique_ptr<engine::WebSocket> open(const std::string& url,
                                            engine::WebSocket::Events events) override;

    Tally transfers_ = std::make_shared<char>();
    Tally opening_ = std::make_shared<char>();
    Tally connections_ = std::make_shared<char>();
    std::uint64_t messagesSent_ = 0;
};

#pragma once

#include "support/FakeServer.h"

/// While it lives, connections to the hall's port reach `hall` and all others reach `game`.
class FakeSockets : private engine::WebSocketClient {
public:
    FakeSockets(FakeServer& hall, FakeServer& game);
    ~FakeSockets() override;

private:
    std::unique_ptr<engine::WebSocket> open(const std::string& url,
                                            engine::WebSocket::Events events) override;

    FakeServer& hall_;
    FakeServer& game_;
};

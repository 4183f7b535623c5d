/*
 * Routes each new connection to one of two fake servers by the port in its URL.
 */
#include "support/FakeSockets.h"

#include "Hall/utils/HallWSController.h"

FakeSockets::FakeSockets(FakeServer& hall, FakeServer& game) : hall_(hall), game_(game)
{
    engine::setWebSocketClient(this);
}

FakeSockets::~FakeSockets()
{
    engine::setWebSocketClient(nullptr);
}

std::unique_ptr<engine::WebSocket> FakeSockets::open(const std::string& url, engine::WebSocket::Events events)
{
    // The colon makes the whole port count: ":80" does not match a URL ending in ":1080".
    FakeServer& server = url.ends_with(':' + std::to_string(HallWSController::PORT)) ? hall_ : game_;
    return server.open(url, std::move(events));
}

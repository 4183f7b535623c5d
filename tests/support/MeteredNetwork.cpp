/*
 * Stands in front of the real network clients and counts what passes. Each transfer or socket
 * holds a copy of a shared pointer, so the use count less the member's own copy is the number
 * under way. Letting go of a copy is all it takes to count down.
 */
#include "support/MeteredNetwork.h"

using namespace engine;

class MeteredNetwork::Socket final : public WebSocket {
public:
    Socket(MeteredNetwork& network, WebSocketClient& client, const std::string& url, Events events)
        : network_(network), opening_(network.opening_), connected_(network.connections_)
    {
        // The tally is released before the client's handler runs, so messages sent from within
        // `onOpen` are counted.
        events.onOpen = [this, onOpen = events.onOpen] {
            opening_.reset();
            if (onOpen)
                onOpen();
        };
        events.onClose = [this, onClose = events.onClose] {
            opening_.reset();
            connected_.reset();
            if (onClose)
                onClose();
        };
        real_ = client.open(url, std::move(events));
    }

    void send(std::string message) override
    {
        if (connected_ && !opening_)
            ++network_.messagesSent_;
        real_->send(std::move(message));
    }

private:
    MeteredNetwork& network_;
    Tally opening_;
    Tally connected_;
    // Declared last and so destroyed first, while the tallies that its handlers reset still exist.
    std::unique_ptr<WebSocket> real_;
};

MeteredNetwork::MeteredNetwork()
{
    setHttpClient(this);
    setWebSocketClient(this);
}

MeteredNetwork::~MeteredNetwork()
{
    setHttpClient(nullptr);
    setWebSocketClient(nullptr);
}

// The real clients end with each restart, so they are looked up anew for each use.

void MeteredNetwork::send(HttpRequest request, Completion completion)
{
    // With this object unset, `httpClient()` gives the real client; otherwise the call would come
    // straight back here.
    setHttpClient(nullptr);
    // Copies of the completion share one `Tally`, so resetting it through one copy ends the count
    // for all.
    httpClient().send(std::move(request), [underWay = std::make_shared<Tally>(transfers_),
                                           completion = std::move(completion)](const HttpResponse& response) {
        underWay->reset();
        completion(response);
    });
    setHttpClient(this);
}

std::unique_ptr<WebSocket> MeteredNetwork::open(const std::string& url, WebSocket::Events events)
{
    setWebSocketClient(nullptr);
    auto socket = std::make_unique<Socket>(*this, webSocketClient(), url, std::move(events));
    setWebSocketClient(this);
    return socket;
}

#pragma once

#include "net/HttpClient.h"
#include "net/WebSocket.h"

#include <map>

/// For as long as it lives, stands between the game and the network that was there before. It can show what
/// arrives, keep it waiting, or hand the game something else.
class Wiretap final : engine::HttpClient, engine::WebSocketClient {
public:
    using Delivery = Completion;

    /// Requests to any other host than `address` fail, so that no damaged URL is ever followed.
    explicit Wiretap(std::string address);
    ~Wiretap() override;

    /// Sees each frame as the game gets it.
    std::function<void(const std::string& url, std::string_view frame)> onFrame;
    /// Delivers each answer in the wiretap's place.
    std::function<void(const engine::HttpRequest&, const engine::HttpResponse&, const Delivery&)> onAnswer;
    /// How many seconds the next arrival is to wait. Answers may overtake each other; a connection's frames
    /// stay in order.
    std::function<float()> lateness;

    /// Delivers what has waited long enough.
    void advance(float seconds);
    /// Drops what waits, as the end of the process does.
    void clear() { waiting_.clear(); }

private:
    class Socket;

    void send(engine::HttpRequest request, Completion completion) override;
    std::unique_ptr<engine::WebSocket> open(const std::string& url,
                                            engine::WebSocket::Events events) override;
    /// Gives the time at which `delivery` is due, which is not before `earliest`.
    double deliverLate(std::function<void()> delivery, double earliest = 0);

    const std::string address_;
    engine::HttpClient& http_ = engine::httpClient();
    engine::WebSocketClient& sockets_ = engine::webSocketClient();
    double clock_ = 0;
    std::multimap<double, std::function<void()>> waiting_;
};

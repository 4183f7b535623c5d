#pragma once

#include "net/HttpClient.h"
#include "net/WebSocket.h"
#include "soak/tools/Chance.h"

#include <map>

/// For as long as it lives, stands between the game and the network that was there before. It can show what
/// arrives, keep it waiting, or hand the game something else.
class Wiretap final : engine::HttpClient, engine::WebSocketClient {
public:
    using Delivery = Completion;

    /// Requests to any other host than `address` fail, so that no damaged URL is ever followed.
    Wiretap(std::string address, std::uint32_t seed);
    ~Wiretap() override;

    /// Sees each frame as the game gets it.
    std::function<void(const std::string& url, std::string_view frame)> onFrame;
    /// Delivers each answer in the wiretap's place.
    std::function<void(const engine::HttpRequest&, const engine::HttpResponse&, const Delivery&)> onAnswer;
    /// How many seconds an arrival is to wait, drawn from `luck`. Answers may overtake each other; a
    /// connection's frames stay in order.
    ///
    /// The network hands arrivals over in an order of its own, which changes with the machine's load. So each
    /// request and each connection draws from a luck of its own, given out in the order of the game's calls,
    /// and arrivals due at the same time keep that order too: the same seed plays the same way everywhere.
    std::function<float(Chance& luck)> lateness;

    /// Delivers what has waited long enough.
    void advance(float seconds);
    /// Drops what waits, as the end of the process does.
    void clear() { waiting_.clear(); }

private:
    class Socket;

    void send(engine::HttpRequest request, Completion completion) override;
    std::unique_ptr<engine::WebSocket> open(const std::string& url,
                                            engine::WebSocket::Events events) override;
    /// The place of an arrival among those due at the same time: its request or connection, then its frame.
    using Rank = std::pair<std::uint32_t, std::uint32_t>;

    float latenessOf(Chance& luck) { return lateness ? lateness(luck) : 0; }
    /// Gives the time at which `delivery` is due: `wait` from now, and not before `earliest`.
    double deliverLate(std::function<void()> delivery, float wait, Rank rank, double earliest = 0);

    const std::string address_;
    engine::HttpClient& http_ = engine::httpClient();
    engine::WebSocketClient& sockets_ = engine::webSocketClient();
    Chance luck_;
    std::uint32_t calls_ = 0;
    double clock_ = 0;
    std::map<std::pair<double, Rank>, std::function<void()>> waiting_;
};

/*
 * Puts itself in front of the game's HTTP and WebSocket clients, passes calls on to the real ones
 * and holds what comes back in a queue. The queue is sorted by due time, then by the number of the
 * call and of the frame. Nothing leaves it until advance moves the clock, so deliveries run inside
 * that call.
 */
#include "soak/tools/Wiretap.h"

#include <algorithm>

using namespace engine;

// A connection whose arriving frames go through the tap's queue, while outgoing messages pass
// straight on. It takes its number and its own luck from the tap when it is opened.
class Wiretap::Socket final : public WebSocket {
public:
    Socket(Wiretap& tap, const std::string& url, Events events)
        : receiver_(
              std::make_shared<Receiver>([&tap, url, receive = events.onMessage](std::string_view frame) {
                  if (tap.onFrame)
                      tap.onFrame(url, frame);
                  receive(frame);
              })),
          luck_(tap.luck_.bits()), call_(++tap.calls_)
    {
        // The game's handler was copied into `receiver_` above, so it can be replaced here before
        // the real connection gets the events.
        events.onMessage = [this, &tap](std::string_view frame) {
            // The frame is copied because the view ends with this call. The weak pointer lets a
            // frame that falls due after the socket's end vanish, and the lock keeps the handler
            // alive while it runs, even if it closes the socket.
            const auto delivery = [receiver = std::weak_ptr(receiver_), frame = std::string(frame)] {
                if (const auto stillOpen = receiver.lock())
                    (*stillOpen)(frame);
            };
            // Passing the last due time keeps frames in order: if the first is due at 5.0 and the
            // second draws 4.2, the second also becomes due at 5.0, and its higher frame number
            // puts it behind.
            lastDue_ = tap.deliverLate(delivery, tap.latenessOf(luck_), {call_, ++frames_}, lastDue_);
        };
        real_ = tap.sockets_.open(url, std::move(events));
    }

    void send(std::string message) override { real_->send(std::move(message)); }

private:
    using Receiver = std::function<void(std::string_view)>;

    std::shared_ptr<Receiver> receiver_;
    Chance luck_;
    const std::uint32_t call_;
    std::uint32_t frames_ = 0;
    double lastDue_ = 0;
    // Declared last and so destroyed first, while the members that its callback uses still exist.
    std::unique_ptr<WebSocket> real_;
};

Wiretap::Wiretap(std::string address, std::uint32_t seed) : address_(std::move(address)), luck_(seed)
{
    // The members have already picked up the previous clients by now; the destructor puts those
    // back.
    setHttpClient(this);
    setWebSocketClient(this);
}

Wiretap::~Wiretap()
{
    setHttpClient(&http_);
    setWebSocketClient(&sockets_);
}

void Wiretap::advance(float seconds)
{
    clock_ += seconds;
    // Each entry leaves the map before it runs, so a delivery may add others or clear the queue.
    // One added with no wait still goes out in this same call.
    while (!waiting_.empty() && waiting_.begin()->first.first <= clock_)
        waiting_.extract(waiting_.begin()).mapped()();
}

double Wiretap::deliverLate(std::function<void()> delivery, float wait, Rank rank, double earliest)
{
    const double due = std::max(earliest, clock_ + wait);
    waiting_.emplace(std::pair{due, rank}, std::move(delivery));
    return due;
}

// The network below puts itself in front again with each use.

void Wiretap::send(HttpRequest request, Completion completion)
{
    // Number and wait are drawn before the host is looked at, so a request that gets turned away
    // uses up as much luck as one that goes through.
    const Rank rank{++calls_, 0};
    const float wait = latenessOf(luck_);
    // The colon is part of the match, so a longer host name that merely begins with `address_`
    // does not pass.
    if (!request.url.starts_with("http://" + address_ + ':') &&
        !request.url.starts_with("https://" + address_ + ':')) {
        deliverLate([completion] { completion({}); }, wait, rank);
        return;
    }
    http_.send(request,
               [this, request, completion = std::move(completion), wait, rank](const HttpResponse& response) {
                   deliverLate(
                       [this, request, completion, response] {
                           // Looked up at delivery, so a handler set or removed while the answer
                           // waited takes effect.
                           if (onAnswer)
                               onAnswer(request, response, completion);
                           else
                               completion(response);
                       },
                       wait, rank);
               });
    setHttpClient(this);
}

std::unique_ptr<WebSocket> Wiretap::open(const std::string& url, WebSocket::Events events)
{
    auto socket = std::make_unique<Socket>(*this, url, std::move(events));
    setWebSocketClient(this);
    return socket;
}

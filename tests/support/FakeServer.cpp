/*
 * Plays a server in memory by calling the client's event handlers directly. The client's `Socket`
 * owns the `Link` and the server keeps weak pointers, so a connection is gone once its socket is
 * destroyed. Pushed messages go to the latest link, while messages sent over open links gather in
 * `frames_`.
 */
#include "support/FakeServer.h"

#include "base/MainQueue.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t HEADER_SIZE = 4;
constexpr std::size_t COMMAND_BYTE = 3;

} // namespace

struct FakeServer::Link {
    engine::WebSocket::Events events;
    bool isOpen = false;

    void accept()
    {
        // The flag is set before `onOpen` runs, so what the client sends from that handler is
        // recorded. A second call does nothing.
        if (!std::exchange(isOpen, true) && events.onOpen)
            events.onOpen();
    }
};

class FakeServer::Socket : public engine::WebSocket {
public:
    Socket(FakeServer& server, std::shared_ptr<Link> link) : server_(server), link_(std::move(link)) {}

    void send(std::string message) override
    {
        if (link_->isOpen)
            server_.frames_.push_back(std::move(message));
    }

private:
    FakeServer& server_;
    std::shared_ptr<Link> link_;
};

std::unique_ptr<engine::WebSocket> FakeServer::open(const std::string& url, engine::WebSocket::Events events)
{
    const auto link = std::make_shared<Link>(Link{std::move(events)});
    url_ = url;
    links_.push_back(link);
    engine::postToMainThread([waiting = links_.back()] {
        // The locked pointer keeps the link alive while its handler runs, even if the handler
        // destroys the socket.
        if (const auto stillWaiting = waiting.lock())
            stillWaiting->accept();
    });
    return std::make_unique<Socket>(*this, link);
}

void FakeServer::accept()
{
    if (links_.empty())
        throw std::runtime_error("the client has not connected");
    if (const auto link = links_.back().lock())
        link->accept();
}

void FakeServer::push(int command, std::string_view payload)
{
    // The payload's length leads, low byte first: 300 bytes give 44 and 1. Two bytes hold at most
    // 65,535.
    std::string frame{static_cast<char>(payload.size() % 256), static_cast<char>(payload.size() / 256), '\0',
                      static_cast<char>(command)};
    pushBytes(frame.append(payload));
}

void FakeServer::pushBytes(std::string_view message)
{
    // A waiting connection opens first, so `onOpen` comes before the message. That handler may
    // drop the socket, hence the new lock.
    accept();
    if (const auto link = links_.back().lock())
        link->events.onMessage(message);
}

std::vector<int> FakeServer::sentCommands() const
{
    std::vector<int> commands;
    for (const std::string& frame : frames_)
        commands.push_back(frame.at(COMMAND_BYTE));
    return commands;
}

int FakeServer::connections() const
{
    return static_cast<int>(std::ranges::count(links_, false, &std::weak_ptr<Link>::expired));
}

std::vector<std::string> FakeServer::payloadsOf(int command) const
{
    std::vector<std::string> payloads;
    for (const std::string& frame : frames_) {
        if (frame.at(COMMAND_BYTE) == command)
            payloads.push_back(frame.substr(HEADER_SIZE));
    }
    return payloads;
}

#pragma once

#include "Backend.h"
#include "wire/Frame.h"

namespace standin {

/// A WebSocket port that speaks in frames: the base of the hall and of the game servers.
class FrameServer {
public:
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

protected:
    FrameServer(Backend& backend, std::string name, std::uint16_t port);
    ~FrameServer() = default;

    /// May throw a `Refusal`, which is logged; the connection stays open.
    virtual void onFrame(PeerId peer, const Frame& frame) = 0;
    virtual void onClosed(PeerId peer) = 0;

    template <class Message>
    void send(PeerId peer, const Message& message)
    {
        backend_.transport.send(peer, Frame::of(message));
    }

    void note(std::string_view text) { backend_.log.note(name_, text); }

    Backend& backend_;

private:
    void onMessage(PeerId peer, std::string_view bytes);

    std::string name_;
};

} // namespace standin

/*
 * Opens a WebSocket port and hands each message, as a Frame, to the derived class; a Refusal ends
 * here as a log entry.
 */
#include "wire/FrameServer.h"

#include "common/Refusal.h"

namespace standin {

FrameServer::FrameServer(Backend& backend, std::string name, std::uint16_t port)
    : backend_(backend), name_(std::move(name))
{
    // The handlers hold this, so the server must stay in place while they can be called.
    backend_.transport.serveWebSocket(
        port, {.onMessage = [this](PeerId peer, std::string_view bytes) { onMessage(peer, bytes); },
               .onClosed = [this](PeerId peer) { onClosed(peer); }});
}

void FrameServer::onMessage(PeerId peer, std::string_view bytes)
{
    std::string request = "a message";
    try {
        const Frame frame(bytes);
        request = "command " + std::to_string(frame.command());
        onFrame(peer, frame);
    } catch (const Refusal& refusal) {
        backend_.log.refused(name_, request, refusal.what());
    }
}

} // namespace standin

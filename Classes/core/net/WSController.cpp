/*
 * Packs and unpacks frames on one WebSocket and passes them to a receiver. What arrives goes from
 * `onMessage`, which checks the header, through `receive` into the queue, which `deliverQueue`
 * empties while there is a receiver. The answers that `sendOrAnswer` makes up take the same queue
 * and so keep their place in the order.
 */
#include "core/net/WSController.h"

#include "scene/Node.h"

namespace {

constexpr std::size_t HEADER_SIZE = 4;
constexpr std::size_t COMMAND_BYTE = 3;
constexpr std::size_t MAX_PAYLOAD_SIZE = 0xFFFF;

} // namespace

void WSController::connect(const std::string& url, std::function<void()> onOpen)
{
    // Also forgets an earlier drop, which would otherwise make `sendOrAnswer` answer for the
    // server on the new connection.
    closeConnect();
    msgQueue_.clear();
    socket_ = engine::webSocketClient().open(
        url, {.onOpen = std::move(onOpen),
              .onMessage = [this](std::string_view frame) { onMessage(frame); },
              .onClose = [this] { hasDropped_ = true; }});
}

void WSController::closeConnect()
{
    socket_.reset();
    hasDropped_ = false;
}

void WSController::sendMsg(std::string_view payload, int cmd)
{
    if (!socket_ || payload.size() > MAX_PAYLOAD_SIZE)
        return;
    // A payload of 300 bytes under command 5 starts with 2C 01 00 05 in hexadecimal, as 300 is 1 *
    // 256 + 44.
    std::string frame{static_cast<char>(payload.size() & 0xFF), static_cast<char>(payload.size() >> 8), '\0',
                      static_cast<char>(cmd)};
    frame += payload;
    socket_->send(std::move(frame));
}

void WSController::setOnRecvCallback(Receiver receiver)
{
    install(std::move(receiver), std::nullopt);
}

void WSController::setOnRecvCallback(engine::Node& owner, Receiver receiver)
{
    install(std::move(receiver), owner.lifetime());
}

void WSController::install(Receiver receiver, std::optional<std::weak_ptr<void>> lifetime)
{
    onRecvCallback_ = receiver ? std::make_shared<const Receiver>(std::move(receiver)) : nullptr;
    receiverLifetime_ = std::move(lifetime);
    deliverQueue();
}

void WSController::onMessage(std::string_view frame)
{
    if (frame.size() < HEADER_SIZE)
        return;
    // Without the casts a length byte above 127 would turn negative where `char` is signed.
    const std::size_t length = static_cast<unsigned char>(frame[0]) | static_cast<unsigned char>(frame[1])
                                                                          << 8;
    if (frame.size() < HEADER_SIZE + length)
        return;
    // The command is read as signed, so the byte 0x81 arrives as -127. Bytes beyond the stated
    // length are ignored.
    receive(static_cast<signed char>(frame[COMMAND_BYTE]), std::string(frame.substr(HEADER_SIZE, length)));
}

void WSController::receive(int cmd, std::string payload)
{
    msgQueue_.push_back({cmd, std::move(payload)});
    deliverQueue();
}

bool WSController::hasReceiver() const
{
    return onRecvCallback_ && !(receiverLifetime_ && receiverLifetime_->expired());
}

void WSController::deliverQueue()
{
    // The receiver is checked before each frame, so one that empties itself leaves the rest
    // waiting.
    while (!msgQueue_.empty() && hasReceiver()) {
        // The call may change both the queue and the receiver, so neither is borrowed.
        const RECV_MSG_TEMP message = std::move(msgQueue_.front());
        msgQueue_.pop_front();
        const auto receiver = onRecvCallback_;
        (*receiver)(message.cmd, message.data.data(), static_cast<int>(message.data.size()));
    }
}

#pragma once

#include "net/WebSocket.h"

#include <deque>
#include <optional>

namespace engine {
class Node;
}

/// A connection to one of the three servers. Each WebSocket message is one frame: the payload's length
/// in two little-endian bytes, a zero, the command, the payload. Frames go to the one receiver, and
/// wait in order while there is none. A connection that drops is not made again, and the drop is not
/// reported as such: what is sent after it is lost, but for the request that `sendOrAnswer` answers
/// in the server's place.
class WSController {
public:
    /// The payload is good only during the call; see core/net/ParseMessage.h.
    using Receiver = std::function<void(int cmd, const char* data, int len)>;

    WSController() = default;
    WSController(const WSController&) = delete;
    WSController& operator=(const WSController&) = delete;
    virtual ~WSController() = default;

    /// Closes the socket from before, drops the frames that wait, and keeps the receiver.
    void connect(const std::string& url, std::function<void()> onOpen);
    /// Keeps the receiver and the frames that wait.
    void closeConnect();

    /// Lost unless the socket is open; refused when the payload is over 65535 bytes.
    void sendMsg(std::string_view payload, int cmd);

    /// Hands `receiver` the frames that wait before it returns; an empty one makes frames wait.
    /// A receiver may replace or empty itself while it is being called.
    void setOnRecvCallback(Receiver receiver);
    /// The same for a receiver that counts as emptied once `owner` has left the stage.
    void setOnRecvCallback(engine::Node& owner, Receiver receiver);

protected:
    /// Sends a protobuf message under its own command, which it fills in.
    template <class Message>
    void send(Message message)
    {
        message.set_command(message.command());
        sendMsg(message.SerializePartialAsString(), message.command());
    }

    /// Connects, and sends `login` when the socket opens.
    template <class Message>
    void connectAndSend(const std::string& url, Message login)
    {
        connect(url, [this, login = std::move(login)] { send(login); });
    }

    /// Sends `request`. If the connection has dropped, the receiver gets `answer` in the server's place:
    /// for the one request without whose answer the player would be stuck.
    template <class Request, class Answer>
    void sendOrAnswer(Request request, const Answer& answer)
    {
        if (hasDropped_)
            receive(answer.command(), answer.SerializePartialAsString());
        else
            send(std::move(request));
    }

private:
    struct RECV_MSG_TEMP {
        int cmd;
        std::string data;
    };

    void install(Receiver receiver, std::optional<std::weak_ptr<void>> lifetime);
    void onMessage(std::string_view frame);
    void receive(int cmd, std::string payload);
    bool hasReceiver() const;
    void deliverQueue();

    std::unique_ptr<engine::WebSocket> socket_;
    bool hasDropped_ = false;
    std::shared_ptr<const Receiver> onRecvCallback_;
    std::optional<std::weak_ptr<void>> receiverLifetime_;
    std::deque<RECV_MSG_TEMP> msgQueue_;
};

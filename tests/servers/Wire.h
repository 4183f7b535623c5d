#pragma once

#include "net/WebSocket.h"
#include "wire/Frame.h"

#include <vector>

/// A bare connection to one of the servers, for saying what the game never would, or for a second player.
class Wire {
public:
    /// What is sent before the connection opens goes out when it does.
    Wire(const std::string& host, int port)
        : socket_(engine::webSocketClient().open(
              host + ':' + std::to_string(port),
              {.onOpen = [this] { flush(); },
               .onMessage = [this](std::string_view frame) { received_.emplace_back(frame); },
               .onClose = [this] { isOpen_ = false; }}))
    {
    }
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    template <class Message>
    void send(const Message& message)
    {
        sendBytes(standin::Frame::of(message));
    }

    void sendBytes(std::string bytes)
    {
        unsent_.push_back(std::move(bytes));
        if (isOpen_)
            flush();
    }

    /// Every `Message` that has arrived, oldest first.
    template <class Message>
    std::vector<Message> all() const
    {
        std::vector<Message> messages;
        for (const std::string& bytes : received_) {
            if (const standin::Frame frame(bytes); frame.command() == Message().command())
                messages.push_back(frame.as<Message>());
        }
        return messages;
    }

    /// Throws if none has arrived.
    template <class Message>
    Message last() const
    {
        const std::vector<Message> messages = all<Message>();
        return messages.at(messages.size() - 1);
    }

    bool isOpen() const { return isOpen_; }

private:
    void flush()
    {
        isOpen_ = true;
        for (std::string& bytes : unsent_)
            socket_->send(std::move(bytes));
        unsent_.clear();
    }

    std::vector<std::string> unsent_;
    std::vector<std::string> received_;
    bool isOpen_ = false;
    std::unique_ptr<engine::WebSocket> socket_;
};

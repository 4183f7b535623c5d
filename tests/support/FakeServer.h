#pragma once

#include "net/WebSocket.h"

#include <stdexcept>
#include <vector>

/// The far end of a connection, played by the test. It accepts a connection in the next frame.
class FakeServer {
public:
    /// Accepts the connection that waits now, without a frame.
    void accept();
    /// Delivers a protobuf message at once, under its own command; it may lack required fields.
    template <class Message>
    void push(Message message)
    {
        message.set_command(message.command());
        push(message.command(), message.SerializePartialAsString());
    }
    void push(int command, std::string_view payload);
    /// Delivers a WebSocket message that need not be a frame. Like the others, it is lost when the
    /// client has closed, and fails the test when it has never connected.
    void pushBytes(std::string_view message);

    /// The client's messages under the command of `Message`, oldest first. One that is not complete
    /// fails the test.
    template <class Message>
    std::vector<Message> sent() const
    {
        std::vector<Message> messages;
        for (const std::string& payload : payloadsOf(Message().command())) {
            if (!messages.emplace_back().ParseFromString(payload))
                throw std::runtime_error("the client sent a bad " + Message().GetTypeName());
        }
        return messages;
    }
    template <class Message>
    Message last() const
    {
        const auto messages = sent<Message>();
        if (messages.empty())
            throw std::runtime_error("the client sent no " + Message().GetTypeName());
        return messages.back();
    }
    template <class Message>
    int count() const
    {
        return static_cast<int>(payloadsOf(Message().command()).size());
    }
    std::vector<int> sentCommands() const;
    const std::vector<std::string>& sentFrames() const { return frames_; }
    /// Forgets what was sent.
    void clear() { frames_.clear(); }

    /// Where the client connected last.
    const std::string& url() const { return url_; }
    /// How many connections the client holds, accepted or not.
    int connections() const;
    bool isConnected() const { return connections() > 0; }

    /// The client's end of a new connection.
    std::unique_ptr<engine::WebSocket> open(const std::string& url, engine::WebSocket::Events events);

private:
    struct Link;
    class Socket;

    std::vector<std::string> payloadsOf(int command) const;

    std::vector<std::weak_ptr<Link>> links_;
    std::vector<std::string> frames_;
    std::string url_;
};

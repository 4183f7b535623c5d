#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
class MessageLite;
}

namespace standin {

/// One message from a client. It views the bytes received, so it is good only while it is being handled.
class Frame {
public:
    /// Refuses anything but exactly one well-formed frame.
    explicit Frame(std::string_view bytes);

    int command() const { return command_; }

    /// The payload as a `Message`. Refuses one that is malformed, lacks a required field, or whose own
    /// `command` is not the frame's.
    template <class Message>
    Message as() const
    {
        Message message;
        parseInto(message);
        requireCommand(message.command());
        return message;
    }

    /// The frame that carries `message`. Its `command` and `result` are sent even if left at their defaults;
    /// any other required field that is not set is the caller's fault, and throws.
    template <class Message>
    static std::string of(Message message)
    {
        message.set_command(message.command());
        if constexpr (requires { message.result(); })
            message.set_result(message.result());
        return encode(message.command(), message);
    }

private:
    static std::string encode(int command, const google::protobuf::MessageLite& message);
    void parseInto(google::protobuf::MessageLite& message) const;
    void requireCommand(int command) const;

    int command_;
    std::string_view payload_;
};

} // namespace standin

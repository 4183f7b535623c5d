#pragma once

#include <optional>

/// The protobuf message in a received payload, or none when the bytes are not valid on the wire: the
/// default `result` of a half-read answer would pass for success. Missing fields read as their defaults.
template <class Message>
std::optional<Message> parseMessage(const char* data, int len)
{
    Message message;
    if (!message.ParsePartialFromArray(data, len))
        return std::nullopt;
    return message;
}

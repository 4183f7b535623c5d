/*
 * Turns received bytes into checked messages, and messages into bytes to send. The constructor
 * checks the header and keeps a view of the payload, which as() parses; of() goes through encode
 * to build the whole frame.
 */
#include "wire/Frame.h"

#include "common/Refusal.h"

#include <google/protobuf/message_lite.h>

namespace standin {

namespace {

/// The payload's length (low byte first), a zero, and the command.
constexpr std::size_t HEADER_SIZE = 4;
constexpr std::size_t LARGEST_PAYLOAD = 0xFFFF;

} // namespace

Frame::Frame(std::string_view bytes)
{
    require(bytes.size() >= HEADER_SIZE, "it is shorter than a frame's header");
    // A plain char may be signed, and a byte such as 0xFF would then become negative.
    const auto byte = [bytes](std::size_t index) -> std::size_t {
        return static_cast<unsigned char>(bytes[index]);
    };
    command_ = static_cast<int>(byte(3));
    payload_ = bytes.substr(HEADER_SIZE);
    // Length bytes 0x2C and 0x01 give 44 + 256, so exactly 300 bytes must follow the header.
    require(payload_.size() == (byte(0) | byte(1) << 8), "its length field does not match its payload");
    require(byte(2) == 0, "its third byte is not zero");
}

std::string Frame::encode(int command, const google::protobuf::MessageLite& message)
{
    // A field left unset is an error of the server, so this is no Refusal and onMessage does not
    // catch it.
    if (!message.IsInitialized())
        throw std::logic_error("cannot send " + message.GetTypeName() + " without " +
                               message.InitializationErrorString());

    const std::string payload = message.SerializeAsString();
    require(payload.size() <= LARGEST_PAYLOAD, "its answer does not fit a frame");
    const std::string header{static_cast<char>(payload.size()), static_cast<char>(payload.size() >> 8), 0,
                             static_cast<char>(command)};
    return header + payload;
}

void Frame::parseInto(google::protobuf::MessageLite& message) const
{
    // The partial parse accepts missing fields, so that they get their own message below.
    require(message.ParsePartialFromArray(payload_.data(), static_cast<int>(payload_.size())),
            "its payload is no " + message.GetTypeName());
    require(message.IsInitialized(), "it lacks " + message.InitializationErrorString());
}

void Frame::requireCommand(int command) const
{
    require(command == command_, "its payload says command " + std::to_string(command));
}

} // namespace standin

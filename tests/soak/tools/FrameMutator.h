#pragma once

#include "soak/tools/Chance.h"

#include <google/protobuf/message.h>

#include <map>
#include <memory>
#include <vector>

/// Makes wrong frames out of right ones, for one server's schema.
class FrameMutator {
public:
    FrameMutator(const google::protobuf::FileDescriptor& schema, Chance& chance);

    static int commandOf(const std::string& frame);

    /// Notes the values in a right frame, so that wrong ones can name real players, pieces and tiles.
    void learn(const std::string& frame);

    /// `frame` with a few of its fields changed, or less often a few of its bytes.
    std::string mutated(const std::string& frame);
    /// Any message of the schema, filled at random.
    std::string invented();

private:
    using Message = google::protobuf::Message;
    using Field = google::protobuf::FieldDescriptor;

    /// Null when no message of the schema has the frame's command and fits its payload.
    std::unique_ptr<Message> parsed(const std::string& frame) const;
    void learn(const Message& message);
    void mutate(Message& message, int depth);
    void mutateList(Message& message, const Field& field, int depth);
    void fill(Message& message, int depth);
    /// Sets the field, or adds to it if it is a list.
    void put(Message& message, const Field& field, int depth);
    std::int64_t numberFor(const Field& field);
    std::string textFor(const Field& field);

    Chance& chance_;
    std::multimap<int, const Message*> prototypes_;
    /// By the name of their field.
    std::map<std::string, std::vector<std::int64_t>> knownNumbers_;
    std::map<std::string, std::vector<std::string>> knownTexts_;
};

/*
 * Turns recorded frames into damaged ones and builds others from nothing, working on protobuf
 * messages through reflection. A frame is parsed by trying the schema's messages that have its
 * command; what `learn` finds in it goes into pools of known values, which `put` later draws on
 * when it writes a field. Learning first therefore makes the wrong frames more plausible, though
 * it is not required. `mutate` and `fill` walk nested messages and both write through `put`. All
 * luck comes from the shared Chance, so the same seed and the same calls give the same frames.
 */
#include "soak/tools/FrameMutator.h"

#include "soak/tools/Mutations.h"

#include <google/protobuf/unknown_field_set.h>

#include <algorithm>

using namespace google::protobuf;

namespace {

// Two bytes of payload size, low byte first, then a zero and the command.
constexpr std::size_t HEADER_SIZE = 4;
// From this depth on, `fill` sets required fields only, which keeps messages that contain each
// other from growing without end.
constexpr int DEEPEST_FILL = 3;

// The size counts the payload without the header: 300 bytes give 44 and 1, as 300 = 1 * 256 + 44.
std::string frameOf(int command, const std::string& payload)
{
    const std::size_t size = payload.size();
    return std::string{static_cast<char>(size), static_cast<char>(size >> 8), '\0',
                       static_cast<char>(command)} +
           payload;
}

// Lists the single fields that are present and the repeated ones that have items.
std::vector<const FieldDescriptor*> fieldsSetIn(const Message& message)
{
    std::vector<const FieldDescriptor*> fields;
    message.GetReflection()->ListFields(message, &fields);
    return fields;
}

/// All the fields that name a player share their known values.
std::string poolOf(const FieldDescriptor& field)
{
    // "seatIdx" and "playerId" would both use the pool "idx", so a value learnt from one can turn
    // up in the other. Other fields share a pool only if their names are equal in lower case.
    const std::string& name = field.lowercase_name();
    return name.ends_with("idx") || name == "playerid" ? "idx" : name;
}

// Keeps each value once, so a value seen in a thousand frames is picked no more often than one
// seen once.
template <class T>
void remember(std::vector<T>& known, T value)
{
    if (std::ranges::find(known, value) == known.end())
        known.push_back(std::move(value));
}

} // namespace

// Takes the top-level messages with a `command` field, whose default value is the number they are
// sent under; names ending in "Request" are left out. It is a multimap because several messages
// may have the same number. The prototypes belong to protobuf's factory, and `chance` must outlive
// this object.
FrameMutator::FrameMutator(const FileDescriptor& schema, Chance& chance) : chance_(chance)
{
    for (int i = 0; i < schema.message_type_count(); ++i) {
        const Descriptor& type = *schema.message_type(i);
        if (const Field* command = type.FindFieldByName("command");
            command && !type.name().ends_with("Request"))
            prototypes_.emplace(command->default_value_enum()->number(),
                                MessageFactory::generated_factory()->GetPrototype(&type));
    }
}

// Gives -1 for a frame shorter than its header. The cast keeps commands above 127 positive where
// char is signed: 200 would otherwise read as -56.
int FrameMutator::commandOf(const std::string& frame)
{
    return frame.size() < HEADER_SIZE ? -1 : static_cast<unsigned char>(frame[HEADER_SIZE - 1]);
}

// Takes the first message that fits. Unknown fields count as a misfit, since protobuf would
// otherwise accept the payload of another message with the same command. Missing required fields
// are tolerated.
std::unique_ptr<Message> FrameMutator::parsed(const std::string& frame) const
{
    for (auto [each, end] = prototypes_.equal_range(commandOf(frame)); each != end; ++each) {
        std::unique_ptr<Message> message(each->second->New());
        if (message->ParsePartialFromString(frame.substr(HEADER_SIZE)) &&
            message->GetReflection()->GetUnknownFields(*message).empty())
            return message;
    }
    return nullptr;
}

void FrameMutator::learn(const std::string& frame)
{
    if (const auto message = parsed(frame))
        learn(*message);
}

// Goes down into nested messages and lists of messages. Lists of plain values are passed over, as
// are types other than int32, int64 and string.
void FrameMutator::learn(const Message& message)
{
    const Reflection& reflection = *message.GetReflection();
    for (const Field* field : fieldsSetIn(message)) {
        const bool isMessage = field->cpp_type() == Field::CPPTYPE_MESSAGE;
        if (field->is_repeated()) {
            for (int i = 0; isMessage && i < reflection.FieldSize(message, field); ++i)
                learn(reflection.GetRepeatedMessage(message, field, i));
        } else if (isMessage) {
            learn(reflection.GetMessage(message, field));
        } else if (field->cpp_type() == Field::CPPTYPE_INT32) {
            // Widened to 64 bits, so that both integer types share one pool.
            remember<std::int64_t>(knownNumbers_[poolOf(*field)], reflection.GetInt32(message, field));
        } else if (field->cpp_type() == Field::CPPTYPE_INT64) {
            remember(knownNumbers_[poolOf(*field)], reflection.GetInt64(message, field));
        } else if (field->cpp_type() == Field::CPPTYPE_STRING) {
            remember(knownTexts_[poolOf(*field)], reflection.GetString(message, field));
        }
    }
}

// What cannot be parsed always has its bytes changed, header included, and so has one in 16 of the
// rest. One in eight of those left gets a damaged payload under a header with the right size. The
// others have fields changed, two on average, as each change is followed by another half the time.
std::string FrameMutator::mutated(const std::string& frame)
{
    const auto message = parsed(frame);
    if (!message || chance_.oneIn(16))
        return mutatedBytes(frame, chance_);
    if (chance_.oneIn(8))
        return frameOf(commandOf(frame), mutatedBytes(frame.substr(HEADER_SIZE), chance_));

    do
        mutate(*message, 0);
    while (chance_.oneIn(2));
    // Now and then the payload goes out under the command of a message picked at random.
    const int command = chance_.oneIn(32) ? chance_.pick(prototypes_).first : commandOf(frame);
    // The partial form, because a required field may have been cleared.
    return frameOf(command, message->SerializePartialAsString());
}

std::string FrameMutator::invented()
{
    const auto [command, prototype] = chance_.pick(prototypes_);
    const std::unique_ptr<Message> message(prototype->New());
    fill(*message, 0);
    return frameOf(command, message->SerializePartialAsString());
}

// Usually picks a field that is set, and one time in five any field, so that absent ones get
// values too. A list with items or a message that is present is changed from within; anything else
// is written by `put`.
void FrameMutator::mutate(Message& message, int depth)
{
    const Descriptor& type = *message.GetDescriptor();
    const auto fieldsSet = fieldsSetIn(message);
    // `below` cannot choose among no fields.
    if (type.field_count() == 0)
        return;
    const Field& field = fieldsSet.empty() || chance_.oneIn(5)
                             ? *type.field(chance_.below(type.field_count()))
                             : *chance_.pick(fieldsSet);
    const Reflection& reflection = *message.GetReflection();
    if (chance_.oneIn(10))
        reflection.ClearField(&message, &field);
    else if (field.is_repeated() && reflection.FieldSize(message, &field) > 0)
        mutateList(message, field, depth);
    else if (!field.is_repeated() && field.message_type() && reflection.HasField(message, &field))
        mutate(*reflection.MutableMessage(&message, &field), depth + 1);
    else
        put(message, field, depth);
}

// Expects at least one item, which `mutate` has checked. Plain values draw from the first three
// changes; lists of messages draw from eight, of which the last four change one item from within.
void FrameMutator::mutateList(Message& message, const Field& field, int depth)
{
    const Reflection& reflection = *message.GetReflection();
    const int last = reflection.FieldSize(message, &field) - 1;
    const int any = chance_.below(last + 1);
    const int change = chance_.below(field.message_type() ? 8 : 3);
    if (change == 0) {
        reflection.SwapElements(&message, &field, any, last);
    } else if (change == 1) {
        // Reflection removes only the last item, so the chosen one is first swapped to the end.
        reflection.SwapElements(&message, &field, any, last);
        reflection.RemoveLast(&message, &field);
    } else if (change == 2) {
        // At this depth `put` fills new messages one level deeper, at DEEPEST_FILL, so even 30 of
        // them hold no more than their required fields.
        for (int more = chance_.pick({1, 1, 1, 3, 30}); more > 0; --more)
            put(message, field, DEEPEST_FILL - 1);
    } else if (change == 3) {
        reflection.AddMessage(&message, &field)
            ->CopyFrom(reflection.GetRepeatedMessage(message, &field, any));
    } else {
        mutate(*reflection.MutableRepeatedMessage(&message, &field, any), depth + 1);
    }
}

void FrameMutator::fill(Message& message, int depth)
{
    const Descriptor& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        const bool mayFill = depth < DEEPEST_FILL && !chance_.oneIn(4);
        // A required field is always put once, at any depth. If luck and depth allow, a list gets
        // 0 to 4 items and another field one.
        const int times = field.is_required() ? 1 : !mayFill ? 0 : field.is_repeated() ? chance_.below(5) : 1;
        for (int time = 0; time < times; ++time)
            put(message, field, depth);
    }
}

void FrameMutator::put(Message& message, const Field& field, int depth)
{
    const Reflection& reflection = *message.GetReflection();
    // Chooses between the setter and the adder of one type, so that each case below serves both
    // single fields and lists.
    const auto write = [&](auto set, auto add, auto value) {
        (reflection.*(field.is_repeated() ? add : set))(&message, &field, value);
    };
    // Drawn for all types, even those that do not use it. Moving it into the cases would change
    // what a seed produces.
    const std::int64_t number = numberFor(field);
    switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32:
        return write(&Reflection::SetInt32, &Reflection::AddInt32, static_cast<std::int32_t>(number));
    case Field::CPPTYPE_INT64:
        return write(&Reflection::SetInt64, &Reflection::AddInt64, number);
    case Field::CPPTYPE_UINT32:
        return write(&Reflection::SetUInt32, &Reflection::AddUInt32, static_cast<std::uint32_t>(number));
    case Field::CPPTYPE_UINT64:
        return write(&Reflection::SetUInt64, &Reflection::AddUInt64, static_cast<std::uint64_t>(number));
    case Field::CPPTYPE_FLOAT:
        return write(&Reflection::SetFloat, &Reflection::AddFloat, static_cast<float>(number));
    case Field::CPPTYPE_DOUBLE:
        return write(&Reflection::SetDouble, &Reflection::AddDouble, static_cast<double>(number));
    case Field::CPPTYPE_BOOL:
        return write(&Reflection::SetBool, &Reflection::AddBool, chance_.oneIn(2));
    case Field::CPPTYPE_STRING:
        return write(&Reflection::SetString, &Reflection::AddString, textFor(field));
    case Field::CPPTYPE_ENUM: {
        const EnumDescriptor& values = *field.enum_type();
        // Favours the declared default, which for a `command` field is the message's own number;
        // purely random commands would seldom match it.
        const bool isUsual = field.has_default_value() && chance_.oneIn(2);
        return write(&Reflection::SetEnum, &Reflection::AddEnum,
                     isUsual ? field.default_value_enum()
                             : values.value(chance_.below(values.value_count())));
    }
    case Field::CPPTYPE_MESSAGE:
        return fill(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                        : *reflection.MutableMessage(&message, &field),
                    depth + 1);
    }
}

// Half awkward numbers and half known ones, or awkward ones alone while the field's pool is empty.
std::int64_t FrameMutator::numberFor(const Field& field)
{
    const auto& known = knownNumbers_[poolOf(field)];
    return known.empty() || chance_.oneIn(2) ? awkwardNumber(chance_) : chance_.pick(known);
}

std::string FrameMutator::textFor(const Field& field)
{
    const auto& known = knownTexts_[poolOf(field)];
    return known.empty() || chance_.oneIn(2) ? awkwardText(chance_) : chance_.pick(known);
}
